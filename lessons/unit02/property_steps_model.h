#pragma once

// The mathematics shared by "Properties of Addition" and "Properties of Multiplication": an
// equation between two expressions of three one-digit numbers, the right side made from the left
// by one or two property steps, and the names of the steps the student chooses from. Both lessons
// use the same pair table, rewriting and generator; an Operation says what differs (the sign
// between the numbers, the identity element and the identity property's name).
//
// Expressions are 11 characters, one per text column, so that the rewriting cuts them by position
// and the step animations move single cells: a + (b + c) grouped right, (a + b) + c grouped left.

#include <array>
#include <string>

namespace property_steps {

// Step codes: their positions in "ACPIN".
enum StepCode {
    Regroup = 1,    // A: the parentheses move to the other pair of neighbours
    SwapInside = 2, // C: the two numbers inside the parentheses change places
    SwapGroup = 3,  // P: the single number and the group change places
    DropIdentity = 4, // I: the identity element outside the parentheses goes
    NoStep = 5,     // N: no second step
};

struct Operation {
    std::string sign;         // "+", or the multiplication dot (platform::chars::Dot)
    int identity = 0;         // 0 for addition, 1 for multiplication
    std::string identityName; // "Additive Identity", "Multip. Identity"
};

const Operation &addition();
const Operation &multiplication();

// The ten step pairs, entries 1 to 10 ("AN" ... "CA"); entry 0 is unused.
const std::array<std::string, 11> &pairCodes();
// Entry n (1 to 10) as its two step codes.
std::pair<int, int> decodePair(int n);
// "Associative", "Commutative" (C and P alike), the identity's name; "None" for N.
std::string stepName(int code, const Operation &op);
// The answer a pair gives: "first then second", one name when both are the same, the first
// alone when the second is N.
std::string answerText(int first, int second, const Operation &op);

// The 11-character expression of a, b, c, grouped left or right.
std::string expressionText(int a, int b, int c, bool groupedLeft, const Operation &op);
// True when s is grouped left: its first character is "(".
bool groupedLeft(const std::string &s);
// s rewritten by one step (cut and joined by character position).
std::string applyStep(const std::string &s, int code, const Operation &op);

struct Problem {
    int a = 0, b = 0, c = 0;
    bool left = false;              // grouped left: (a + b) + c
    std::array<int, 11> p{};        // p(1) the right pair, p(2) to p(5) the wrong ones, reserve after
    int first = 0, second = 0;      // the right pair's step codes
    std::string expression;         // the left side
    std::string afterFirst;         // the left side after the first step (may keep leading blanks)
    std::string rightSide;          // after both steps (may keep leading blanks)
    std::array<std::string, 6> choice{}; // choice 1 the right text until "None of the above" is drawn
    int rightChoice = 1;            // 1, or 5 when "None of the above" is right

    // The equation as printed: the left side, " = ", the right side without leading blanks.
    std::string equation() const;
};

// The draws of the generator in their order (three numbers, the grouping, the order of the ten
// pairs) and choice 1. Fourteen draws.
Problem generateProblem(const Operation &op);
// Choices 2 to 5 from the pairs p(2) to p(5), skipping a text already taken; no draws.
void makeChoices(Problem &pr, const Operation &op);
// The last draw of a practice or test problem: one time in five "None of the above" is right,
// and choice 1 then shows choice 5's wrong text.
void drawNoneOfTheAbove(Problem &pr);

} // namespace property_steps
