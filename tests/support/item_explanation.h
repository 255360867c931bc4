#pragma once

// Item 1 of a unit test explained to its end by the scripted student, for the lesson tests that
// check what one drawn problem's explanation shows (units 8 and 9): the fixture of those tests
// gains explainItem, and explainStaysInside checks at every pause that nothing is cut off.

#include "tests/support/lesson_play.h"

#include "engine/flow/state.h"

#include <algorithm>
#include <functional>
#include <string>

namespace itemexplanation {

// What is cut off on the screen now: ink in the lesson panel's last two pixel columns or rows
// (text or a drawing running over its edge), and text rows of the wiper box (while it is shown)
// that reach below its bottom.
struct CutOff {
    int panelEdgeInk = 0;
    int wiperRowsBelow = 0;
};

inline CutOff cutOffNow()
{
    CutOff c;
    const platform::Surface &panel = frmPR().pnlLesson.surface();
    const int w = panel.width(), h = panel.height();
    c.panelEdgeInk = lessonplay::countPixelsOtherThan(panel, {w - 2, 0, w, h}, panel.backColor()) +
                     lessonplay::countPixelsOtherThan(panel, {0, h - 2, w, h}, panel.backColor());
    const platform::PictureBox &wiper = frmPR().picWiperBox;
    if (wiper.visible()) {
        const platform::Surface &box = wiper.surface();
        for (const platform::TextRecord &r : box.transcript())
            c.wiperRowsBelow += r.y + box.textHeight(r.text) > box.height();
    }
    return c;
}

struct Explained {
    std::string problem;    // the problem at the explanation's first pause
    std::string finalShown; // what its last pause shows of the answer
};

template <class Fixture>
class ExplainsItems : public Fixture {
protected:
    // Explains the unit-test item of lesson `title` drawn from `seed` by the next call of
    // `lesson`, read with `reader`; each pause saved as `png` (none for "").
    Explained explainItem(const lessonplay::ScreenReader &reader, const std::string &title,
                          int seed, void (*lesson)(), const std::string &png = "")
    {
        this->startUnitTestExplanation(title, seed);
        Explained e;
        this->explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &e.problem,
                             &e.finalShown, png);
        this->playOneCall(lesson);
        this->dropFinishedContinues();
        return e;
    }

    // Explains that item as explainItem does, reading the problem with `problem`, and expects
    // nothing cut off at any of its pauses.
    void explainStaysInside(const std::function<std::string()> &problem, const std::string &title,
                            int seed, void (*lesson)())
    {
        SCOPED_TRACE(title + ", seed " + std::to_string(seed));
        CutOff worst;
        std::string worstProblem;
        lessonplay::ScreenReader reader;
        reader.problem = problem;
        reader.explanationPauses = 60;
        reader.finalShown = [&] {
            const CutOff now = cutOffNow();
            worst.panelEdgeInk = std::max(worst.panelEdgeInk, now.panelEdgeInk);
            worst.wiperRowsBelow = std::max(worst.wiperRowsBelow, now.wiperRowsBelow);
            return std::string();
        };
        const Explained e = explainItem(reader, title, seed, lesson);
        EXPECT_FALSE(e.problem.empty());
        EXPECT_EQ(worst.panelEdgeInk, 0) << e.problem;
        EXPECT_EQ(worst.wiperRowsBelow, 0) << e.problem;
    }
};

} // namespace itemexplanation
