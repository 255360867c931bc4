// "Square Roots of Perfect Squares" played by the scripted student through the real lesson
// window: the two concept screens, an example worked by the three-step method with its trial
// marked, practice answered right and wrong with "Try problem again" and the explanation (of the
// same square), a lesson test with its results and records; and diagnostic item 14, the same
// problem for every student.

#include "lessons/decimals/square_roots_of_perfect_squares.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"

#include <cstdio>
#include <regex>
#include <string>

namespace {

using namespace decimalplay;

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
    int problem = 0; // the square
    std::string said;
    int yes = 0;
    std::string summary;
    std::string trial; // the wiper box once the trial lines are typed
};

class SquareRootsOfPerfectSquaresTest : public DecimalLessonTest<int, Explained> {
protected:
    void answer(int type, Answer a, int *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const int sq = shownSquare();
            if (shown)
                *shown = sq;
            return boxOfAnswer(std::to_string(rootOf(sq)), true, sameText, std::to_string(sq));
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->problem == 0)
                                e->problem = shownSquare();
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
    const int root = rootOf(e.problem);
    EXPECT_NE(e.said.find("is " + std::to_string(root) + "."), std::string::npos) << e.said;
    EXPECT_NE(e.summary.find("The first digit is " + std::to_string(root / 10)), std::string::npos);
    EXPECT_NE(e.summary.find("than " + std::to_string(root / 10 * 10 + 10)), std::string::npos);
    if (e.problem % 10 != 5) {
        EXPECT_EQ(e.yes, root) << "the trial of the root is marked Yes";
    }
}

TEST_F(SquareRootsOfPerfectSquaresTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueLessonScreens("Square Roots of Perfect Squares", 2, 12, &pauses, [](int pause) {
        if (pause == 9) {
            EXPECT_NE(panelText().find("\"tens\""), std::string::npos);
            testsupport::savePng(frmPR(), "dec_roots_concept2.png");
        }
    });
    Run run;
    playExampleAndPractice(Square_Roots_Of_Perfect_Squares, "dec_roots", &run);

    EXPECT_EQ(pauses, 9);
    ASSERT_NE(run.example.problem, 0);
    expectExplains(run.example);
    expectExplains(run.explained);
    expectPractice(run);
}

TEST_F(SquareRootsOfPerfectSquaresTest, DiagnosticItem14AsksTheSameProblemOfEveryStudent)
{
    int first = 0;
    expectDiagnosticItem(14, "Square Roots of Perfect Squares", Square_Roots_Of_Perfect_Squares,
                         "1", &first);
    EXPECT_NE(first, 0);
}

// Seed 3 asks the root of 3025: the last digit 5 leaves one candidate, tried without a mark.
TEST_F(SquareRootsOfPerfectSquaresTest, AUnitTestExplanationOfASquareEndingIn5TriesOneCandidate)
{
    startUnitTestExplanation("Square Roots of Perfect Squares", 3);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "");
    playOneCall(Square_Roots_Of_Perfect_Squares);
    dropFinishedContinues();
    EXPECT_EQ(e.problem, 3025);
    expectExplains(e);
    EXPECT_EQ(e.yes, 0) << "no marks";
    // The times sign is drawn by the panel itself; the transcript keeps its blanks.
    EXPECT_TRUE(std::regex_search(e.trial, std::regex("55[^=0-9]*55 += +3025"))) << e.trial;
    EXPECT_EQ(gRestartLesson, 1);
}

// Over many seeds the trials and the last sentence reach the root.
TEST_F(SquareRootsOfPerfectSquaresTest, ExplanationsOfManySeedsEndAtTheRoot)
{
    explainSeeds("Square Roots of Perfect Squares", Square_Roots_Of_Perfect_Squares, 100, 12,
                 [](const Explained &e) {
                     ASSERT_NE(e.problem, 0);
                     expectExplains(e);
                 });
}

} // namespace
