// "Solving Inequalities" played by the scripted student through the real lesson window: the three
// concept screens, an example, practice answered wrong, tried again right and explained, a lesson
// test with a problem reviewed and explained to its end, the records. The student reads the
// inequality off the panel, solves it with exact fractions (checking the solved form on points on
// both sides) and clicks the box whose letter, sign and mixed number say the same, or "None of
// the above"; every explanation ends with that solved form on its SOLUTION row. Explanations of
// chosen problems (a negative coefficient, a constant alone on the right, a problem drawn again
// because a box would have shown 0) explain the inequality that was asked, and the wiper box names
// letter terms of 1 and -1 as the worked line writes them.

#include "lessons/unit10/solving_inequalities.h"

#include "lessons/unit10/solving_inequalities_model.h"

#include "engine/flow/random.h"

#include "solving_reading.h"
#include "unit10_play.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace unit10play;
namespace si = solving_inequalities;
namespace sr = solvingreading;

// The inequality on the panel: row 7 on a problem screen, row 5 at the top of an explanation.
std::string inequalityShown()
{
    const int t = gScreenType;
    const double row = (t == 1 || t == 2 || t == 6 || t == 7 || t == 10 || t == 11) ? 7 : 5;
    std::string s = rowText(row, 1);
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

// The solved inequality the explanation ends with: the last one printed, on the row it marks
// with " SOLUTION" (after the 1 before the letter was blanked out).
std::string solutionShown()
{
    const auto &t = frmPR().pnlLesson.surface().transcript();
    std::size_t mark = t.size();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].text == " SOLUTION")
            mark = i;
    if (mark == t.size())
        return "";
    std::vector<platform::TextRecord> line;
    for (std::size_t i = mark; i-- > 0 && t[i].y == t[mark].y && t[i].text != " ";)
        line.insert(line.begin(), t[i]);
    return testsupport::lineWithSpecials(frmPR().pnlLesson.surface(), glyphs::LessonPanel, line,
                                         kSigns);
}

ScreenReader solvingReader()
{
    ScreenReader r;
    r.problem = inequalityShown;
    r.box = [](int k) { return k == 5 ? boxText(5) : sr::boxSolved(k).text(); };
    r.rightBox = [] {
        const sr::Solved right = sr::solve(sr::readInequality(inequalityShown()));
        EXPECT_TRUE(right.ok) << inequalityShown();
        int box = 5, holding = 0;
        std::vector<sr::Frac> values;
        for (int k = 1; k <= 4; ++k) {
            const sr::Solved s = sr::boxSolved(k);
            EXPECT_TRUE(s.ok) << "box " << k;
            EXPECT_FALSE(s.value == sr::Frac(0)) << "box " << k << " shows 0";
            for (const sr::Frac &v : values)
                EXPECT_FALSE(v == s.value) << "two boxes show " << v.text();
            values.push_back(s.value);
            if (s == right) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1);
        EXPECT_EQ(boxText(5), "None of the above");
        return box;
    };
    r.wrongBox = [](int box) { return box % 5 + 1; };
    r.finalShown = solutionShown;
    r.explanationPauses = 90;
    return r;
}

class SolvingInequalitiesTest : public Unit10LessonTest {};

TEST_F(SolvingInequalitiesTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("u10_solving", solvingReader());
    steps.testExplanationToItsEnd = true;
    // The long example line of screen 1 breaks hard after column 40: "x = -4." goes on at column
    // 1 of the next row, after eight blanks.
    bool broken = false;
    steps.lookAtConcept = [&broken] {
        const auto recs = textsAtY(cellY(8));
        for (const platform::TextRecord &r : recs)
            broken = broken || (gScreenNum == 1 && r.x == cellX(1) && r.text == "        x = -4.");
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(10, 3, Solving_Inequalities);
    expectWholeLesson(run, "Solving Inequalities", 3, 3);
    EXPECT_TRUE(broken);
    for (const auto &[problem, final] : {std::pair{run.example, run.exampleFinal},
                                         std::pair{run.explained, run.explainedFinal},
                                         std::pair{run.testExplained, run.testFinal}}) {
        EXPECT_EQ(sr::readSolved(final), sr::solve(sr::readInequality(problem)))
            << final << " for " << problem;
    }
}

// The first seed whose problem `fits`.
int seedWhere(const std::function<bool(const si::Problem &)> &fits)
{
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        if (fits(si::drawProblem()))
            return seed;
    }
    return -1;
}

