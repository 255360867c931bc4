#pragma once

// The mathematics of "Multiplying Binomials": a product (ax + b)(cx + d) of two binomials with
// coefficients from -9 to 9 other than 0, in one of the letters t to y and, in some problems,
// the next letter in the second terms, drawn from the shared random generator in a fixed order
// (ten draws); and the five answer choices around the product. The square is the lesson font's
// superscript two (code 145).

#include <array>
#include <string>

namespace multiplying_binomials {

struct Problem {
    int a = 0, b = 0, c = 0, d = 0;
    std::string letter;      // "t" to "y"
    std::string second;      // "" or the letter after it
    std::string first, last; // the binomial texts "(3x + 2)", "(-x - 5)"
    int T1 = 0, T2 = 0, T3 = 0, T4 = 0; // the columns of a, b, c, d on the problem line
};

struct Choices {
    std::array<std::string, 6> text{}; // 1 to 5
    int right = 1;                     // 1, or 5 for "None of the above"
};

Problem generateProblem();
// The product's text from its three coefficients: "3x" + square + " + 17x + 10".
std::string productText(const Problem &p, int p1, int p2, int p3);
// The draws after generateProblem: the changes of the middle term, the "None of the above" draw.
Choices makeChoices(const Problem &p);

} // namespace multiplying_binomials
