#pragma once

// The mathematics of "Simplifying Radical Expressions": the square root of a fraction of
// monomials, (c^2 m a^i b^k) / (s q^2 a^j b^l) with c, m, s, q made of the primes 2, 3, 5, 7, its
// simplified form with a rational denominator (a whole coefficient and powers of a and b before
// one radical, over a whole number and powers of a and b; a and b taken as positive), the five
// answer choices, and the forms of the worked derivation (the radicals reduced, the common terms
// cancelled, the denominator rationalised). The values are kept in the slots N(0) to N(30) the
// lesson numbers them by. Everything is drawn from the shared random generator in a fixed order.
// No drawing here.

#include <array>
#include <string>

namespace simplifying_radical_expressions {

// One text of a form: the lesson font's characters, the radical sign (character 133) before the
// radicand, which runs to the end of the text, and raised digits (143 + d) after a letter.
using Text = std::string;

// A form of the derivation or an answer: its numerator and denominator texts (the denominator
// may be empty: no fraction bar).
struct Form {
    Text num, den;
    bool operator==(const Form &) const = default;
};

struct Problem {
    std::array<double, 31> N{}; // N(1)..N(5) the factor table, the rest as the lesson uses them
    double &operator()(int k) { return N[static_cast<std::size_t>(k)]; }
    double operator()(int k) const { return N[static_cast<std::size_t>(k)]; }

    // Filled by makeChoices.
    std::array<Form, 6> choice{}; // 1 the right answer, 2 to 5 the wrong ones
    std::array<int, 6> order{};   // order[k]: the choice in box k (box 5 stands for order[5])
};

// The draws of a problem (also all that an example or explanation draws).
Problem generateProblem();
// N(25) to N(29), the answer's coefficient, exponents of a and b, radicand and denominator.
void computeAnswer(Problem &p);
// The five choices from the answer and the order of the boxes (the last draws of a problem).
void makeChoices(Problem &p);

// The main line and the denominator line of an answer.
Form buildChoice(double coefficient, double expA, double expB, double radicand, double denominator);
// The answer of the problem (N(25) to N(29) computed).
Form answerForm(const Problem &p);

// The problem's numerator and denominator texts and the column where the fraction starts.
Form problemStrings(const Problem &p);
int problemColumn(const Problem &p);

// The length of a text as the lesson prints it (each character one column).
int textWidth(const Text &t);
// The longer of a form's two texts.
int formWidth(const Form &f);
// The answer-box column a choice starts in: 5.5, or one column further left for the rare choice
// of 12 columns, which would otherwise run past the box's right edge.
double choiceColumn(const Form &f);
// A text marked for the radical printers: the sign becomes a backquote and a closing backquote
// ends it; raised digits become "^" runs.
std::string marked(const Text &t);

// ---- the worked derivation ----------------------------------------------------------------

// Stage 1: the square factors out of both radicals.
Form reducedForm(const Problem &p);
// Whether stage 1 has anything to take out.
bool somethingToReduce(const Problem &p);
// Stage 2: whether common terms are cancelled, and the cancelled form (radical parts of `reduced`
// kept).
bool cancels(const Problem &p);
Form cancelledForm(const Problem &p, const Form &reduced);
// Stage 3: the radical that rationalises, and the rationalised form.
Text multiplier(const Problem &p);
Form rationalisedForm(const Problem &p);

} // namespace simplifying_radical_expressions
