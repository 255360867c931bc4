// "Graphing Linear Equations" played by the scripted student through the real lesson window: the
// concept screen, an example worked to its table of three solutions, the three points plotted and
// the red line through them, practice answered by looking at the two graphs (which one's points
// lie on the equation's line is worked out here from the equation on the screen), tried again,
// explained (the same equation), a lesson test with a review and its explanation, and the
// records.

#include "lessons/unit08/graphing_linear_equations.h"

#include "tests/support/graph_box.h"
#include "tests/support/lesson_play.h"

#include "unit8_lesson_test.h"
#include "tests/support/polynomial.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace lessonplay;
namespace colors = platform::colors;

constexpr int kUnit = 8;
constexpr int kLesson = 3;

// The equation on the screen: the first text with an x and an equal sign.
std::string shownEquation()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.find('x') != std::string::npos && r.text.find(" = ") != std::string::npos &&
            r.text.find('(') == std::string::npos)
            return r.text;
    return {};
}

// Its line as y = m x + k.
struct Line {
    double m = 0, k = 0;
};
Line lineOf(const std::string &equation)
{
    const std::size_t at = equation.find(" = ");
    if (at == std::string::npos)
        return {};
    const polytest::Poly both =
        polytest::read(equation.substr(0, at)) - polytest::read(equation.substr(at + 3));
    const double a = double(both.coefficient('x', 1)), b = double(both.coefficient('y', 1)),
                 c = double(both.coefficient('x', 0));
    return {-a / b, -c / b};
}

bool onLine(double x, double y, double m, double k)
{
    return std::fabs(y - (m * x + k)) < 1e-9;
}

// The dots of graph box i (a red line may cross them).
std::vector<std::pair<double, double>> dotsOf(int i)
{
    return graphbox::dotsOn(i, colors::Black, -2, 2, -6, 6, 0.25, colors::Red);
}

// All three dots of box i on the line y = m x + k, and its red line through (0.5, ...) too.
bool graphOf(int i, double m, double k)
{
    const auto dots = dotsOf(i);
    int on = 0;
    for (const auto &[x, y] : dots)
        on += onLine(x, y, m, k);
    return dots.size() == 3 && on == 3 && graphbox::inkNear(i, 0.5, 0.5 * m + k, colors::Red, 1);
}

double number(const std::string &s)
{
    return std::atof(s.c_str());
}

class GraphingLinearEquationsTest : public unit8play::Unit8LessonTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = shownEquation;
        r.box = [](int k) { return boxText(k); };
        r.rightBox = [] {
            EXPECT_EQ(boxText(1), "Graph A");
            EXPECT_EQ(boxText(2), "Graph B");
            EXPECT_NE(panelText().find("(A)"), std::string::npos);
            EXPECT_NE(panelText().find("(B)"), std::string::npos);
            const Line l = lineOf(shownEquation());
            const bool a = graphOf(1, l.m, l.k), b = graphOf(2, l.m, l.k);
            // The other graph is the mirror image: its line has slope -m through the same (0, k).
            EXPECT_TRUE(a != b) << shownEquation();
            EXPECT_TRUE(graphOf(a ? 2 : 1, -l.m, l.k)) << shownEquation();
            return a ? 1 : b ? 2 : 0;
        };
        r.wrongBox = [](int right) { return 3 - right; };
        r.explanationPauses = 40;
        // At the last step: the table's three rows on the equation's line, three dots on it in
        // the plane and the red line through them.
        r.finalShown = [] {
            // A worked y value under its row, before the work area is cleared: a picture to look
            // at.
            if (!frmPR().picGraph2D(1).visible() && countPanelInk(cellsOfRow(17, 20, 30)) > 0)
                testsupport::savePng(frmPR(), "unit8_graphing_worked.png");
            if (!frmPR().picGraph2D(1).visible() || dotsOf(1).size() != 3)
                return std::string();
            const Line l = lineOf(shownEquation());
            int rows = 0;
            for (int i = 1; i <= 3; ++i) {
                std::string x, y;
                for (const platform::TextRecord &t : textsAtY(cellY(14 + i))) {
                    if (t.x < cellX(5))
                        x = t.text;
                    else if (t.x < cellX(9))
                        y = t.text;
                }
                rows += !x.empty() && !y.empty() && onLine(number(x), number(y), l.m, l.k);
            }
            return "table rows on the line " + std::to_string(rows) +
                (graphOf(1, l.m, l.k) ? "|plotted" : "|not plotted");
        };
        return r;
    }
};

TEST_F(GraphingLinearEquationsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("unit8_graphing", reader());
    int pauses = 0;
    steps.lookAtConcept = [&] { ++pauses; };
    steps.testExplanationToItsEnd = true;
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, Graphing_Linear_Equations);

    expectWholeLesson(run, "Graphing Linear Equations", 1, kLesson);
    EXPECT_EQ(pauses, 2);
    const std::string plotted = "table rows on the line 3|plotted";
    EXPECT_EQ(run.exampleFinal, plotted);
    EXPECT_EQ(run.explainedFinal, plotted);
    EXPECT_EQ(run.testFinal, plotted);
}

} // namespace