TEST_F(SolvingInequalitiesTest, ExplanationsSolveTheInequalityAsked)
{
    const std::vector<int> seeds = {
        // The worked example of the lesson's notes: gather, move the constant, divide by 3.
        seedWhere([](const si::Problem &p) { return p.c != 0 && p.b != 0 && p.a - p.c > 0; }),
        // A negative coefficient: the sign is reversed.
        seedWhere([](const si::Problem &p) { return p.c != 0 && p.b != 0 && p.a - p.c < 0; }),
        // A constant alone on the right and none on the left: only the division.
        seedWhere([](const si::Problem &p) { return p.c == 0 && p.b == 0; }),
        // Drawn again because a box would have shown 0.
        seedWhere([](const si::Problem &p) { return p.genCount > 0; }),
        // Added terms of -x or x.
        seedWhere([](const si::Problem &p) { return p.c == 1 || p.c == -1; }),
    };
    for (int seed : seeds) {
        ASSERT_GE(seed, 0);
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const si::Problem p = si::drawProblem();
        const std::string asked = si::buildSide(p.a, p.b, p.letter).text + " " + p.sign + " " +
            si::buildSide(p.c, p.d, p.letter).text;
        startUnitTestExplanation("Solving Inequalities", seed);
        std::string shown, final;
        explainThrough(solvingReader(), 12, [] { return gChapterTestReviewItem == 0; }, &shown,
                       &final, "u10_solving_item_" + std::to_string(seed) + ".png");
        playOneCall(Solving_Inequalities);
        dropFinishedContinues();
        EXPECT_EQ(shown, asked) << "the explanation explains the inequality asked";
        EXPECT_EQ(sr::readSolved(final), sr::solve(sr::readInequality(asked))) << final;
    }
}

// Everything the wiper box says, its texts joined by blanks.
std::string wiperSays()
{
    std::string out;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        out += (out.empty() ? "" : " ") + r.text;
    return out;
}

// A letter term as the worked lines write it: no 1 before the letter, "-" alone for -1.
std::string letterTerm(int k, const std::string &letter)
{
    return (k == 1 ? "" : k == -1 ? "-" : std::to_string(k)) + letter;
}

// The letter terms gathered on the left (stage A) are named in the wiper box as the worked line
// shows them: a coefficient of 1 or -1 is not written, on either side of the sum ("x + -x",
// never "1x + -x").
TEST_F(SolvingInequalitiesTest, TheWiperNamesLetterTermsAsTheWorkedLineShowsThem)
{
    const std::vector<int> seeds = {
        seedWhere([](const si::Problem &p) { return p.c == 1; }),
        seedWhere([](const si::Problem &p) { return p.c == -1; }),
        seedWhere([](const si::Problem &p) { return p.a == 1 && p.c != 0; }),
        seedWhere([](const si::Problem &p) { return p.a == -1 && p.c != 0; }),
    };
    for (int seed : seeds) {
        ASSERT_GE(seed, 0);
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const si::Problem p = si::drawProblem();
        const int a = int(p.a), c = int(p.c);
        const std::string &v = p.letter;
        startUnitTestExplanation("Solving Inequalities", seed);
        ScreenReader reader = solvingReader();
        auto said = std::make_shared<std::vector<std::string>>();
        reader.finalShown = [said] {
            said->push_back(wiperSays());
            return solutionShown();
        };
        std::string shown, final;
        explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &shown, &final, "");
        playOneCall(Solving_Inequalities);
        dropFinishedContinues();
        // Each line follows its bullet (drawn apart from the texts) and a blank.
        const std::string added = " + " + letterTerm(-c, v);
        for (const std::string &line : {" " + letterTerm(a, v) + added + " = " + letterTerm(a - c, v) + ".",
                                        " " + letterTerm(c, v) + added + " = Zero."}) {
            EXPECT_TRUE(std::any_of(said->begin(), said->end(), [&line](const std::string &w) {
                return w.find(line) != std::string::npos;
            })) << "the wiper box never says \"" << line << "\"";
        }
    }
}

// A problem whose first drawing would have shown 0 in a box is drawn again before it is shown;
// asked as a unit-test item and then explained from the results, the explanation works the
// inequality the student saw, not the first one drawn from the seed.
TEST_F(SolvingInequalitiesTest, AProblemDrawnAgainIsExplainedAsItWasAsked)
{
    const int seed = seedWhere([](const si::Problem &p) { return p.genCount > 0; });
    ASSERT_GE(seed, 0);
    UseRandomSeed(seed);
    si::Problem first;
    si::generateProblem(first);
    const std::string firstDrawn = si::buildSide(first.a, first.b, first.letter).text + " " +
        first.sign + " " + si::buildSide(first.c, first.d, first.letter).text;

    std::string asked;
    startUnitTestItem(1, "Solving Inequalities", seed);
    const ScreenReader reader = solvingReader();
    answerWhenAsked(reader, 10, true, &asked, nullptr, "answer the item right");
    playOneCall(Solving_Inequalities);
    EXPECT_EQ(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "the student's box was right";

    chooseUnitTestExplanation(1);
    std::string explained, final;
    explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final, "");
    playOneCall(Solving_Inequalities);
    dropFinishedContinues();
    EXPECT_NE(asked, firstDrawn);
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(sr::readSolved(final), sr::solve(sr::readInequality(asked))) << final;
}

} // namespace
