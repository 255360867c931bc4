#pragma once

// Long multiplication worked by hand on the lesson panel, as Multiplying Decimal Numbers shows it
// (its own arrows, messages, carries and column spacing; the work line, the partial products and
// their addition are the whole-number block's, lessons/wholenumbers/long_multiplication.h): each digit of the
// second number times each digit of the first on a work line (row 17), the two partial products
// written under the rule (rows 13 and 14) with their carries kept above the first number (row 9),
// then moved down and added column by column into row 18. Digits stand in every second column (ones in column 20,
// tens 18, ...), so that a decimal point can later take the free column left of a digit.
//
// The caller has written the first number on row 10 and the second on row 11 (last digits in
// column 20), the rule on row 12, and a copy of the problem at the right; it supplies its pause
// and the wiper box's sentences. Nothing here draws at random.

#include <functional>
#include <string>

namespace decimal_long_multiplication {

struct Steps {
    std::function<void()> pause;                   // the lesson's Pause
    std::function<void(const std::string &)> say;  // wipe the wiper box and write a sentence
};

// The multiplication of digits1 (three digits) by digits2 (two digits), from the first arrow
// over the ones digit to the sum in row 18 and the pause after it.
void WorkMultiplication(const std::string &digits1, const std::string &digits2, const Steps &steps);

} // namespace decimal_long_multiplication
