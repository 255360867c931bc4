#pragma once

// The mathematics of "Properties of Equations": a linear equation with a small whole-number
// solution and five equations made from it by adding a number to both sides or multiplying or
// dividing both sides by it; in the plain form every choice but one has its right constant
// spoiled (the student picks the equivalent one), in the negated form only one has (the student
// picks the one that is not equivalent). Drawn from the shared random generator in a fixed order,
// so that a retry, a review, an explanation and a test item of the same seed see the same
// equations in the same boxes. No drawing here: the script shows what these functions give.

#include <array>
#include <string>

namespace properties_of_equations {

// The walkthrough's phrases by operation code (1 add, 2 multiply, 3 divide, 4 subtract): the text
// before the amount and the text after it.
struct Phrase {
    const char *before;
    const char *after;
};
extern const std::array<Phrase, 5> OperationPhrase;

// The numbers of one equation a·v + B = C·v + D with a = C + E and D = E·w + B for the solution w.
struct Equation {
    long B = 0, C = 0, E = 0;
};

struct Problem {
    std::array<int, 6> k{};   // amounts k(1) to k(5): -3, -2, -1, 2, 3 in random order
    std::array<int, 6> s{};   // solutions s(1) to s(5): the same numbers in another order
    int b = 0, c = 0, e = 0, t = 0;
    std::array<int, 6> op{};  // 1 add, 2 multiply, 3 divide
    int m = 1;                // product of the divisors
    Equation given;           // B = m·b, C = m·c, E = m·e
    char letter = 'x';        // one of p to y
    std::array<int, 6> box{}; // box(i): the answer box of choice i

    // Filled by makeChoices.
    std::array<std::string, 6> boxText{}; // boxes 1 to 5
    int correctBox = 0;

    bool negated() const { return t < 0; }
    int solution() const { return s[1]; }
};

// The draws of the generator in their order.
Problem generateProblem();

// The text of the equation with numbers q and solution w ("x + 3 = -x + 7", "-x = - 6").
std::string equationText(char letter, const Equation &q, long w);
// The given equation.
std::string givenText(const Problem &p);

// The equation of choice i: the given transformed by the choice's operation.
Equation transformed(const Problem &p, int i);
// Whether choice i is spoiled (its right constant made with s(i) instead of s(1)).
bool spoiled(const Problem &p, int i);
// The text of choice i as the boxes show it; `walkthrough` keeps the true solution.
std::string choiceText(const Problem &p, int i, bool walkthrough = false);

// The box texts and the right box (no draws). On an example all five boxes hold equations;
// otherwise box 5 reads "None of the above" and the right answer lies in box 1 to 4.
void makeChoices(Problem &p, bool example);

// The choice i in box n (the first i with box(i) = n).
int choiceInBox(const Problem &p, int n);

// Which operation the walkthrough tells for choice i: an addition of a negative amount is a
// subtraction of its size. First the code (1 to 4), then the amount.
std::pair<int, int> toldOperation(const Problem &p, int i);

} // namespace properties_of_equations
