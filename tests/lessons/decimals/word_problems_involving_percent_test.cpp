// "Word Problems Involving Percent" played by the scripted student through the real lesson window:
// the four concept screens, an example explained step by step, practice answered right and wrong
// with "Try problem again" and the explanation (of the same prompt), a lesson test with its
// results and records; and diagnostic item 24, the same problem for every student.

#include "lessons/decimals/word_problems_involving_percent.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/discount_reading.h"
#include "tests/support/lesson_play.h"

#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

// The prompt: the lesson panel's lines from row 4 to the first empty line before the boxes.
std::string shownPrompt()
{
    std::string s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y >= cellY(4) && r.y <= cellY(8))
            s += r.text + " ";
    return s;
}

std::string wiperText()
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text + " ";
    return text;
}

struct Explained {
    std::string prompt, said, panel;
    int movedLineInk = 0; // ink in the 10th pixel row of row 12, columns 1 to 32
};

class WordProblemsInvolvingPercentTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    void answer(int type, Answer a, std::string *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const std::string q = shownPrompt();
            if (shown)
                *shown = q;
            EXPECT_EQ(boxText(5), "None of the above");
            const discount_reading::Reading r = discount_reading::read(q);
            EXPECT_NE(r.kind, -1) << q;
            const BoxesHolding h = boxesHolding([](int k) { return k <= 4 ? boxText(k) : ""; }, r.right);
            EXPECT_LE(h.count, 1) << q;
            return h.count == 1 ? h.box : 5;
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->prompt.empty())
                                e->prompt = shownPrompt();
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
    const discount_reading::Reading r = discount_reading::read(e.prompt);
    ASSERT_NE(r.kind, -1) << e.prompt;
    const std::string last = r.kind == 0 ? r.buyer + " paid " + r.right + " for the " + r.item + "."
                                         : r.buyer + " saved " + r.right + " on the " + r.item + ".";
    EXPECT_EQ(discount_reading::read(e.prompt).right.empty(), false);
    std::string said = std::regex_replace(e.said, std::regex(R"(\s+)"), " ");
    EXPECT_NE(said.find(last), std::string::npos) << said << " / " << last;
}

TEST_F(WordProblemsInvolvingPercentTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the lesson screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Word Problems Involving Percent");
                        }
                        if (pauses == 11)
                            testsupport::savePng(frmPR(), "/tmp/dec_words_concept3.png");
                    });

    Explained example;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example,
                   "/tmp/dec_words_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again;
    Explained explained;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, ""); },
         .problemPng = "/tmp/dec_words_problem.png"},
        &run);

    playRun(kUnit, kLesson, Word_Problems_Involving_Percent);

    EXPECT_EQ(pauses, 12);
    expectExplains(example);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained.prompt, p1) << "the explanation explains the problem the student saw";
    expectExplains(explained);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(WordProblemsInvolvingPercentTest, DiagnosticItem24AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("WORD PROBLEMS INVOLVING PERCENT"), Word_Problems_Involving_Percent);
    std::string first, second;
    for (std::string *s : {&first, &second}) {
        startDiagnosticItem(24);
        answer(13, Answer::Right, s, "answer diagnostic item 24");
        playOneCall(Word_Problems_Involving_Percent);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 25);
        EXPECT_EQ(gDiagnosticItems(24, 3), gDiagnosticItems(24, 4));
    }
    EXPECT_EQ(gDiagnosticItems(24, 2), "1");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Seed 1 asks the percent saved on a $128.00 camera bought for $83.20: the decimal .35 is written
// without a 0 before its point, and the last sentence gives 35%.
TEST_F(WordProblemsInvolvingPercentTest, AUnitTestExplanationOfThePercentSaved)
{
    startUnitTestExplanation("Word Problems Involving Percent", 1);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "/tmp/dec_words_saved.png");
    playOneCall(Word_Problems_Involving_Percent);
    dropFinishedContinues();
    EXPECT_NE(e.panel.find("Percent saved (as decimal) = .35"), std::string::npos) << e.panel;
    EXPECT_GT(e.movedLineInk, 100) << "no line cuts through the letters moved up to row 12";
    expectExplains(e);
    EXPECT_NE(e.said.find("Andrei saved 35% on the camera."), std::string::npos) << e.said;
}

} // namespace
