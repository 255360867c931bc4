#pragma once

// The blocks the three power lessons of unit 5 (power of a power, of a product, of a monomial)
// share: the bullet sentence of their notes, the copy of a part of the problem line (row 6) to a
// place further right, the slide of the notes up the panel, and the five choice boxes.

#include "engine/flow/lesson_kit.h"

#include <array>
#include <string>

namespace unit05 {

class PowerLessonScript : public LessonScript {
protected:
    // A sentence: the bullet, continuation lines from column 3, wrapped at column 38.
    void Say(const std::string &text) { WordWrapIndentNarrow(chars::Bullet + text, 3, 38); }
    // A copy of the part of row 6 at column, width columns wide, dips to row 7, moves distance
    // columns right and rises into row 6 again; the speed and the height of 1 are the caller's.
    void CopyRight(double column, double width, double distance);
    // The eight rows of notes from row slide three rows up (erase 1: nothing is left below them);
    // the height goes back to one row.
    void SlideNotesUp(double row, double erase);
    // Choices 1 to 5 (the first the right one) in five boxes, two columns with the fifth centred,
    // in the order of boxes; then the wait for the answer, the problem at row.
    void AskChoices(const std::array<std::string, 6> &choice, const std::array<int, 6> &boxes,
                    double row);
};

} // namespace unit05
