#pragma once

// Long division worked on the lesson panel, shared by the whole-number lesson and any lesson
// that divides the same way: the divisor ends at column 18.7 of a row, the dividend's digits
// stand from column 20 under a bar, with a large ")" between them. Each step of the working is
// told in the wiper box (rows 20 to 24.5): the first partial dividend, each quotient digit over
// the last digit of its partial dividend, the product right-aligned under it with its bar and
// the remainder under that, the next digit sliding down beside the remainder.

#include <functional>
#include <string>

namespace long_division {

// The prompt on row 4 and the division on `row` (its bar 0.6 row higher, the ")" 0.35 higher).
void ShowDivision(double row, const std::string &prompt, const std::string &divisor,
                  const std::string &dividend);

// The first partial dividend: the shortest leading part of the dividend that the divisor goes
// into, and the longest part that it does not (one digit fewer). 12328 by 23: 123 and 12.
struct FirstPartial {
    long partial = 0;
    long tooSmall = 0;
};
FirstPartial firstPartial(long dividend, long divisor);

// The working of a division shown by ShowDivision(8, ...) that comes out even with no quotient
// digit 0, from the wiper box's first message to the yellow "Final Answer" label; `pause` is the
// lesson's wait for the student between steps (it may leave the working).
void Work(const std::string &divisor, const std::string &dividend,
          const std::function<void()> &pause);

} // namespace long_division
