// "The Slope of a Line" played by the scripted student through the real lesson window: the two
// concept screens with their graph, an example, practice answered wrong, tried again right and
// explained (the same numbers), a lesson test with a reviewed problem, and the records; the
// explanations of unit-test items on every solving path, read back off the panel's pixels after
// their moves; a redrawn problem explained as it was asked.

#include "lessons/unit08/slope_of_a_line.h"
#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/random.h"

#include "slope_question.h"

#include "tests/lessons/unit06/screen_reading.h"
#include "tests/support/lesson_play.h"

#include "box_values.h"
#include "case_seeds.h"
#include "unit8_lesson_test.h"

#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace lessonplay;
using linecheck::Frac;
using linecheck::trimmed;
using slopecheck::Question;
namespace colors = platform::colors;

constexpr int kUnit = 8;
constexpr int kLesson = 4;
const std::string kTitle = "The Slope of a Line";

// The question's five rows, from the panel's text.
std::vector<std::string> questionRows()
{
    std::vector<std::string> rows;
    for (int r = 5; r <= 9; ++r) {
        std::string row;
        for (const platform::TextRecord &t : textsAtY(cellY(r)))
            row += t.text;
        rows.push_back(row);
    }
    return rows;
}

std::string joined(const std::vector<std::string> &rows)
{
    std::string s;
    for (const std::string &r : rows)
        s += r + "|";
    return s;
}

std::vector<std::string> split(const std::string &s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '|') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

std::string text(long v)
{
    return std::to_string(v);
}

// What the end of an explanation shows, read cell by cell: the formula rows 15 to 17 and the
// solution rows 20 and 22.
std::string finalRows()
{
    std::string s;
    for (double r : {15.0, 16.0, 17.0, 20.0, 22.0})
        s += trimmed(screenread::readRow(r)) + "|";
    return s;
}

// The solution row of a missing-coordinate question as the moves must leave it: "a =" and the
// slope times the change in x with the moved term after it (a y coordinate hidden), or the
// moved term before the signed change in x (an x coordinate hidden).
std::string solutionRow(const Question &q)
{
    const long dx = q.x[3] - q.x[1];
    if (q.hidden == 2 || q.hidden == 4) {
        const bool y1 = q.hidden == 2;
        const long term = y1 ? -q.x[4] : -q.x[2];
        return std::string("a =") + (y1 ? "-" : " ") + "(" + linecheck::text(q.slope) + ")(" +
            text(dx) + ")" + (term > 0 ? "-" : "+") + text(std::labs(term));
    }
    const bool x1 = q.hidden == 1;
    const long term = x1 ? -q.x[3] : -q.x[1];
    const std::string termText = term > 0 ? "-" + text(term) : text(-term);
    std::string v;
    if (x1)
        v = dx > 0 ? "-" + text(dx) : "+" + text(-dx);
    else
        v = dx > 0 ? "+" + text(dx) : text(dx);
    return "a = " + termText + v;
}

// Whether the last rows of an explanation answer the question.
void expectExplained(const std::string &problem, const std::string &final)
{
    const Question q = slopecheck::answerOf(split(problem));
    const std::vector<std::string> rows = split(final);
    ASSERT_EQ(rows.size(), 5u) << final;
    if (q.graph) {
        // Row 16: "Slope = " over the bar, then " = " and the slope.
        const std::string ending = " = " + linecheck::text(q.answer) + ".";
        EXPECT_EQ(rows[1].substr(rows[1].size() - ending.size()), ending) << rows[1];
        EXPECT_EQ(linecheck::evaluate(rows[0]), Frac(q.x[4] - q.x[2])) << "numerator " << rows[0];
        EXPECT_EQ(linecheck::evaluate(rows[2]), Frac(q.x[3] - q.x[1])) << "denominator " << rows[2];
        EXPECT_EQ(rows[3].find("a ="), std::string::npos) << "no solving for a";
        return;
    }
    EXPECT_EQ(rows[3], solutionRow(q)) << problem;
    ASSERT_EQ(rows[3].rfind("a =", 0), 0u) << rows[3];
    EXPECT_EQ(linecheck::evaluate(trimmed(rows[3].substr(3))), q.answer) << rows[3];
    EXPECT_EQ(rows[4], "= " + linecheck::text(q.answer) + ".");
}

