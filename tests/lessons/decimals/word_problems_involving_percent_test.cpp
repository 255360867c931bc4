// "Word Problems Involving Percent" played by the scripted student through the real lesson window:
// the four concept screens, an example explained step by step, practice answered right and wrong
// with "Try problem again" and the explanation (of the same prompt), a lesson test with its
// results and records; and diagnostic item 24, the same problem for every student.

#include "lessons/decimals/word_problems_involving_percent.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"
#include "tests/lessons/decimals/discount_reading.h"

#include <string>

namespace {

using namespace decimalplay;

// The prompt: the lesson panel's lines from row 4 to the first empty line before the boxes.
std::string shownPrompt()
{
    std::string s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y >= cellY(4) && r.y <= cellY(8))
            s += r.text + " ";
    return s;
}

struct Explained {
    std::string problem, said, panel; // the prompt, the last sentence and the panel
    int movedLineInk = 0; // ink in the 10th pixel row of row 12, columns 1 to 32
};

class WordProblemsInvolvingPercentTest : public DecimalLessonTest<std::string, Explained> {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const std::string q = shownPrompt();
            if (shown)
                *shown = q;
            const discount_reading::Reading r = discount_reading::read(q);
            EXPECT_NE(r.kind, -1) << q;
            return boxOfAnswer(r.right, false, sameText, q);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->problem.empty())
                                e->problem = shownPrompt();
                            const std::string w = wiperText();
                            if (w.find(" paid $") != std::string::npos ||
                                w.find("% on the ") != std::string::npos) {
                                e->said = w;
                                e->panel = panelText();
                                e->movedLineInk = countPanelInk(cellsOfRow(12, 1, 32, 9, 1));
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

// The explanation's last sentence names the buyer, the answer and the item.
void expectExplains(const Explained &e)
{
    const discount_reading::Reading r = discount_reading::read(e.problem);
    ASSERT_NE(r.kind, -1) << e.problem;
    const std::string last = r.kind == 0 ? r.buyer + " paid " + r.right + " for the " + r.item + "."
                                         : r.buyer + " saved " + r.right + " on the " + r.item + ".";
    EXPECT_EQ(discount_reading::read(e.problem).right.empty(), false);
    std::string said = std::regex_replace(e.said, std::regex(R"(\s+)"), " ");
    EXPECT_NE(said.find(last), std::string::npos) << said << " / " << last;
}

TEST_F(WordProblemsInvolvingPercentTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueLessonScreens("Word Problems Involving Percent", 4, 20, &pauses, [](int pause) {
        if (pause == 11)
            testsupport::savePng(frmPR(), "dec_words_concept3.png");
    });
    Run run;
    playExampleAndPractice(Word_Problems_Involving_Percent, "dec_words", &run);

    EXPECT_EQ(pauses, 12);
    expectExplains(run.example);
    expectExplains(run.explained);
    expectPractice(run);
}

TEST_F(WordProblemsInvolvingPercentTest, DiagnosticItem24AsksTheSameProblemOfEveryStudent)
{
    std::string first;
    expectDiagnosticItem(24, "Word Problems Involving Percent", Word_Problems_Involving_Percent,
                         "1", &first);
    EXPECT_FALSE(first.empty());
}

// Seed 1 asks the percent saved on a $128.00 camera bought for $83.20: the decimal .35 is written
// without a 0 before its point, and the last sentence gives 35%.
TEST_F(WordProblemsInvolvingPercentTest, AUnitTestExplanationOfThePercentSaved)
{
    startUnitTestExplanation("Word Problems Involving Percent", 1);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "dec_words_saved.png");
    playOneCall(Word_Problems_Involving_Percent);
    dropFinishedContinues();
    EXPECT_NE(e.panel.find("Percent saved (as decimal) = .35"), std::string::npos) << e.panel;
    EXPECT_GT(e.movedLineInk, 100) << "no line cuts through the letters moved up to row 12";
    expectExplains(e);
    EXPECT_NE(e.said.find("Andrei saved 35% on the camera."), std::string::npos) << e.said;
}

// Over many seeds the last sentence gives the price paid or the percent saved.
TEST_F(WordProblemsInvolvingPercentTest, ExplanationsOfManySeedsEndAtTheAnswer)
{
    explainSeeds("Word Problems Involving Percent", Word_Problems_Involving_Percent, 100, 8,
                 [](const Explained &e) { expectExplains(e); });
}

} // namespace
