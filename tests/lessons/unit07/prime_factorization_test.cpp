// "Prime Factorization" played by the scripted student through the real lesson window: the six
// concept screens (the prime factorizations sliding up on screen 3), an example worked down its
// factor tree to the framed prime factorization, practice answered right, again wrong, explained
// (the same number) and a new problem, a lesson test with its results and records; and
// diagnostic item 13, the same problem for every student.

#include "lessons/unit07/prime_factorization.h"

#include "engine/flow/random.h"
#include "lessons/lessons.h"

#include "tests/support/lesson_play.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace lessonplay;
namespace colors = platform::colors;

constexpr int kUnit = 7;
constexpr int kLesson = 1;

// The number of "Factor: N" on the lesson panel; 0 when none.
int shownNumber()
{
    const std::string all = panelText();
    const auto at = all.find("Factor: ");
    return at == std::string::npos ? 0 : std::atoi(all.c_str() + at + 8);
}

// The prime factorization of n by trial division, as the boxes write it.
std::string primeFactorsOf(int n)
{
    std::string s;
    for (int d = 2; n > 1; ++d)
        while (n % d == 0) {
            s += (s.empty() ? "" : " \xF8 ") + std::to_string(d);
            n /= d;
        }
    return s;
}

// A factor string with its multiplication dots left out: the lesson panel draws the dot as a
// picture of its own (its transcript keeps the blanks around it), an answer box as the middle
// dot of its font.
std::string transcribed(const std::string &factors)
{
    std::string s;
    for (char ch : factors)
        if (ch != '\xF8' && ch != '\xB7')
            s += ch;
    return s;
}

// The answer box A to D whose text is the factor string `factors`; 5 ("None of the above") when
// none is.
int boxOf(const std::string &factors)
{
    for (int k = 1; k <= 4; ++k) {
        if (transcribed(boxText(k)) == transcribed(factors))
            return k;
    }
    return 5;
}

// The text the lesson panel shows at a row, pieces joined left to right.
std::string rowText(double row)
{
    std::string s;
    for (const platform::TextRecord &r : textsAtY(cellY(row)))
        s += r.text;
    return s;
}

struct Shown {
    int n = 0;
    std::vector<std::string> boxes;
    bool operator==(const Shown &) const = default;
};

class PrimeFactorizationLessonTest : public UnitLessonTest {
protected:
    PrimeFactorizationLessonTest() : UnitLessonTest(kUnit, 7) {}

