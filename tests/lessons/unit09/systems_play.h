#pragma once

// A lesson of unit 9 played whole by the scripted student: it reads the two equations of the
// system off the lesson panel, solves them itself in exact fractions, clicks the box that shows
// the solution (checking on the way that exactly one of the four does and that no two boxes show
// the same pair) and reads the wiper box's last texts of a walk-through for the solution it
// names.

#include "engine/text/frmpr.h"

#include "tests/support/lesson_play.h"

#include "systems_check.h"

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

inline ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownSystem;
    r.box = boxText;
    r.rightBox = [] {
        const std::string system = shownSystem();
        const auto pair = systemscheck::readPair(solutionOf(system));
        EXPECT_TRUE(pair.has_value()) << system;
        std::array<std::string, 6> boxes{};
        for (int k = 1; k <= 4; ++k)
            boxes[std::size_t(k)] = boxText(k);
        EXPECT_EQ(boxText(5), "") << "four boxes only";
        return pair ? systemscheck::expectSolutionInOneBox(boxes, (*pair)[0], (*pair)[1]) : 0;
    };
    r.wrongBox = [](int box) { return box % 4 + 1; };
    // The walk-through's ordered-pair text while it or the check reminder after it is shown;
    // "" at its other pauses.
    r.finalShown = [pairText = std::make_shared<std::string>()] {
        const std::string w = wiperText();
        if (w.find("as the ordered pair") != std::string::npos)
            *pairText = w;
        else if (w.find("check your solution") == std::string::npos)
            pairText->clear();
        return *pairText;
    };
    r.explanationPauses = 70;
    return r;
}

class SystemsLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(9, 3);
    }

    // The concept screens, an example, practice answered wrong, tried again right and explained,
    // a lesson test of five (three right) with a problem reviewed and explained to its end; every
    // walk-through ends by naming the solution of its system.
    void playWholeLesson(void (*main)(), int lesson, const std::string &title, int screens,
                         const std::string &png)
    {
        WholeLessonRun run;
        WholeLessonSteps steps = wholeLessonSteps(png, reader());
        steps.testExplanationToItsEnd = true;
        scriptWholeLesson(steps, &run);
        playRun(9, lesson, main);
        expectWholeLesson(run, title, screens, lesson);
        EXPECT_TRUE(namesSolution(run.example, run.exampleFinal)) << run.example << "\n" << run.exampleFinal;
        EXPECT_TRUE(namesSolution(run.p1, run.explainedFinal)) << run.p1 << "\n" << run.explainedFinal;
        EXPECT_TRUE(namesSolution(run.tests[2], run.testFinal)) << run.tests[2] << "\n" << run.testFinal;
    }
};

} // namespace systemsplay
