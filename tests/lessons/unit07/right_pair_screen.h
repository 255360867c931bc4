#pragma once

// The concept screen that factors x² + 5x + 6 by trying the pairs of factors of 6, shown by
// "Trinomials of the Form x²+bx+c" and again by unit 12's "Solving Quadratic Equations": it
// writes the four sums one at a time, each after its own CONTINUE, then shows the label "The
// Right Pair" and its arrow together.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/lesson_play.h"

#include <string>
#include <vector>

namespace rightpair {

template <typename Base> class RightPairScreenTest : public Base {
protected:
    // Plays the concept screens of lesson `lesson` of unit `unit` to the first example (Return to
    // Menu there), checking screen `screen` at each of its pauses: the sums written on the four
    // rows from `firstRow`, then the label with its caption. Returns what the first example
    // says.
    std::string playRightPairScreen(int unit, int lesson, void (*main)(), int screen,
                                    double firstRow, int most)
    {
        std::vector<int> sums;
        std::vector<bool> label;
        std::string caption;
        this->continueThrough(
            [] { return lessonplay::atPause() && gScreenType == 9; },
            [] { return gScreenType != 9; }, most, "continue the concept screens", [&] {
                if (gScreenNum != screen)
                    return;
                int n = 0;
                double row = firstRow;
                for (int i = 0; i < 4; ++i, row += 1)
                    n += unit05play::panelMarkup(row, row, 12, 24).rfind("Sum =", 0) == 0;
                sums.push_back(n);
                label.push_back(frmPR().picNotes(1).visible());
                if (frmPR().picNotes(1).visible())
                    caption = frmPR().lblNotes(1).caption();
            });
        std::string heading;
        this->student.when([] { return lessonplay::atPause() && gScreenType == 4; },
                           [&, this] {
                               heading = lessonplay::panelText();
                               this->clickButton(3);
                           },
                           "Return to Menu from the first example");
        this->playRun(unit, lesson, main);
        const std::vector<int> expectedSums = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4};
        EXPECT_EQ(sums, expectedSums);
        const std::vector<bool> expectedLabel = {false, false, false, false, false,
                                                 false, false, false, true, true};
        EXPECT_EQ(label, expectedLabel);
        EXPECT_EQ(caption, " The Right Pair ");
        return heading;
    }
};

} // namespace rightpair
