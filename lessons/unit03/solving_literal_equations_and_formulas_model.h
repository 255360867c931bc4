#pragma once

// The mathematics of "Solving Literal Equations and Formulas": a literal equation in one of three
// forms, to be solved for its first letter L1,
//   form 1: L1 + a·L2 = L3            (L3 a letter, a two-letter product or the number b)
//   form 2: a·L1 + L2 = b·L1 + L3
//   form 3: (a·L1)/b = L2 + d         (a/b in lowest terms, neither part 1)
// with its four choices (the right one is always choice 1) and the order of boxes A to D. The
// draws come from the shared random generator in a fixed order, so that a retry, a review, an
// explanation and a test item of the same seed see the same equation and the same boxes.

#include <array>
#include <string>

namespace solving_literal_equations {

// The letters the equations use: no g, i, l, o, s or z.
inline constexpr const char *kLetters = "abcdefhjkmnpqrtuvwxy";

struct Problem {
    int form = 0;                      // 1, 2 or 3
    std::string l1, l2, l3, l4;        // l1 is solved for; form 1's l3 may be "hm" or "-7"
    int a = 0, b = 0, d = 0;           // -9 to 9; d in form 3 only

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4 as the boxes spell them
    std::array<int, 6> order{};          // order[1..4]: the choice in box A to D
    int rightChoice = 1;
};

// Every draw of one problem: the form, then its letters and numbers (with their redraws).
Problem generateProblem();
// The four choice texts, then the shuffle of boxes A to D (four draws).
void makeChoices(Problem &p);

// The prompt and the equation as ShowProblem prints them (the equation without its two leading
// blanks): "Solve for p:" and "p + 3k = hm"; form 3's equation is its right side " = k + 5"
// after the fraction of fractionNumerator over fractionDenominator.
std::string prompt(const Problem &p);
std::string equationText(const Problem &p);
std::string fractionNumerator(const Problem &p);   // form 3: "3x"
std::string fractionDenominator(const Problem &p); // form 3: "4"
// Form 1: the equation solved for L1, "p = hm - 3k" (choice 1).
std::string form1Solution(const Problem &p);
// Form 2: the position of "=" in equationText, counted from 1.
int equalsPosition(const Problem &p);

} // namespace solving_literal_equations
