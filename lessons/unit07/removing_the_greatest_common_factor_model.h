#pragma once

// The mathematics of "Removing the Greatest Common Factor": a binomial c1 a^e1 +/- c2 a^e2 whose
// coefficients are products of one to four primes from 2, 3, 5 and 7, drawn from the shared
// random generator (eleven draws a try) with the lesson's restart; the prime factors of both
// coefficients and those they share; the factored texts of the answer choices. Exponent digits
// are the lesson font's superscript codes (143 + d).

#include <array>
#include <string>

namespace removing_the_greatest_common_factor {

struct Problem {
    // 1-5 the factor values 1, 2, 3, 5, 7; 6 c1, 7 c2, 8 their greatest common factor g;
    // 10 the number of prime factors of c1 and 11-14 those factors in ascending order; 20 and
    // 21-24 the same for c2; 25 the number of shared prime factors and 26-29 those factors.
    std::array<int, 31> num{};
    int exp1 = 1, exp2 = 2; // 1-5, and exp1 + 1 to 6
    int signCode = 43;      // '+' or '-'

    int &n(int i) { return num[static_cast<std::size_t>(i)]; }
    int n(int i) const { return num[static_cast<std::size_t>(i)]; }
    int c1() const { return n(6); }
    int c2() const { return n(7); }
    int g() const { return n(8); }
    int otherSign() const { return 88 - signCode; }
};

struct Choices {
    std::array<std::string, 6> text{}; // 1 to 5
    int right = 1;                     // 1, or 5 for "None of the above"
};

// One try of GenerateProblem: exactly eleven draws.
Problem generateOnce();
// The answer boxes' width in columns; a text stands in one when its cells end inside the box's
// edges (picAnswerTextFits), which leaves 14 columns of text after the margin and letter.
inline constexpr double AnswerBoxWidth = 18.5;
// True when every answer text of p fits its box.
bool answersFitTheirBoxes(const Problem &p);
// GenerateProblem as both parts call it: again while the coefficients share four primes and
// e1 is 5 (that common factor would not fit before the parentheses), or while an answer text
// would run out of its box (a few binomials with two four-digit coefficients).
Problem generateProblem();
// BuildFactoredText: outer coefficient (left out when 1), "a", outer exponent (left out when 1),
// "(", the first inner term, the operator, the second inner coefficient (left out when 1), "a",
// its exponent (left out when 1), ")".
std::string factoredText(int outer, int outerExp, int first, int secondExp, int second,
                         int signCode);
// The right answer's text.
std::string rightText(const Problem &p);
// The five texts and the "None of the above" draw (draw 12).
Choices makeChoices(const Problem &p);
// The binomial as the problem shows it: a leading blank when e1 is 1, then c1, a, e1 (only when
// above 1), the operator, c2, a, e2.
std::string problemText(const Problem &p);

} // namespace removing_the_greatest_common_factor