class SlopeOfALineTest : public unit8play::Unit8LessonTest {
protected:
    // The box that answers the question on the screen, checked on the way: at most one of A to D
    // stands for the answer, no two for one value, box E says "None of the above".
    static int rightBox()
    {
        const Question q = slopecheck::answerOf(questionRows());
        if (q.graph) {
            // The two points are solid dots in the box's fore colour (the red line drawn over
            // them crosses their middle).
            const platform::PictureBox &graph = frmPR().picGraph2D(1);
            EXPECT_TRUE(graph.visible());
            const platform::Surface &g = graph.surface();
            for (int i : {1, 3}) {
                const double x = double(q.x[i]), y = double(q.x[i + 1]);
                int fore = 0;
                for (const auto &[dx, dy] : {std::pair{0.0, 0.12}, {0.0, -0.12}, {0.12, 0.0},
                                             {-0.12, 0.0}, {0.08, 0.08}, {-0.08, -0.08},
                                             {0.08, -0.08}, {-0.08, 0.08}}) {
                    const std::optional<platform::Color> c = g.point(x + dx, y + dy);
                    EXPECT_TRUE(c == g.foreColor() || c == colors::Red) << x << "," << y;
                    fore += c == g.foreColor();
                }
                EXPECT_GE(fore, 4) << "a filled dot at " << x << "," << y;
                EXPECT_NE(g.point(x + 0.3, y + 0.3), g.foreColor()) << "a dot of radius 0.2";
            }
            EXPECT_GT(countPixels(g, wholeSurface(g), colors::Red), 100);
        }
        return boxvalues::boxHolding<Frac>(
            [](int k) { return slopecheck::boxValue(boxText(k)); }, q.answer, "None ofthe above",
            [](int k, const std::optional<Frac> &) {
                // The text ends inside its box, in the box's own font.
                const platform::Surface &face = frmPR().picAnswer(k).surface();
                for (const platform::TextRecord &r : boxRecords(k))
                    EXPECT_LE(r.x + face.textWidth(r.text), face.width() - 6) << r.text;
            });
    }

    static ScreenReader reader()
    {
        ScreenReader r;
        r.problem = [] { return joined(questionRows()); };
        r.box = boxText;
        r.rightBox = rightBox;
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = finalRows;
        r.explanationPauses = 40;
        return r;
    }
};

TEST_F(SlopeOfALineTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonRun run;
    WholeLessonSteps steps = wholeLessonSteps("u8_slope", reader());
    int pause = 0;
    steps.lookAtConcept = [&pause] {
        ++pause;
        const platform::PictureBox &box = frmPR().picGraph2D(1);
        if (pause == 1) {
            EXPECT_TRUE(box.visible()) << "the line of the first screen is graphed";
            EXPECT_GT(countPixels(box.surface(), wholeSurface(box.surface()), colors::Red), 100);
            EXPECT_NE(panelText().find("Look at the line in the graph below."), std::string::npos);
        }
        if (pause == 4) {
            EXPECT_GT(countPixels(box.surface(), wholeSurface(box.surface()), colors::Blue), 50)
                << "the changes drawn on the graph";
        }
        if (pause == 6) {
            EXPECT_EQ(trimmed(screenread::readRow(10.5)), "= (3-(-4)) = 7");
            EXPECT_EQ(textsAtY(cellY(13.5)).at(0).text, "Slope =");
        }
        if (gScreenNum == 2) {
            EXPECT_FALSE(box.visible()) << "the second screen shows text only";
        }
    };
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, The_Slope_of_a_Line);
    expectWholeLesson(run, kTitle, 2, kLesson);
    EXPECT_EQ(pause, 7);
    expectExplained(run.example, run.exampleFinal);
    expectExplained(run.p1, run.explainedFinal);
}

