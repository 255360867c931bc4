// "Square Roots of Perfect Squares" played by the scripted student through the real lesson
// window: the two concept screens, an example worked by the three-step method with its trial
// marked, practice answered right and wrong with "Try problem again" and the explanation (of the
// same square), a lesson test with its results and records; and diagnostic item 14, the same
// problem for every student.

#include "lessons/decimals/square_roots_of_perfect_squares.h"

#include "lessons/lessons.h"

#include "tests/support/lesson_play.h"

#include <cstdio>
#include <regex>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

// The square of "Find the square root of N."; 0 when none.
int shownSquare()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        int n = 0;
        if (std::sscanf(r.text.c_str(), "Find the square root of %d.", &n) == 1)
            return n;
    }
    return 0;
}

int rootOf(int square)
{
    int r = 1;
    while (r * r < square)
        ++r;
    return r;
}

std::string wiperText()
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text + " ";
    return text;
}

// The trial line marked "<-- Yes" in the wiper box starts with this candidate; 0 when no mark.
int markedYes()
{
    const auto &t = frmPR().picWiperBox.surface().transcript();
    for (const platform::TextRecord &yes : t)
        if (yes.text == "<-- Yes")
            for (const platform::TextRecord &r : t)
                if (r.y == yes.y && r.x < yes.x && !r.text.empty() && r.text[0] != ' ')
                    return std::atoi(r.text.c_str());
    return 0;
}

struct Explained {
    int square = 0;
    std::string said;
    int yes = 0;
    std::string summary;
    std::string trial; // the wiper box once the trial lines are typed
};

class SquareRootsOfPerfectSquaresTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    void answer(int type, Answer a, int *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const int sq = shownSquare();
            if (shown)
                *shown = sq;
            EXPECT_EQ(boxText(5), "None of the above");
            const BoxesHolding h =
                boxesHolding([](int k) { return boxText(k); }, std::to_string(rootOf(sq)));
            EXPECT_EQ(h.count, 1) << sq;
            return h.box;
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->square == 0)
                                e->square = shownSquare();
                            if (markedYes())
                                e->yes = markedYes();
                            if (wiperText().find(" = ") != std::string::npos &&
                                wiperText().find("Why?") == std::string::npos)
                                e->trial = wiperText();
                            if (wiperText().find("We can see that") != std::string::npos) {
                                e->said = wiperText();
                                e->summary = panelText();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

void expectExplains(const Explained &e)
{
    const int root = rootOf(e.square);
    EXPECT_NE(e.said.find("is " + std::to_string(root) + "."), std::string::npos) << e.said;
    EXPECT_NE(e.summary.find("The first digit is " + std::to_string(root / 10)), std::string::npos);
    EXPECT_NE(e.summary.find("than " + std::to_string(root / 10 * 10 + 10)), std::string::npos);
    if (e.square % 10 != 5) {
        EXPECT_EQ(e.yes, root) << "the trial of the root is marked Yes";
    }
}

TEST_F(SquareRootsOfPerfectSquaresTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    12, "continue the lesson screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Square Roots of Perfect Squares");
                        }
                        if (pauses == 9) {
                            EXPECT_NE(panelText().find("\"tens\""), std::string::npos);
                            testsupport::savePng(frmPR(), "/tmp/dec_roots_concept2.png");
                        }
                    });

    Explained example;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example,
                   "/tmp/dec_roots_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    int p1 = 0, p1again = 0;
    Explained explained;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, ""); },
         .problemPng = "/tmp/dec_roots_problem.png"},
        &run);

    playRun(kUnit, kLesson, Square_Roots_Of_Perfect_Squares);

    EXPECT_EQ(pauses, 9);
    ASSERT_NE(example.square, 0);
    expectExplains(example);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained.square, p1) << "the explanation explains the problem the student saw";
    expectExplains(explained);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(SquareRootsOfPerfectSquaresTest, DiagnosticItem14AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("SQUARE ROOTS OF PERFECT SQUARES"), Square_Roots_Of_Perfect_Squares);
    int first = 0, second = 0;
    for (int *s : {&first, &second}) {
        startDiagnosticItem(14);
        answer(13, Answer::Right, s, "answer diagnostic item 14");
        playOneCall(Square_Roots_Of_Perfect_Squares);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 15);
        EXPECT_EQ(gDiagnosticItems(14, 3), gDiagnosticItems(14, 4));
    }
    EXPECT_EQ(gDiagnosticItems(14, 2), "1");
    EXPECT_NE(first, 0);
    EXPECT_EQ(first, second);
}

// Seed 3 asks the root of 3025: the last digit 5 leaves one candidate, tried without a mark.
TEST_F(SquareRootsOfPerfectSquaresTest, AUnitTestExplanationOfASquareEndingIn5TriesOneCandidate)
{
    startUnitTestExplanation("Square Roots of Perfect Squares", 3);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "");
    playOneCall(Square_Roots_Of_Perfect_Squares);
    dropFinishedContinues();
    EXPECT_EQ(e.square, 3025);
    expectExplains(e);
    EXPECT_EQ(e.yes, 0) << "no marks";
    // The times sign is drawn by the panel itself; the transcript keeps its blanks.
    EXPECT_TRUE(std::regex_search(e.trial, std::regex("55[^=0-9]*55 += +3025"))) << e.trial;
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
