#pragma once

// The mathematics of "Adding and Subtracting Polynomials": two polynomials P and Q in x of two to
// five terms each (one variable part is x squared y), added or Q subtracted from P, drawn from the
// shared random generator in a fixed order; the right answer merged term by term, three random
// wrong answers, and the simplification rules that remove zero terms and coefficients 1.
// Exponent digits are the lesson font's superscript codes (143 + d).

#include <array>
#include <functional>
#include <string>

namespace adding_subtracting_polynomials {

// Variable parts 1 to 6 ("", x, x squared, x squared y, x cubed, x to the fourth; a larger
// number ranks higher), the signs at 10 ("-") and 11 ("+").
std::string partText(int n);

struct Problem {
    int kind = 1;         // 1 addition, 0 subtraction
    int nP = 0, nQ = 0;   // term counts, 2 to 5, never equal
    // 1-5 coefficients of P, 6-10 of Q, 11-15 sign flags of P (1 plus, 0 minus), 16-20 of Q,
    // 21-25 variable-part numbers of P, 26-30 of Q; term j counts from the last term written.
    std::array<int, 31> termData{};
    std::string P, Q;     // as written, first term without "+"
    std::string prompt;   // "Add" or "Subtract"
    int c1 = 0, c2 = 0;   // constant terms of P and Q (0 when none)

    int &td(int i) { return termData[static_cast<std::size_t>(i)]; }
    int td(int i) const { return termData[static_cast<std::size_t>(i)]; }
    bool subtraction() const { return kind == 0; }
};

struct Choices {
    std::array<std::string, 5> text{}; // 1 to 4, each followed by two blanks
    std::string unsimplified;          // the merged right answer before SimplifyAnswer
};

// GenerateProblem, with its restarts.
Problem generateProblem();
// FlipSecondSigns: every sign flag of Q turned over.
void flipSecondSigns(Problem &p);
// The merge of P and Q (Q's flags as they stand): every term with its sign, like terms combined.
std::string mergedAnswer(const Problem &p);
// MakeChoices: the right answer (choice 1) and three wrong ones, simplified, no leading "+".
Choices makeChoices(Problem &p);

// One step of SimplifyAnswer on a text (1-based positions, as the explanation shows them).
struct Removal {
    enum Kind { ZeroTerm, CoefficientOne } kind;
    int position; // the "0" or the "1"
    int end;      // a zero term: the column of the sign that follows it (or just after its end)
};
// SimplifyAnswer: the text with two blanks appended and the removals made; each removal, with
// the text as it was before it, is handed to `step` when given.
std::string simplifyAnswer(
    const std::string &text,
    const std::function<void(const Removal &, const std::string &)> &step = {});

} // namespace adding_subtracting_polynomials
