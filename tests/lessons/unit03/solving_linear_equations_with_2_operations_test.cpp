// "Solving Linear Equations with 2 Operations" played by the scripted student through the real
// lesson window: the two concept screens, an example solved in two steps to "letter = value" and
// begun again, practice answered right and wrong with "Try problem again" and the explanation
// (of the same equation), a lesson test with its results and record; a unit-test item and its
// explanation from the item's seed, among them a = -1; diagnostic item 28 from its fixed seed.
// The equations are read from the panel and solved here.

#include "lessons/unit03/solving_linear_equations_with_2_operations.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"

#include "engine/flow/random.h"

#include "tests/support/lesson_play.h"

#include "platform/runtime.h"

#include <regex>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 3;
constexpr int kLesson = 5;

// A seed whose equation has the coefficient -1 (the widened product "(-1·-1)").
int minusOneSeed()
{
    for (int seed = 1;; ++seed) {
        UseRandomSeed(seed);
        if (solving_linear_equations_2::generateProblem().a == -1)
            return seed;
    }
}


// The first equation on the panel, as printed: "x + 5 = 7", "-3m = 12"; "" when none.
std::string shownEquation()
{
    static const std::regex form(R"(-?\d*[mnrtxy]( [+-] \d+)? = -?\d+)");
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, form))
            return r.text;
    return {};
}

// The solution of a printed equation, worked out here.
std::string solve(const std::string &eq)
{
    static const std::regex form(R"((-?)(\d*)[mnrtxy](?: ([+-]) (\d+))? = (-?\d+))");
    std::smatch m;
    if (!std::regex_match(eq, m, form))
        return "?";
    int a = m[2].length() ? std::stoi(m[2]) : 1;
    if (m[1].length())
        a = -a;
    const int c = m[3].length() ? (m[3] == "-" ? -1 : 1) * std::stoi(m[4]) : 0;
    const int d = std::stoi(m[5]);
    return (d - c) % a == 0 ? std::to_string((d - c) / a) : "?";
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
    solving_linear_equations_2::Problem p = solving_linear_equations_2::generateProblem();
    solving_linear_equations_2::makeChoices(p);
    platform::random().setState(state);
    EXPECT_EQ(shown, solving_linear_equations_2::leftSide(p) + " = " +
                         solving_linear_equations_2::rightSide(p));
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

class TwoOperationsLessonTest : public LessonPlayTest {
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
                testsupport::savePng(frmPR(), "/tmp/u3b_l5_problem.png");
            EXPECT_NE(panelText().find("Solve the following equation for " + letterOf(shown) + "."),
                      std::string::npos);
            EXPECT_EQ(boxText(5), "None ofthe above");
            return rightBox(shown);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, std::string *eq, std::string *solved,
                        const char *png = nullptr)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 40,
                        "continue the explanation", [=] {
                            if (eq && eq->empty())
                                *eq = shownEquation();
                            *solved = solvedLine();
                            if (png && panelText().find("SOLUTION") != std::string::npos)
                                testsupport::savePng(frmPR(), png);
                        });
    }
};

TEST_F(TwoOperationsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    60, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(),
                                      "Solving Linear Equations with 2 Operations");
                        }
                        if (gScreenNum == 2 && panelText().find("examples") != std::string::npos)
                            testsupport::savePng(frmPR(), "/tmp/u3b_l5_concept2.png");
                    });

    std::string example, replayed, exampleSolved;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = shownEquation();
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleSolved,
                   "/tmp/u3b_l5_example.png");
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

    playRun(kUnit, kLesson, Solving_Linear_Equations_With_2_Operations);

    EXPECT_EQ(pauses, 5);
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
    EXPECT_EQ(records.substr(12, 7), "0305" "002");
    EXPECT_EQ(records.substr(37, 7), "0355" "005");
}

// Both kinds of step, from fixed seeds, worked to their solution: the addition step with its
// inserted opposite, the multiplication step with the reciprocal.
TEST_F(TwoOperationsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    for (int seed : {4321, 77, 1234, 9, minusOneSeed()}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string asked;
        startUnitTestItem(1, "Solving Linear Equations With 2 Operations", seed);
        answer(10, Answer::Right, &asked, "answer the unit-test item");
        playOneCall(Solving_Linear_Equations_With_2_Operations);

        UseRandomSeed(seed);
        const auto p = solving_linear_equations_2::generateProblem();
        EXPECT_EQ(asked, solving_linear_equations_2::leftSide(p) + " = " +
                             solving_linear_equations_2::rightSide(p));

        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        std::string explained, solved;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &solved);
        playOneCall(Solving_Linear_Equations_With_2_Operations);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        EXPECT_EQ(solved, letterOf(asked) + " = " + solve(asked));
        EXPECT_NE(panelText().find("SOLUTION"), std::string::npos);
    }
}

TEST_F(TwoOperationsLessonTest, DiagnosticItem28AsksTheSameProblemOfEveryStudent)
{
    for (int round = 0; round < 2; ++round) {
        startDiagnosticItem(28);
        std::string shown;
        answerWhenAsked(13, Answer::Wrong, [&] {
            shown = shownEquation();
            EXPECT_NE(panelText().find("Diagnostic Test Problem 28"), std::string::npos);
            return rightBox(shown);
        }, "answer diagnostic item 28 wrong");
        playOneCall(Solving_Linear_Equations_With_2_Operations);
        UseRandomSeed(16678);
        const auto p = solving_linear_equations_2::generateProblem();
        EXPECT_EQ(shown, solving_linear_equations_2::leftSide(p) + " = " +
                             solving_linear_equations_2::rightSide(p));
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 29);
        EXPECT_FALSE(gDiagnosticItems(28, 3).empty());
        EXPECT_NE(gDiagnosticItems(28, 3), gDiagnosticItems(28, 4));
    }
}

} // namespace
