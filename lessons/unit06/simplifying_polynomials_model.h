#pragma once

// The mathematics of "Simplifying Polynomials": a polynomial of six terms in x and y whose terms 4
// to 6 repeat the variable parts of terms 1 to 3 (in most items one of them replaced by a fourth
// part), drawn from the shared random generator in a fixed order, and the five answer choices
// built from the like pairs. Exponent digits are the lesson font's superscript codes (143 + d).

#include <array>
#include <string>

namespace simplifying_polynomials {

// The nine variable parts a term may have, elements 1 to 9 ("" stands for a constant term).
const std::array<std::string, 10> &variablePartTable();
// Table entry n with its exponent digits turned into superscript codes.
std::string makeVariablePart(int n);

struct Term {
    int coefficient = 0;      // -9 to -1 or 1 to 9
    std::string variablePart; // superscript codes for the exponents
    std::string text;         // as shown: "  3x", " -x", "+ 4", "- y" and a raised 2
};

struct Problem {
    std::array<Term, 7> term{}; // 1 to 6
    // The partner of a term of 1 to 3 among 4 to 6 (same variable part), 0 when it has none.
    int partner(int i) const;
    // The term of 1 to 3 that term k of 4 to 6 pairs with, 0 when it is lone.
    int partnerOf(int k) const;
};

struct Choices {
    std::array<std::string, 6> text{}; // 1 to 5
    int right = 1;                     // 1, or 5 when "None of the above" is right
};

// GenerateProblem: the draws of the variable parts, the coefficients, then the term texts.
Problem generateProblem();
// MakeChoices: draws after generateProblem (the random coefficients of choice 5, the changes of
// equal choices, the "None of the above" draw).
Choices makeChoices(const Problem &p);
// The columns on the problem row at which the six terms start (1 to 6).
std::array<int, 7> termColumns(const Problem &p);

} // namespace simplifying_polynomials
