#pragma once

// The mathematics of "Using Grouping to Factor Trinomials": a factorable trinomial made from two
// binomials with coefficients 1 to 5 and a middle coefficient other than +/-1, the signed pairs
// m, n with m*n = a*c that the worked example lists, the pair whose sum is b, and the answer
// choices (shared with the trial-factor lesson).

#include "lessons/unit07/trinomial_choices.h"

#include <string>
#include <utility>
#include <vector>

namespace using_grouping_to_factor_trinomials {

using Pair = std::pair<int, int>;

struct Problem {
    trinomial_choices::Binomials f; // the factors, the one with p*n first
    int a = 0, b = 0, c = 0;        // the trinomial ax^2 + bx + c
    std::vector<Pair> pairsOfAC;    // signed pairs of a*c, the larger size first
    std::string text;               // the trinomial, the square as the raised-2 code

    // Filled by makeChoices.
    trinomial_choices::Choices choices;

    int ac() const { return a * c; }
};

// (i, ac / i) then (-i, -ac / i) for every divisor i of |ac| with i >= |ac / i|, i descending.
std::vector<Pair> pairsOf(int ac);

// The draws of a problem (both the example and the problem part).
Problem generateProblem();
// The draws of the choices, after generateProblem.
void makeChoices(Problem &p);

// The place (from 0) in pairsOfAC of the first pair whose sum is b.
std::size_t matchingPair(const Problem &p);

// A pair as the example lists it: "  6 and  -1", each number right-aligned in three columns.
std::string pairText(const Pair &pr);

} // namespace using_grouping_to_factor_trinomials
