// The three steps of every problem: the choices go into the boxes in a random order, the student
// clicks one, and the click is judged: counted with a verdict in practice, recorded in a test.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/fail.h"
#include "engine/flow/random.h"
#include "engine/flow/layer_hooks.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/text/frmcorrect.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

const std::string BoxLetters = "ABCDE";

// Maps box 1 to 5 onto its letter from BoxLetters, so box 3 gives "C"; any other box number ends
// the program.
std::string boxLetter(int box)
{
    if (box < 1 || box > 5)
        platform::endProgram();
    return BoxLetters.substr(static_cast<std::size_t>(box - 1), 1);
}

// Only the absolute value of mode matters here, because the sign controls shuffling alone. Modes 1
// and -1 give four boxes, and every other mode gives five, so -3 gives five.
int boxesForMode(double mode)
{
    return std::fabs(mode) == 1 ? 4 : 5;
}

// The layout font counts as the lesson font only when it is Courier New at size 20. In that case
// setLayoutFont leaves the box's font as picAnswerArrange set it.
bool layoutFontIsLessonFont()
{
    return gAnswerFontName == "Courier New" && gAnswerFontSize == 20;
}

void setLayoutFont(int k)
{
    if (!layoutFontIsLessonFont())
        picAnswerSetFont(k, gAnswerFontName, -1, static_cast<int>(gAnswerFontSize));
}

// With 3 attempted and 2 correct the caption reads " Practice Probs Attempted: 3  Correct: 2 ",
// padded with spaces.
std::string practiceCaption()
{
    return " Practice Probs Attempted: " + std::to_string(gProbsAttempted) + "  Correct: " +
        std::to_string(gProbsCorrect) + " ";
}

void judgePractice(bool right)
{
    FrmPR &f = frmPR();
    // A second try at the same problem is judged but not counted. The same problem shown again
    // because the rules were shown or hidden before its first answer is no second try.
    gProblemRetry = gScreenType == 1 && gPracticeAnswerCounted == 1 ? 1 : 0;
    // Only a first answer moves the counts and sets gPracticeAnswerCounted, which turns the next
    // answer on a type-1 screen into a retry. On other screen types gProblemRetry stays 0, so
    // every answer is counted.
    if (gProblemRetry == 0) {
        if (right)
            ++gProbsCorrect;
        ++gProbsAttempted;
        gPracticeAnswerCounted = 1;
        f.lblPracticeResults.setCaption(practiceCaption());
    }
    FrmCorrect &c = frmCorrect();
    c.picResult.setVisible(true);
    c.lblInfo1.setVisible(true);
    c.lblInfo2.setVisible(true);
    if (right) {
        // The verdict picture is copied from picCorrect or picIncorrect, and the caption colour is
        // blue for right and red for wrong.
        c.picResult.setPicture(c.picCorrect.surface().picture());
        c.lblInfo2.setCaption("Correct");
        c.lblInfo2.setForeColor(platform::rgb(0, 0, 255));
    } else {
        c.picResult.setPicture(c.picIncorrect.surface().picture());
        c.lblInfo2.setCaption("Incorrect");
        c.lblInfo2.setForeColor(platform::rgb(255, 0, 0));
    }
    c.showModal();
    // Zeroing gChoiceCount makes the next picAnswerWait compute the box count again from its own
    // mode.
    gChoiceCount = 0;
    f.lblSelect.setVisible(false);
}

// Finds the box showing the right choice, records both letters for the current item, and advances
// the item. After the last item it scores the test and saves it through the engine hook.
void judgeTest(int chosen, double correct, const platform::Array<int> &order)
{
    int rightBox = 0;
    // With order 3,1,4,2,5 and correct choice 4, rightBox becomes 3 and the recorded letter is
    // "C".
    for (int k = 1; k <= 5; ++k)
        if (order(k) == correct) {
            rightBox = k;
            break;
        }
    // Every test problem has its right choice in some box; anything else is the script's error.
    if (rightBox == 0)
        platform::endProgram();
    const std::string right = boxLetter(rightBox);
    const std::string clicked = boxLetter(chosen);

    // Each test kind keeps the letters in its own columns. A diagnostic stores them the other way
    // round, with the clicked letter in column 3 and the right letter in column 4. The diagnostic
    // branch is taken whenever neither of the other two modes is 1.
    if (gLessonTestMode == 1) {
        gLessonTestAnswers(gLessonTestItem, 1) = right;
        gLessonTestAnswers(gLessonTestItem, 2) = clicked;
    } else if (gChapterTestMode == 1) {
        gChapterTestItems(gChapterTestItem, 3) = right;
        gChapterTestItems(gChapterTestItem, 4) = clicked;
    } else {
        gDiagnosticItems(gDiagnosticItem, 4) = right;
        gDiagnosticItems(gDiagnosticItem, 3) = clicked;
    }
    gChoiceCount = 0;
    frmPR().lblSelect.setVisible(false);

    if (gLessonTestMode == 1) {
        ++gLessonTestItem;
        // A lesson test is always five items. After item 5 the score is the number of items whose
        // right and clicked letters match.
        if (gLessonTestItem == 6) {
            gProbsAttempted = 5;
            gProbsCorrect = 0;
            for (int i = 1; i <= 5; ++i)
                if (gLessonTestAnswers(i, 1) == gLessonTestAnswers(i, 2))
                    ++gProbsCorrect;
            Required(gEngineHooks.saveTestRecord, "saveTestRecord")();
        }
    } else if (gChapterTestMode == 1) {
        ++gChapterTestItem;
        // A chapter test ends once the item number passes gChapterTestNumProbs; its status becomes
        // 3 and it is scored the same way as a lesson test.
        if (gChapterTestItem > gChapterTestNumProbs) {
            gProbsAttempted = gChapterTestNumProbs;
            gChapterTestStatus = 3;
            gProbsCorrect = 0;
            for (int i = 1; i <= gChapterTestNumProbs; ++i)
                if (gChapterTestItems(i, 3) == gChapterTestItems(i, 4))
                    ++gProbsCorrect;
            Required(gEngineHooks.saveTestRecord, "saveTestRecord")();
        }
    } else {
        ++gDiagnosticItem;
        // A diagnostic gets no score here: only its status becomes 2 before the diagnostic record
        // is saved.
        if (gDiagnosticItem > gDiagnosticItemCount) {
            gDiagnosticStatus = 2;
            Required(gEngineHooks.saveDiagnosticRecord, "saveDiagnosticRecord")();
        }
    }
}

} // namespace