// Explanations of unit-test items on each way of solving for a: a y or an x coordinate hidden,
// the first or the second, negative values and a change in x of two digits; each is read back
// off the panel at its last pause.
TEST_F(SlopeOfALineTest, ExplanationsSolveForTheMissingCoordinateOnEveryPath)
{
    using namespace slope_of_a_line;
    std::vector<caseseeds::Case<Problem>> wants = {
        {"graph question", [](const Problem &p) { return p.kind == GraphQuestion; }},
        {"y2 hidden", [](const Problem &p) { return p.hiddenCoord == 4; }},
        {"y1 hidden, y2 negative", [](const Problem &p) { return p.hiddenCoord == 2 && p.coord[4] < 0; }},
        {"y1 hidden, y2 not negative", [](const Problem &p) { return p.hiddenCoord == 2 && p.coord[4] >= 0; }},
        {"x2 hidden, change positive", [](const Problem &p) { return p.hiddenCoord == 3 && deltaX(p) > 0 && deltaX(p) < 10; }},
        {"x2 hidden, change negative", [](const Problem &p) { return p.hiddenCoord == 3 && deltaX(p) < 0 && deltaX(p) > -10; }},
        {"x1 hidden, x2 negative", [](const Problem &p) { return p.hiddenCoord == 1 && p.coord[3] < 0; }},
        {"x1 hidden, change negative", [](const Problem &p) { return p.hiddenCoord == 1 && deltaX(p) < 0 && deltaX(p) > -10; }},
        {"x1 hidden, change positive", [](const Problem &p) { return p.hiddenCoord == 1 && deltaX(p) > 0 && deltaX(p) < 10 && p.coord[3] >= 0; }},
        {"x hidden, change 10", [](const Problem &p) { return (p.hiddenCoord == 1 || p.hiddenCoord == 3) && std::abs(deltaX(p)) == 10; }},
        {"x hidden, change -10", [](const Problem &p) { return (p.hiddenCoord == 1 || p.hiddenCoord == 3) && deltaX(p) == -10; }},
        {"y hidden, change in x 10", [](const Problem &p) { return (p.hiddenCoord == 2 || p.hiddenCoord == 4) && std::abs(deltaX(p)) == 10; }},
        {"moved term 0", [](const Problem &p) { return (p.hiddenCoord == 4 && p.coord[2] == 0) || (p.hiddenCoord == 3 && p.coord[1] == 0); }},
    };
    caseseeds::findSeeds(wants, drawProblem);
    for (const auto &w : wants) {
        SCOPED_TRACE(w.what);
        ASSERT_GE(w.seed, 0);
        const itemexplanation::Explained e =
            explainItem(reader(), kTitle, w.seed, The_Slope_of_a_Line,
                        "u8_slope_item_" + std::to_string(w.seed) + ".png");
        expectExplained(e.problem, e.finalShown);
    }
}

// A problem whose choices clashed was drawn again; the unit-test item asks the problem drawn
// last, and its explanation explains that one.
TEST_F(SlopeOfALineTest, ARedrawnProblemIsExplainedAsItWasAsked)
{
    using namespace slope_of_a_line;
    int seed = -1;
    for (int s = 0; s < 32767 && seed < 0; ++s) {
        UseRandomSeed(s);
        Problem first = generateProblem();
        makeChoices(first);
        if (choicesClash(first))
            seed = s;
    }
    ASSERT_GE(seed, 0);
    std::string asked;
    startUnitTestItem(1, kTitle, seed);
    answerWhenAsked(reader(), 10, false, &asked, nullptr, "answer the redrawn item wrong");
    playOneCall(The_Slope_of_a_Line);
    EXPECT_EQ(gChapterTestItem, 2);
    UseRandomSeed(seed);
    EXPECT_EQ(asked, joined(slope_of_a_line::questionRows(drawProblem())));

    chooseUnitTestExplanation(1);
    std::string explained, final;
    explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final, "");
    playOneCall(The_Slope_of_a_Line);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    expectExplained(explained, final);
}

} // namespace
