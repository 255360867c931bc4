// "The Coordinate System" played by the scripted student through the real lesson window: the
// three concept screens (the number line, the plane with its letters, the wipes that clear the
// text under it, point A at (3,1)), an example walked from the origin to A along a red path,
// practice answered from the dot the student sees in the plane (not from the lesson's numbers),
// tried again, explained (the same point), a lesson test with a review and its explanation, and
// the records.

#include "lessons/unit08/coordinate_system.h"

#include "tests/support/graph_box.h"
#include "tests/support/lesson_play.h"

#include "unit8_lesson_test.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace lessonplay;
namespace colors = platform::colors;

constexpr int kUnit = 8;
constexpr int kLesson = 2;

// The one black dot of the plane off its axes (the red path may end on it); {0, 0} when there is
// none or more than one.
std::pair<int, int> shownPoint()
{
    std::pair<int, int> found{0, 0};
    int count = 0;
    for (const auto &[x, y] : graphbox::dotsOn(1, colors::Black, -5, 5, -5, 5, 1, colors::Red))
        if (x != 0 && y != 0) {
            found = {int(x), int(y)};
            ++count;
        }
    return count == 1 ? found : std::pair<int, int>{0, 0};
}

std::string pairText(std::pair<int, int> p)
{
    return "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
}

// A text as the student reads it: the short minus stroke (code 130) is a minus sign.
std::string read(std::string s)
{
    for (char &c : s)
        if (c == '\x82')
            c = '-';
    return s;
}

// The texts of the lesson panel on a row from a column on, joined. The short minus (code 130) is
// drawn by the panel itself and leaves no text: an inked one-cell gap between two runs of text
// is read as that minus.
std::string rowText(double row, double fromColumn)
{
    std::vector<platform::TextRecord> recs;
    for (const platform::TextRecord &r : textsAtY(cellY(row)))
        if (r.x >= cellX(fromColumn))
            recs.push_back(r);
    std::sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string s;
    int end = -1;
    for (const platform::TextRecord &r : recs) {
        if (end >= 0 && r.x - end == 16) {
            const double column = 1 + (end - 16) / 16.0;
            if (countPanelPixels(cellsOfRow(row, column, column), r.color) > 0)
                s += '-';
        }
        s += r.text;
        end = r.x + 16 * int(r.text.size());
    }
    return s;
}

class CoordinateSystemTest : public unit8play::Unit8LessonTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = [] { return pairText(shownPoint()); };
        r.box = [](int k) { return read(boxText(k)); };
        r.rightBox = [] {
            const std::string right = pairText(shownPoint());
            EXPECT_EQ(boxText(5), "None of the above");
            const BoxesHolding h = boxesHolding([](int k) { return k <= 4 ? read(boxText(k)) : ""; }, right);
            EXPECT_LE(h.count, 1) << right;
            for (int j = 1; j <= 4; ++j)
                for (int k = j + 1; k <= 4; ++k)
                    EXPECT_NE(boxText(j), boxText(k));
            return h.count == 1 ? h.box : 5;
        };
        r.wrongBox = otherBox;
        // At the last step: the closing statement and the red path from the origin to A.
        r.finalShown = [] {
            const std::string said = read(rowText(21, 22));
            if (said.rfind("A are ", 0) != 0)
                return std::string();
            const auto [x, y] = shownPoint();
            const double sy = y > 0 ? 0.2 : -0.2;
            const bool path = graphbox::inkNear(1, x / 2.0, sy, colors::Red, 1) &&
                graphbox::inkNear(1, x, (y + sy) / 2, colors::Red, 1) &&
                !graphbox::inkNear(1, -x / 2.0, sy, colors::Red, 1);
            const bool framed = countPanelPixels(cellsOfRow(19, 21, 40), colors::Yellow) > 200;
            return said + (path ? "|path" : "|no path") + (framed ? "|framed" : "");
        };
        return r;
    }
};

std::string closing(const std::string &problem)
{
    return "A are " + problem + "|path|framed";
}

TEST_F(CoordinateSystemTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("unit8_coordinates", reader());
    std::map<int, int> pauses;
    steps.lookAtConcept = [&] {
        const int pause = ++pauses[gScreenNum];
        const platform::PictureBox &box = frmPR().picGraph2D(1);
        if (gScreenNum == 1 && pause == 2) {
            EXPECT_TRUE(box.visible()) << "the number line";
            EXPECT_EQ(frmPR().picGraph2D(1).surface().scaleLeft(), -8);
        }
        if (gScreenNum == 2 && pause == 4) {
            EXPECT_EQ(box.surface().scaleLeft(), -6.5) << "the plane";
            EXPECT_TRUE(graphbox::inkNear(1, 6.2, 0.1, colors::Black, 4)) << "the letter x";
            EXPECT_FALSE(graphbox::inkNear(1, 0.4, 6.0, colors::Black, 3)) << "y comes next";
        }
        // The wipe cleared the sentence under the plane before the next one.
        if (gScreenNum == 2 && pause == 7) {
            EXPECT_EQ(countPanelInk(cellsOfRow(22, 1, 40)), 0);
            EXPECT_EQ(countPanelInk(cellsOfRow(17, 1, 40)), 0);
        }
        if (gScreenNum == 2 && pause == 11) {
            EXPECT_EQ(shownPoint(), (std::pair<int, int>{3, 1})) << "point A";
        }
    };
    steps.testExplanationToItsEnd = true;
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, The_Coordinate_System);

    expectWholeLesson(run, "The Coordinate System", 3, kLesson);
    EXPECT_EQ(pauses, (std::map<int, int>{{1, 3}, {2, 12}, {3, 1}}));
    EXPECT_EQ(run.exampleFinal, closing(run.example));
    EXPECT_EQ(run.explainedFinal, closing(run.explained));
    EXPECT_EQ(run.testFinal, closing(run.testExplained));
}

} // namespace
