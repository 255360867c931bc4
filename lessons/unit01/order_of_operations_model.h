#pragma once

// The mathematics of the lesson Order of Operations: random expressions of three or four terms
// joined by the four operations, with at most one parenthesised sum or difference and at most one
// exponent, built so that every intermediate result is a whole number; their display text; their
// evaluation by the order of operations; and the answer choices of a problem. Every random value
// comes from the shared generator in a fixed order, so that a seed always rebuilds the same
// problem.

#include "platform/array.h"
#include "platform/chars.h"

#include <array>
#include <string>

namespace order_of_operations {

// One term: a plain number, or a parenthesised sum or difference, with an exponent.
struct Term {
    int Num1 = 0;              // the plain number, or the first number inside the parentheses
    int Num2 = 0;              // the second number inside the parentheses; 0 marks a plain term
    std::string InnerOp = " "; // "+" or "-" inside the parentheses, a blank for a plain term
    int Power = 1;             // 1 means no exponent
    int Value = 0;             // the value before the exponent; evaluation overwrites it
};

// The operator characters as the lesson font draws them.
inline const std::string &kTimesSign = platform::chars::Times;
inline const std::string &kDivisionSign = platform::chars::Division;

// Terms 1 to count and the operators between them (ops(k) follows term k).
struct Expression {
    platform::Array<Term> terms{1, 10, "terms"};
    platform::Array<std::string> ops{1, 10, "ops"};
    int count = 0;
};

struct Problem {
    Expression expression;  // as generated; the explanation collapses a copy of it
    int powersAllowed = 0;  // -1 when one term may carry an exponent
    std::array<std::string, 6> choice{}; // choices 1 to 5
    int rightChoice = 0;                 // 1, or 5 when "None of the above" is right
};

// A new expression (draws from the shared generator).
Problem generateProblem();

// The expression as the lesson prints it, " = ?" at the end; an exponent is one raised-digit
// character (codes 143 to 152).
std::string expressionText(const Expression &e);
// Removes term n (n >= 2) and the operator before it.
void removeTerm(Expression &e, int n);
// The value of the expression by the order of operations, as text.
std::string evaluate(Expression e);

// The five answer texts and the right choice: choice 1 the right value, choices 2 to 4 wrong
// values near it; about one problem in five has "None of the above" (choice 5) right, and then
// choice 1 is another wrong value. No shown choice repeats another or shows the right value
// unless it is the right choice.
void makeChoices(Problem &p);

} // namespace order_of_operations
