/*
 * Turns the global screen type into a problem heading and draws it. ProblemHeadingText builds the
 * text, numbering test screens from the current test counters. ShowProblemHeading measures that
 * text and draws a rounded box behind it. PrintProblemHeading prints a colon-ended form at the
 * cursor, and ShowProblemOptions opens the feedback dialog with only its options.
 */
#include "engine/flow/headings.h"

#include "engine/flow/state.h"
#include "engine/graphics/lines.h"
#include "engine/text/frmcorrect.h"
#include "engine/text/frmpr.h"
#include "engine/text/headings.h"
#include "engine/text/textgrid.h"

#include "platform/runtime.h"

namespace {

constexpr platform::Color HeadingBoxColor = platform::rgb(128, 255, 255);
constexpr platform::Color HeadingTextColor = platform::rgb(0, 0, 255);

} // namespace

// Test headings take their number from that test's global counter: type 6 with gLessonTestItem 3
// gives "Lesson Test Problem 3".
std::string ProblemHeadingText(int screenType)
{
    switch (screenType) {
    case 1:
    case 2:
        return "Try the following problem";
    case 3:
        return "Explanation of previous problem";
    case 4:
        return "Here's an example";
    case 6:
        return "Lesson Test Problem " + std::to_string(gLessonTestItem);
    case 7:
        return "Lesson Test Problem " + std::to_string(gLessonTestReviewItem);
    case 8:
        return "Explanation: Lesson Test Problem " + std::to_string(gLessonTestReviewItem);
    case 10:
        return "Unit Test Problem " + std::to_string(gChapterTestItem);
    case 11:
        return "Unit Test Problem " + std::to_string(gChapterTestReviewItem);
    case 12:
        return "Explanation: Unit Test Problem " + std::to_string(gChapterTestReviewItem);
    case 13:
        return "Diagnostic Test Problem " + std::to_string(gDiagnosticItem);
    default:
        // Lesson screens and "leave the lesson" have no heading: the script is wrong.
        platform::endProgram();
    }
}

void ShowProblemHeading(std::optional<double> offset)
{
    const std::string t = ProblemHeadingText(gScreenType);
    // An absent offset means no shift; the box and the text move by the same amount.
    const double off = offset.value_or(0);
    // The box ends about a column to the right of the heading's end.
    const double w = frmPR().picTextWidth.surface().textWidth(t) / 16.0;
    ovDrawRoundRectFilled(off + 2.3, 1, off + 2.6, w + 2, 1, HeadingBoxColor, HeadingBoxColor, 5);
    std::string text = " " + t + " ";
    PrintNiceHeading(0, text, static_cast<float>(off + 2.4), 1.5f, "", -1, 0, 18, HeadingTextColor,
                     HeadingTextColor, 0, 0);
}

void PrintProblemHeading(platform::Color colr)
{
    std::string t;
    // Only practice, explanation, example and lesson test types are handled here; unit and
    // diagnostic test types, which ProblemHeadingText accepts, end the program.
    switch (gScreenType) {
    case 1:
    case 2:
        t = "Try the following problem:";
        break;
    case 3:
        t = "Explanation of previous problem:";
        break;
    case 4:
        t = "Here's an example:";
        break;
    case 6:
    case 7:
    case 8:
        // Lesson test headings reuse ProblemHeadingText, so they carry the item number but no
        // colon.
        t = ProblemHeadingText(gScreenType);
        break;
    default:
        platform::endProgram();
    }
    ovColorPrint(t, colr);
}

void ShowProblemOptions()
{
    // The result picture and both info labels are hidden before the modal show, leaving only the
    // option buttons.
    FrmCorrect &c = frmCorrect();
    c.picResult.setVisible(false);
    c.lblInfo2.setVisible(false);
    c.lblInfo1.setVisible(false);
    c.showModal();
}
