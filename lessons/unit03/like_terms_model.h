#pragma once

// The mathematics of "Like Terms": an expression of three to seven terms over three letters
// (variable parts a, b, c, ab, ac, bc or none), its sets of like terms, and the problem's three
// statements about it with the five answer choices, drawn from the shared random generator in a
// fixed order, so that a retry, a review, an explanation and a test item of the same seed see the
// same expression. No drawing here: the script shows what these functions give.

#include <array>
#include <string>
#include <vector>

namespace like_terms {

// The six combinations of true statements, by truth code 1 to 6 (bit 1 statement I, bit 2
// statement II, bit 4 statement III); element 0 is unused.
extern const std::array<std::string, 7> ChoiceText;

// The letters the variable parts are made of (e, i, l and o look too much like digits).
inline constexpr const char *LetterPool = "abcdfghjkmnpqrstuvwxyz";

// One bracket of the worked example: term `to` joins the set that term `from` starts; `level` is
// the number of sets completed before that set (its brackets run along row level + 5.5).
struct Link {
    int from = 0, to = 0, level = 0;
};

// A set of like terms: its first term and the part index they share (7: constants).
struct LikeSet {
    int first = 0;
    int part = 0;
};

struct Problem {
    char a = 0, b = 0, c = 0;         // three different letters of the pool
    std::array<std::string, 8> part{}; // P(1) to P(7): a, b, c, ab, ac, bc and "" (a constant)
    int n = 0;                         // number of terms, 3 to 7
    std::array<int, 8> v{};            // part index of term k, 1 to 7
    std::array<int, 8> coef{};         // coefficient of term k, 1 to 99
    std::array<char, 8> sign{};        // '+' or '-' as drawn (the first term's is not shown)
    std::array<int, 8> width{};        // characters of the coefficient as shown (0 when omitted)
    std::string expression;            // at most 30 characters
    int col = 0;                       // the expression's character p stands in column col + p
    std::array<int, 8> middle{};       // column under the middle of term k

    // The sets of like terms and the brackets of the worked example.
    std::vector<LikeSet> sets;
    std::vector<Link> links;

    // Problem part only.
    std::array<std::string, 4> statement{}; // statements I to III
    int truth = 0;                          // truth code 0 to 7
    std::array<std::string, 6> choice{};    // boxes 1 to 5, in this order
    int right = 0;                          // the right box

    int setCount() const { return static_cast<int>(sets.size()); }
};

// RandomUpTo(n): a whole number from 1 to n, one draw.
int randomUpTo(int n);

// The draws of an example: the letters, then the terms until the expression fits in 30
// characters; the sets of like terms are found (no draws).
Problem generateProblem();

// The draws that follow in the problem part: the three statements, the wrong choices and the
// right box.
void makeStatementsAndChoices(Problem &p);

// The wiper-box messages of the worked example.
std::string setMessage(const Problem &p, const LikeSet &s);
std::string termCountMessage(const Problem &p);
std::string setCountMessage(const Problem &p);

} // namespace like_terms
