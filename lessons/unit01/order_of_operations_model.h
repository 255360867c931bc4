#pragma once

// The mathematics of the lesson Order of Operations: random expressions of three or four terms
// joined by the four operations, with at most one parenthesised sum or difference and at most one
// exponent, built so that every intermediate result is a whole number; their display text; their
// evaluation by the order of operations; and the answer choices of a problem. Every random value
// comes from the shared generator in a fixed order, so that a seed always rebuilds the same
// problem.

#include "platform/array.h"

#include <string>

// One term: a plain number, or a parenthesised sum or difference, with an exponent.
struct TermRecord {
    int Num1 = 0;             // the plain number, or the first number inside the parentheses
    int Num2 = 0;             // the second number inside the parentheses; 0 marks a plain term
    std::string InnerOp = " "; // "+" or "-" inside the parentheses, a blank for a plain term
    int Power = 1;            // 1 means no exponent
    int Value = 0;            // the value before the exponent; evaluation overwrites it
};

// The operator characters as the lesson font draws them.
inline const std::string kTimesSign = "\x8D";    // 141
inline const std::string kDivisionSign = "\x86"; // 134

// The generated expression and the working copy that evaluation collapses term by term.
class OrderOfOperationsExpression {
public:
    OrderOfOperationsExpression();

    // A new expression into the generated arrays (draws from the shared generator).
    void GenerateProblem();
    // Term k of the generated expression, its exponent included.
    void PickTerm(int k);
    // The numbers (and parentheses) of term k.
    void PickOperation(int k);
    // The working expression as the lesson prints it, " = ?" at the end; an exponent is one
    // raised-digit character (codes 143 to 152).
    std::string ExpressionText() const;
    // The working arrays := the generated expression.
    void RestoreExpression();
    // Removes working term n (n >= 2) and the operator before it; the caller lowers WorkCount.
    void RemoveTerm(int n);
    // Evaluates the working expression silently; it is left collapsed to one term.
    std::string EvaluateExpression();

    platform::Array<TermRecord> GenTerms{1, 10, "GenTerms"};
    platform::Array<std::string> GenOps{1, 10, "GenOps"};
    int GenCount = 0;
    int GenPowersAllowed = 0;
    platform::Array<TermRecord> WorkTerms{1, 10, "WorkTerms"};
    platform::Array<std::string> WorkOps{1, 10, "WorkOps"};
    int WorkCount = 0;
    int ParenPlaced = 0;
    int PowerPlaced = 0;
    int PowerCandidate = 0;
    int timesCount = 0;

private:
    // The operator after term k; none after the last term, whatever the slot holds.
    std::string OpAfter(int k) const;
};

// The lesson's expression: module data, kept for the whole program run.
OrderOfOperationsExpression &OrderOfOperationsModule();

// The five answer texts and the right choice of a problem on the generated expression: choice 1
// the right value, choices 2 to 4 wrong values near it; about one problem in five has "None of the
// above" (choice 5) right, and then choice 1 is another wrong value. No shown choice repeats
// another or shows the right value unless it is the right choice.
void MakeOrderOfOperationsChoices(OrderOfOperationsExpression &expr,
                                  platform::Array<std::string> &choiceText, double &rightChoice);
