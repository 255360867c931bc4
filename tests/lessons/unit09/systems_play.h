#pragma once

// A lesson of unit 9 played whole by the scripted student: it reads the two equations of the
// system off the lesson panel, solves them itself in exact fractions, clicks the box that shows
// the solution (checking on the way that exactly one of the four does and that no two boxes show
// the same pair) and reads the wiper box's last texts of a walk-through for the solution it
// names, for the whole lesson run of tests/support/box_lesson_play.h.

#include "engine/text/frmpr.h"

#include "tests/support/box_lesson_play.h"

#include "systems_check.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace systemsplay {

using namespace lessonplay;

// The system on the panel: the last two standard-form equations written, as "eq1 | eq2"
// ("" when there are not two).
inline std::string shownSystem()
{
    std::vector<std::string> equations;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        std::string t = r.text;
        t.erase(0, t.find_first_not_of(' '));
        if (systemscheck::readEquation(t))
            equations.push_back(t);
    }
    if (equations.size() < 2)
        return {};
    return equations[equations.size() - 2] + " | " + equations.back();
}

// The text of the solution of "eq1 | eq2", "(x,y)"; "" when it has no one whole solution.
inline std::string solutionOf(const std::string &system)
{
    const auto bar = system.find(" | ");
    if (bar == std::string::npos)
        return {};
    const auto e1 = systemscheck::readEquation(system.substr(0, bar));
    const auto e2 = systemscheck::readEquation(system.substr(bar + 3));
    if (!e1 || !e2)
        return {};
    const auto s = systemscheck::solve(*e1, *e2);
    if (!s || !(*s)[0].whole() || !(*s)[1].whole())
        return {};
    return "(" + std::to_string((*s)[0].num) + "," + std::to_string((*s)[1].num) + ")";
}

// Everything the wiper box says now, its lines and coloured pieces joined by single blanks.
inline std::string wiperText()
{
    std::string all;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        all += r.text + " ";
    return systemscheck::squeezed(all);
}

// The last wiper text of a walk-through names the solution of the system it explains.
inline bool namesSolution(const std::string &system, const std::string &wiper)
{
    const std::string pair = solutionOf(system);
    return !pair.empty() && wiper.find("as the ordered pair") != std::string::npos &&
           wiper.find(pair) != std::string::npos;
}

// The box that shows the solution of the system on the panel, checking that exactly one of the
// four does, that no two show the same pair and that there is no box E.
inline int solutionBox()
{
    const std::string system = shownSystem();
    const auto pair = systemscheck::readPair(solutionOf(system));
    EXPECT_TRUE(pair.has_value()) << system;
    std::array<std::string, 6> boxes{};
    for (int k = 1; k <= 4; ++k)
        boxes[std::size_t(k)] = boxText(k);
    EXPECT_EQ(boxText(5), "") << "four boxes only";
    return pair ? systemscheck::expectSolutionInOneBox(boxes, (*pair)[0], (*pair)[1]) : 0;
}

// The walk-through's ordered-pair text while it or the check reminder after it is shown; "" at
// its other pauses. Each one made keeps its own text.
inline std::function<std::string()> pairShown()
{
    return [pairText = std::make_shared<std::string>()] {
        const std::string w = wiperText();
        if (w.find("as the ordered pair") != std::string::npos)
            *pairText = w;
        else if (w.find("check your solution") == std::string::npos)
            pairText->clear();
        return *pairText;
    };
}

inline ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownSystem;
    r.box = boxText;
    r.rightBox = solutionBox;
    r.wrongBox = [](int box) { return box % 4 + 1; };
    r.finalShown = pairShown();
    r.explanationPauses = 70;
    return r;
}

// A lesson of the unit as the whole lesson run plays it.
struct LessonPlay : BoxLesson {
    std::function<std::string()> problem = shownSystem;
    std::function<std::string(int k)> box = boxText;
    std::function<std::string()> finalShown = pairShown();
};

class SystemsLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    // A wrong answer is the box after the right one, counting round from D to A; an explanation
    // takes up to 70 pauses; the reviewed test problem is explained to its end.
    SystemsLessonTest() : BoxLessonTest(9, 3)
    {
        wrongBox = [](int box) { return box % 4 + 1; };
        explanationPauses = 70;
        testExplanationToItsEnd = true;
    }

    using BoxLessonTest::reader;
    // The unit's student (systemsplay::reader), as the tests of the fixture call it.
    static ScreenReader reader() { return systemsplay::reader(); }

    int rightBox(const LessonPlay &) override { return solutionBox(); }

    // Every walk-through ends by naming the solution of its system.
    void expectFinal(const LessonPlay &, const std::string &problem,
                     const std::string &final) override
    {
        EXPECT_TRUE(namesSolution(problem, final)) << problem << "\n" << final;
    }

    // The concept screens, an example, practice answered wrong, tried again right and explained,
    // a lesson test of five (three right) with a problem reviewed and explained to its end; every
    // walk-through ends by naming the solution of its system.
    void playWholeLesson(void (*main)(), int lesson, const std::string &title, int screens,
                         const std::string &png)
    {
        LessonPlay s;
        s.main = main;
        s.lesson = lesson;
        s.title = title;
        s.screens = screens;
        s.png = png;
        BoxLessonTest::playWholeLesson(s);
    }
};

} // namespace systemsplay
