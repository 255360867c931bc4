#pragma once

// The answer layout the fraction lessons share: five boxes, three across from row 16.5 (columns
// 3, 16 and 29) and two under the first two, each 10 columns wide and 90 pixels high, so that a
// built-up fraction or a mixed number fits; the lesson writes its choices into boxes 1 to 4
// itself, and box 5 says "None of" / "the above" on two lines.

#include "engine/flow/lesson_script.h"

#include <array>
#include <functional>
#include <string>

// gChoiceCount 5, the layout, the boxes arranged (cleared, lettered, shown).
void PrepareFractionBoxes();
// Box i (1 to 4): the fraction num over den, built up in the middle of the box.
void WriteFractionChoice(int box, const std::string &num, const std::string &den);
// Box i (1 to 4): num over den as a proper fraction, a whole number or a mixed number.
void WriteMixedNumberChoice(int box, int num, int den);
// Box 5: "None of" and "the above" in bold Times New Roman.
void WriteNoneOfTheAbove();

// A built-up fraction num over den whose bar is on row `row` from column col, then sign on the
// same row a column after it; col moves on past the sign and a space.
void PrintFractionTerm(double row, double &col, int num, int den, const std::string &sign);

class FractionBoxLesson : public LessonScript {
protected:
    // The boxes prepared, box i (1 to 4) showing choice order[i] as write(i, order[i]) writes it,
    // box 5 "None of the above" standing for choice order[5]; then the wait for the answer, its
    // messages from row `row`, choice `right` being right.
    void AskInFractionBoxes(const std::array<int, 6> &order, int right, double row,
                            const std::function<void(int box, std::size_t choice)> &write);
};
