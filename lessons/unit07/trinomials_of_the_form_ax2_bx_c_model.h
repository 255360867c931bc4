#pragma once

// The mathematics of "Trinomials of the Form ax^2+bx+c": a factorable trinomial with a leading
// coefficient other than 1, made from two binomials with coefficients 1 to 9, with the factor
// pairs of a and the signed factor pairs of c that the worked example lists, the trial factors it
// tries until the middle term matches, and the answer choices (shared with the grouping lesson).

#include "lessons/unit07/trinomial_choices.h"

#include <string>
#include <utility>
#include <vector>

namespace trinomials_of_the_form_ax2_bx_c {

using Pair = std::pair<int, int>;

struct Problem {
    trinomial_choices::Binomials f; // the factors, in the order the lesson writes them
    int a = 0, b = 0, c = 0;        // the trinomial ax^2 + bx + c
    int outer = 0, inner = 0;       // p*n and q*m as drawn (their sum is b)
    std::vector<Pair> factorsOfA;   // first above second, first factors descending
    std::vector<Pair> factorsOfC;   // signed: (i, c / i) then (-i, -c / i), i descending
    std::string text;               // the trinomial, the square as the raised-2 code

    // Filled by makeChoices.
    trinomial_choices::Choices choices;
};

// The factor pairs of a and of c as the example lists them.
std::vector<Pair> factorPairsOfA(int a);
std::vector<Pair> factorPairsOfC(int c);

// The draws of a problem (both the example and the problem part).
Problem generateProblem();
// The draws of the choices, after generateProblem.
void makeChoices(Problem &p);

// One trial of the worked example: (A1*x + C1)(A2*x + C2), whose outer and inner products are
// A1*C2 and A2*C1.
struct Trial {
    int A1 = 0, A2 = 0, C1 = 0, C2 = 0;
    int O() const { return A1 * C2; }
    int I() const { return A2 * C1; }
};

// The trials in the example's order (each pair of a with every pair of c in turn), up to and
// including the first whose products are the problem's outer and inner products.
std::vector<Trial> trials(const Problem &p);

// A pair as the example's lists write it: each number right-aligned in three columns.
std::string pairText(const Pair &pr);
// "(3x + 1)(2x - 1)" of a trial, with the hard blank after each sign.
std::string trialFactorsText(const Trial &t);
// "3x - 2x = x" of a trial.
std::string trialMiddleText(const Trial &t);

} // namespace trinomials_of_the_form_ax2_bx_c
