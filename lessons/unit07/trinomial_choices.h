#pragma once

// What the two lessons on factoring ax^2 + bx + c share: a factorable trinomial made as the
// product of two binomials (p*x + m)(q*x + n), the rules that keep a, b and c free of common
// factors, the trinomial's text, and the answer choices: the right factorisation, the same with
// both constants' signs changed, and two random wrong factorisations with their sign-changed
// twins. Each lesson has its own problem generator on top of these; the wrong choices come from
// the generator with coefficients up to 9 in both lessons.
//
// Random values are drawn from the shared generator in a fixed order, so that a review, an
// explanation or a second try of the same seed sees the same trinomial and the same choices.

#include <array>
#include <string>

namespace trinomial_choices {

// (p*x + m)(q*x + n).
struct Binomials {
    int p = 0, m = 0, q = 0, n = 0;

    int a() const { return q * p; }
    int c() const { return n * m; }
    int outer() const { return p * n; }
    int inner() const { return q * m; }
    int b() const { return outer() + inner(); }
};

// p and q from 1 to range; then m and n from 1 to range, each made negative on a draw below
// 0.5, drawn again until the middle coefficient p*n + q*m is not 0.
Binomials drawBinomials(int range);

// The rules both generators apply: a = 1; c below -12; a and c, a and b, or c and b with a common
// factor.
bool rejected(const Binomials &f);

// The binomials in the order the lessons write them: when |q*m| > |p*n| the two trade places, so
// that afterwards |p*n| >= |q*m|.
void orderBinomials(Binomials &f);

// The trinomial as the lessons print it, the square as the raised-2 code: "6x" raised 2
// " + 5x + 1"; a middle coefficient of size 1 is left out ("6x" raised 2 " + x - 1").
std::string trinomialText(int a, int b, int c);

// orderBinomials, then the text of the product.
std::string buildTrinomialText(Binomials &f);

// A random trinomial for a wrong choice: coefficients 1 to 9, the shared rules, ordered.
Binomials generateOtherTrinomial();

// A factorisation as the answer boxes show it: the common factor g (written when not 1), then the
// first binomial (P, M) and the second (Q, N).
struct Slot {
    int g = 1, Q = 0, N = 0, P = 0, M = 0;
};

// (g1*g2, q / g2, n / g2, p / g1, m / g1), g1 and g2 the common factors of each binomial.
Slot slotOf(const Binomials &f);
// Both constants change sign: the factorisation of the trinomial with middle term -b.
Slot signChanged(Slot s);
// "(3x - 1)(2x + 1)": ordinary blanks around the signs, no digit for a coefficient of size 1.
std::string formatBinomialFactors(const Slot &s);
// Two factorisations stand for the same polynomial: the same common factor, the same product of
// x-coefficients, of constants, and the same middle coefficient.
bool samePolynomial(const Slot &s, const Slot &t);

struct Choices {
    std::array<std::string, 6> text{}; // choices 1 to 5; the boxes show 1 to 4
    int right = 1;                     // 1, or 5 for "None of the above"
};

// The choices for the problem's (ordered) binomials: 1 the right factorisation, 2 its constants'
// signs changed, 3 a random wrong one and 4 the same with its signs changed, 5 another random
// wrong one; a random choice is drawn again while it stands for the same polynomial as any choice
// made before it. Then one draw below 0.1 puts choice 5 in place of choice 1 and makes "None of
// the above" right.
Choices makeChoices(const Binomials &problem);

// The answer boxes' font size for these choices in boxes `columns` wide: 20 points, or the
// largest smaller size at which every text the boxes may show stands inside its box.
int answerFontSize(const Choices &c, double columns);

} // namespace trinomial_choices
