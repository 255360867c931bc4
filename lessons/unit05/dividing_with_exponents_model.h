#pragma once

// The mathematics of "Dividing with Exponents": a fraction b^m over b^n with a base 2 to 15 and
// exponents 2 to 15 that never differ by exactly 1, to be simplified to b^r (r = m - n > 0), to 1
// (r = 0) or to 1 over b^|r| (r < 0). The wrong choices model adding, multiplying and subtracting
// the exponents twice; fillers are other powers of the base. Every value comes from the shared
// generator in a fixed order: kind, base and exponents, fillers, box order.

#include "engine/flow/random.h"

#include <array>
#include <string>

namespace dividing_with_exponents {

struct Problem {
    int kind = 0; // 1 the answer's exponent positive, 2 zero, 3 negative
    int b = 0, m = 0, n = 0;
    int r() const { return m - n; }
    // Choices 1 to 4 in lesson markup ("7^5^", "1/7^5^", "1", "7"); choice 1 is right.
    std::array<std::string, 5> choice{};
};

// The kind (one draw of Rand(1, 7)) and GenerateProblem's draws of b, m and n.
Problem generateProblem();
// MakeChoices: the right answer, the rule-based wrong answers and the fillers.
void makeChoices(Problem &p);
// The order of boxes 1 to 4 (box 5 always "None of the above"): box k shows choice order[k].
inline std::array<int, 6> boxOrder() { return ShuffledBoxOrder(4); }

// "b^m^" and "b^n^": the numerator and the denominator of the problem.
std::string numeratorMarkup(const Problem &p);
std::string denominatorMarkup(const Problem &p);
// The final answer in markup: "b^r^", "1/b^k^" or "1".
std::string answerMarkup(const Problem &p);

} // namespace dividing_with_exponents
