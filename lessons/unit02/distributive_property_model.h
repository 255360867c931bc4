#pragma once

// The mathematics of "The Distributive Property": four identities c . (a +- b) = ca +- cb, one
// side factored and the other expanded, of which at most one is false (its right side has the
// opposite sign and a and b exchanged), and the fifth choice "All are correct.". Terms are whole
// numbers 2 to 9 or the letters d, e, f, x, y, z; the three terms of a choice differ.

#include <array>
#include <string>

namespace distributive_property {

inline constexpr char Dot = '\xF8'; // the lesson font's multiplication dot, platform::chars::Dot
inline const std::string Letters = "defxyz";

// One term: a number 2 to 9, or (number 0) the letter at position `letter` (1 to 6) of Letters.
struct Term {
    int number = 0;
    int letter = 0;
    std::string text() const;
};

// One side: the terms taken in pattern order as A, B, C; form 0 writes C . (A op B), form 1
// writes the products of C with A and B; sign +1 "+", -1 "-".
std::string buildSide(const std::array<Term, 3> &terms, const std::string &pattern, int sign,
                      int form);

struct Problem {
    int rightChoice = 0;                 // 1 to 4 the false identity, 5 "All are correct."
    std::array<std::string, 6> choice{}; // choices 1 to 5
    std::array<int, 6> order{};          // order(k): the choice shown in box k; order(5) = 5
};

inline const std::string AllAreCorrect = "All are correct.";

// All the draws in their order: the right choice, per choice its sign, form and three terms,
// then the order of choices 1 to 4 in boxes A to D. A choice that would show an earlier one's
// identity, also with its sides or terms in another order, draws its sign, form and terms again.
Problem generateProblem();

} // namespace distributive_property
