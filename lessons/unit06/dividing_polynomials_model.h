#pragma once

// The mathematics of "Dividing Polynomials": a binomial in two letters divided by a monomial,
// drawn from the shared random generator with the lesson's restarts; the quotient as a plain sum
// of two terms or with its greatest common factor taken out; and the five answer texts (the right
// one and four with one quotient exponent raised). Exponent digits are the lesson font's
// superscript codes (143 + d).

#include <array>
#include <string>

namespace dividing_polynomials {

struct Problem {
    // 1-3 the first numerator term (coefficient, exponent of var1, exponent of var2), 4-6 the
    // second, 7-9 the divisor, 10 the sign between the terms (+1 or -1), 13-15 and 16-18 the
    // quotient terms, 20-22 the common factor of the factored quotient.
    std::array<int, 31> num{};
    std::string var1, var2;

    int &n(int i) { return num[static_cast<std::size_t>(i)]; }
    int n(int i) const { return num[static_cast<std::size_t>(i)]; }
    std::string sign() const { return n(10) > 0 ? "+" : "-"; }
};

struct Choices {
    std::array<std::string, 6> text{}; // 1 to 5
    int right = 1;                     // 1, or 5 for "None of the above"
};

Problem generateProblem();
// MakeTermText: the term whose coefficient is at index i.
std::string termText(const Problem &p, int i);
// ComputeQuotients: 13-18 from the numerator and the divisor.
void computeQuotients(Problem &p);
// The quotient as a plain sum of its two terms.
std::string plainAnswer(const Problem &p);
// FactorAnswer: the common factor taken out (13-22 changed).
std::string factoredAnswer(Problem &p);
// MakeChoices: the answers factored (practice) or plain (tests); one draw.
Choices makeChoices(Problem p, bool factored);

} // namespace dividing_polynomials