    // When the boxes wait on a screen of `type`: the right factorization worked out here, in one
    // box or, when in none, "None of the above".
    void answer(int type, Answer a, Shown *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            Shown s;
            s.n = shownNumber();
            for (int k = 1; k <= 5; ++k)
                s.boxes.push_back(boxText(k));
            if (shown)
                *shown = s;
            EXPECT_EQ(boxText(5), "None of the above");
            const std::string right = transcribed(primeFactorsOf(s.n));
            int holding = 0;
            for (int k = 1; k <= 4; ++k) {
                holding += transcribed(boxText(k)) == right;
                for (int j = k + 1; j <= 4; ++j)
                    EXPECT_NE(boxText(j), boxText(k));
            }
            EXPECT_LE(holding, 1) << right;
            return boxOf(right);
        }, what);
    }

    // CONTINUE through an example or explanation of `type` until `done`: the number it factors
    // into *n, the framed last line into *framed.
    void explainThrough(int type, std::function<bool()> done, int *n, std::string *framed,
                        const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the factor tree", [=] {
                            if (*n == 0)
                                *n = shownNumber();
                            if (!frmPR().picNotes(1).visible() || !framed->empty())
                                return;
                            const std::string factors = primeFactorsOf(*n);
                            const int count = int(std::count(factors.begin(), factors.end(), '\xF8')) + 1;
                            const double R = 3 * count + 4;
                            *framed = rowText(R);
                            EXPECT_EQ(frmPR().lblNotes(1).caption(),
                                      "          PRIME\r  FACTORIZATION  ");
                            // The framed line is inverted: white behind the text from column 1.
                            EXPECT_GT(countPanelPixels(cellsOfRow(R, 1, 1, 5, 18), colors::White), 200);
                            // Every line of the tree hangs below the line above it.
                            for (int row = 7; row < R; row += 3)
                                EXPECT_GT(countPanelInk(cellsOfRow(row + 1.5, 1, 17)), 0) << row;
                            EXPECT_EQ(rowText(7), " " + std::to_string(*n));
                            testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

TEST_F(PrimeFactorizationLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    int pauses = 0;
    bool slidUp = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    60, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Prime Factorization");
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of 6");
                            EXPECT_NE(panelText().find("PRIME"), std::string::npos);
                        }
                        if (gScreenNum == 1 && panelText().find("smallest prime") != std::string::npos)
                            testsupport::savePng(frmPR(), "u7_prime_concept1.png");
                        if (gScreenNum == 3 && panelText().find("mentally") != std::string::npos) {
                            // The prime factorizations now stand on rows 3 to 9, and rows 10 to 12
                            // are clear above the new text.
                            slidUp = countPanelInk(cellsOfRow(9, 1, 40)) > 0 &&
                                countPanelInk(cellsOfRow(10, 1, 40)) == 0 &&
                                countPanelInk(cellsOfRow(12, 1, 40)) == 0;
                            testsupport::savePng(frmPR(), "u7_prime_concept3.png");
                        }
                    });

    // ---- an example, then practice ------------------------------------------------------------
    int exampleN = 0;
    std::string exampleFramed;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &exampleN, &exampleFramed,
                   "u7_prime_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    Shown p1, p1again;
    int explainedN = 0;
    std::string explainedFramed;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explainedN, &explainedFramed,
                                "u7_prime_explanation.png");
             },
         .test = "WWRRR",
         .problemPng = "u7_prime_problem.png"},
        &run);

    playRun(kUnit, kLesson, Prime_Factorization);

    EXPECT_EQ(pauses, 37);
    EXPECT_TRUE(slidUp);
    EXPECT_GE(exampleN, 16);
    EXPECT_EQ(exampleFramed, " " + transcribed(primeFactorsOf(exampleN)));
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explainedN, p1.n) << "the explanation factors the number asked";
    EXPECT_EQ(explainedFramed, " " + transcribed(primeFactorsOf(p1.n)));
    EXPECT_EQ(run.testRight, 3);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(PrimeFactorizationLessonTest, DiagnosticItem13AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("PRIME FACTORIZATION"), Prime_Factorization);
    Shown first, second;
    for (Shown *s : {&first, &second}) {
        startDiagnosticItem(13);
        answerWhenAsked(13, Answer::Right, [s] {
            EXPECT_NE(panelText().find("Diagnostic Test Problem 13"), std::string::npos);
            s->n = shownNumber();
            for (int k = 1; k <= 5; ++k)
                s->boxes.push_back(boxText(k));
            return boxOf(primeFactorsOf(s->n));
        }, "answer diagnostic item 13");
        playOneCall(Prime_Factorization);
        EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
        EXPECT_EQ(gDiagnosticItem, 14);
        EXPECT_EQ(gDiagnosticItems(13, 3), gDiagnosticItems(13, 4));
    }
    EXPECT_EQ(gDiagnosticItems(13, 2), "1");
    EXPECT_GE(first.n, 16);
    EXPECT_EQ(first, second);
}

TEST_F(PrimeFactorizationLessonTest, AUnitTestItemIsExplainedWithTheNumberItAsked)
{
    Shown asked;
    startUnitTestItem(1, "Prime Factorization", 4321);
    answer(10, Answer::Wrong, &asked, "answer unit-test item 1 wrong");
    playOneCall(Prime_Factorization);
    EXPECT_EQ(gChapterTestItem, 2);

    gChapterTestReviewItem = 1;
    gChapterTestExplain = 1;
    int explained = 0;
    std::string framed;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &framed,
                   "u7_prime_unit_item.png");
    playOneCall(Prime_Factorization);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked.n);
    EXPECT_EQ(framed, " " + transcribed(primeFactorsOf(asked.n)));
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
