#pragma once

// The answer layout the fraction lessons share: five boxes, three across from row 16.5 (columns
// 3, 16 and 29) and two under the first two, each 10 columns wide and 90 pixels high, so that a
// built-up fraction or a mixed number fits; the lesson writes its choices into boxes 1 to 4
// itself, and box 5 says "None of" / "the above" on two lines.

#include <array>
#include <string>

// gChoiceCount 5, the layout, the boxes arranged (cleared, lettered, shown).
void PrepareFractionBoxes();
// Box i (1 to 4): the fraction num over den, built up in the middle of the box.
void WriteFractionChoice(int box, const std::string &num, const std::string &den);
// Box 5: "None of" and "the above" in bold Times New Roman.
void WriteNoneOfTheAbove();