void picAnswerShow(double mode, const platform::Array<std::string> &choices,
                   platform::Array<int> &order, double correct)
{
    // gChoiceCount must be set before picAnswerArrange runs, because that function fails when the
    // count is 0 and only fills boxes 1 to gChoiceCount.
    gChoiceCount = boxesForMode(mode);
    if (gAnswerParmsSet != 1)
        FailWithMessage("SUB picAnswerSetParameters was not called");
    picAnswerArrange();

    // The order starts as the identity, and a negative mode keeps it that way.
    for (int k = 1; k <= 5; ++k)
        order(k) = k;
    if (mode >= 0) {
        // Mode 2 shuffles only four choices, because box 5 holds the fixed "None of the above"
        // text. Mode 3 shuffles all five.
        const int n = mode == 3 ? 5 : 4;
        Shuffle(n, n, order);
    }

    // The layout's y offset is saved here and put back before each box, since it is zeroed while a
    // choice is being written.
    const int y0 = platform::CInt(gAnswerYOffset);
    for (int k = 1; k <= 4; ++k) {
        gAnswerYOffset = y0;
        setLayoutFont(k);
        picAnswerLocatePixel(k, 12, 55);
        // Raised characters would add the offset at every move, so it is off while writing.
        gAnswerYOffset = 0;
        // The choices hold raised characters as superscript codes, and these are turned into caret
        // runs for the writer.
        picAnswerovPrintExponentExpression(k, SuperscriptCodesToCarets(choices(order(k))), 14);
    }
    gAnswerYOffset = y0;

    if (std::fabs(mode) == 1)
        return;
    picAnswerLocatePixel(5, 12, 55);
    gAnswerYOffset = 0;
    if (std::fabs(mode) == 2) {
        // Box 5 in mode 2 is written in Times New Roman 18 and then returned to the lesson font. A
        // blank or all-space gChoice5Text falls back to the default wording.
        picAnswerSetFont(5, "Times New Roman", -1, 18);
        if (gAnswerFontSizeOverride != 0)
            picAnswerSetFontSize(5, gAnswerFontSizeOverride);
        const std::string text =
            platform::Trim(gChoice5Text).empty() ? std::string("None of the above") : gChoice5Text;
        picAnswerovPrint(5, text);
        picAnswerRestoreZemboFont(5);
    } else {
        setLayoutFont(5);
        if (gAnswerFontSizeOverride != 0)
            picAnswerSetFontSize(5, gAnswerFontSizeOverride);
        picAnswerovPrintExponentExpression(5, SuperscriptCodesToCarets(choices(order(5))), 14);
    }
}

int picAnswerWait(double mode)
{
    // gChoiceCount is 0 after a judgement, so a wait that follows one takes the count from its own
    // mode.
    if (gChoiceCount == 0)
        gChoiceCount = boxesForMode(mode);
    frmPR().lblSelect.setVisible(true);
    // gAnswerChosen is cleared so that only a choice made after this point can end the wait.
    gAnswerChosen = 0;
    // A request to leave or restart made before the wait began still stands: the wait ends at
    // once, and the answer is not judged.
    if (gRestartLesson != 0 || gReturnToMenu != 0)
        return 0;
    // Each wait with gTestingCounter above 0 uses up one count. It pauses half a second and then
    // calls picNav_Click(3).
    if (gTestingCounter > 0) {
        Delay(0.5);
        --gTestingCounter;
        frmPR().picNav_Click(3);
    }
    // The wait returns gAnswerChosen, which is still 0 when a restart or a return to the menu
    // ended it.
    platform::waitUntil([] { return gAnswerChosen != 0 || gRestartLesson != 0 || gReturnToMenu != 0; });
    return gAnswerChosen;
}

// This form ignores its first, third and fourth arguments.
int picAnswerWait(double, double mode, double, double)
{
    return picAnswerWait(mode);
}

void picAnswerCheck(int chosen, double correct, const platform::Array<int> &order)
{
    // More than one test mode set at once is an error, and none set means practice.
    const int modes = (gLessonTestMode == 1) + (gChapterTestMode == 1) + (gDiagnosticMode == 1);
    if (modes > 1)
        FailWithMessage("Not clear if you are doing a test or not");
    // In practice the answer is right when the box clicked shows the correct choice: box 2 with
    // order(2) = 4 is right for correct 4.
    if (modes == 0)
        judgePractice(order(chosen) == correct);
    else
        judgeTest(chosen, correct, order);
}
