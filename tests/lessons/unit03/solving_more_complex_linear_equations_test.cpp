// "Solving More Complex Linear Equations" played by the scripted student through the real lesson
// window: the concept screen, an example solved in three steps to "letter = value" and begun
// again, practice answered right and wrong with "Try problem again" and the explanation (of the
// same equation), a lesson test with its results and record; unit-test items and their
// explanations from their seeds, among them b = 1 and b = -1. The equations are read from the
// panel and solved here.

#include "lessons/unit03/solving_more_complex_linear_equations.h"
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

#include "engine/flow/random.h"

#include "tests/support/lesson_play.h"

#include "platform/runtime.h"

#include <regex>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 3;
constexpr int kLesson = 6;

// A seed whose equation has the right coefficient b.
int seedWithRightCoefficient(int b)
{
    for (int seed = 1;; ++seed) {
        UseRandomSeed(seed);
        if (solving_more_complex_linear_equations::generateProblem().b == b)
            return seed;
    }
}

// The first equation on the panel, as printed: "x + 5 = 7", "-3m = 12"; "" when none.
std::string shownEquation()
{
    static const std::regex form(R"(-?\d*[mnrtxy]( [+-] \d+)? = -?\d*[mnrtxy]( [+-] \d+)?)");
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, form))
            return r.text;
    return {};
}

// The solution of a printed equation a·v + c = b·v + d, worked out here.
std::string solve(const std::string &eq)
{
    static const std::regex side(R"((-?)(\d*)[mnrtxy](?: ([+-]) (\d+))?)");
    const std::size_t eqAt = eq.find(" = ");
    if (eqAt == std::string::npos)
        return "?";
    int k[2] = {0, 0}, m[2] = {0, 0};
    const std::string sides[2] = {eq.substr(0, eqAt), eq.substr(eqAt + 3)};
    for (int i = 0; i < 2; ++i) {
        std::smatch s;
        if (!std::regex_match(sides[i], s, side))
            return "?";
        k[i] = s[2].length() ? std::stoi(s[2]) : 1;
        if (s[1].length())
            k[i] = -k[i];
        m[i] = s[3].length() ? (s[3] == "-" ? -1 : 1) * std::stoi(s[4]) : 0;
    }
    const int a = k[0] - k[1], num = m[1] - m[0];
    return a != 0 && num % a == 0 ? std::to_string(num / a) : "?";
}

// The last solved line "x = 2" on the panel; "" before one is written.
std::string solvedLine()
{
    static const std::regex form(R"([mnrtxy] = -?\d+)");
    std::string last;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, form))
            last = r.text;
    return last;
}

std::string letterOf(const std::string &eq)
{
    for (char ch : eq)
        if (std::string("mnrtxy").find(ch) != std::string::npos)
            return std::string(1, ch);
    return "?";
}

// The box of the right answer: the choices rebuilt from the screen's seed (the model test checks
// them against exact fractions); the box shows the solution worked out here.
int rightBox(const std::string &shown)
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    solving_more_complex_linear_equations::Problem p = solving_more_complex_linear_equations::generateProblem();
    solving_more_complex_linear_equations::makeChoices(p);
    platform::random().setState(state);
    EXPECT_EQ(shown, solving_more_complex_linear_equations::leftSide(p) + " = " +
                         solving_more_complex_linear_equations::rightSide(p));
    if (p.rightChoice == 5) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_NE(boxText(k), solve(shown));
        return 5;
    }
    for (int k = 1; k <= 4; ++k)
        if (p.order[static_cast<std::size_t>(k)] == 1) {
            EXPECT_EQ(boxText(k), solve(shown));
            return k;
        }
    return 0;
}

class MoreComplexLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, 7);
    }

    void answer(int type, Answer a, std::string *eq, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const std::string shown = shownEquation();
            if (eq)
                *eq = shown;
            if (type == 2)
                testsupport::savePng(frmPR(), "/tmp/u3b_l6_problem.png");
            EXPECT_NE(panelText().find("Solve the following equation for " + letterOf(shown) + "."),
                      std::string::npos);
            EXPECT_EQ(boxText(5), "None ofthe above");
            return rightBox(shown);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, std::string *eq, std::string *solved,
                        const char *png = nullptr)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 90,
                        "continue the explanation", [=] {
                            if (eq && eq->empty())
                                *eq = shownEquation();
                            *solved = solvedLine();
                            if (png && panelText().find("SOLUTION") != std::string::npos)
                                testsupport::savePng(frmPR(), png);
                        });
    }
};

TEST_F(MoreComplexLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    60, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(),
                                      "Solving More Complex Linear Equations");
                        }
                        if (gScreenNum == 1 && panelText().find("complex linear") != std::string::npos)
                            testsupport::savePng(frmPR(), "/tmp/u3b_l6_concept1.png");
                    });

    std::string example, replayed, exampleSolved;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = shownEquation();
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleSolved,
                   "/tmp/u3b_l6_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again, explained, explainedSolved, p2, v1, v2, v3;
    answer(2, Answer::Right, &p1, "answer the first problem right");
    feedback(0, &v1, "try the problem again");
    answer(1, Answer::Wrong, &p1again, "answer the second try wrong");
    feedback(2, &v2, "see the explanation");
    explainThrough(3, feedbackShown, &explained, &explainedSolved);
    feedback(1, nullptr, "a different problem");
    answer(2, Answer::Wrong, &p2, "answer the second problem wrong");
    feedback(1, &v3, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
    for (int i = 1; i <= 5; ++i)
        answer(6, i <= 3 ? Answer::Right : Answer::Wrong, nullptr,
               "lesson-test problem " + std::to_string(i));
    std::string percent;
    student.when(resultsShown,
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdContinue);
                 },
                 "leave the results");
    student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                 "Return to Menu");

    playRun(kUnit, kLesson, Solving_More_Complex_Linear_Equations);

    EXPECT_EQ(pauses, 2);
    ASSERT_FALSE(example.empty());
    EXPECT_EQ(replayed, example) << "BEGIN EXAMPLE shows the same equation";
    EXPECT_EQ(exampleSolved, letterOf(example) + " = " + solve(example));
    EXPECT_EQ(v1, "Correct");
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(v2, "Incorrect");
    EXPECT_EQ(explained, p1) << "the explanation explains the equation the student saw";
    EXPECT_EQ(explainedSolved, letterOf(p1) + " = " + solve(p1));
    EXPECT_EQ(v3, "Incorrect");
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    const std::string records = activityFile();
    ASSERT_EQ(records.size(), 50u) << records;
    EXPECT_EQ(records.substr(12, 7), "0306" "002");
    EXPECT_EQ(records.substr(37, 7), "0356" "005");
}

// Both kinds of step, from fixed seeds, worked to their solution: the addition step with its
// inserted opposite, the multiplication step with the reciprocal.
TEST_F(MoreComplexLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    for (int seed : {4321, 77, seedWithRightCoefficient(1), seedWithRightCoefficient(-1)}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string asked;
        startUnitTestItem(1, "Solving More Complex Linear Equations", seed);
        answer(10, Answer::Right, &asked, "answer the unit-test item");
        playOneCall(Solving_More_Complex_Linear_Equations);

        UseRandomSeed(seed);
        const auto p = solving_more_complex_linear_equations::generateProblem();
        EXPECT_EQ(asked, solving_more_complex_linear_equations::leftSide(p) + " = " +
                             solving_more_complex_linear_equations::rightSide(p));

        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        std::string explained, solved;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &solved);
        playOneCall(Solving_More_Complex_Linear_Equations);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        EXPECT_EQ(solved, letterOf(asked) + " = " + solve(asked));
        EXPECT_NE(panelText().find("SOLUTION"), std::string::npos);
    }
}

} // namespace
