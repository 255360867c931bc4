#pragma once

// The mathematics of "Solving Inequalities": a x + b S c x + d with whole numbers (a and c from
// -9 to 9, b and d from -15 to 15, S one of >=, <=, <, >) and a letter from "rstxyz", drawn
// until the solution (d - b) / (a - c) is a whole number other than 0 (from the eighth
// generation of a problem on, a fraction is taken too); four solved forms and "None of the above"
// for one problem in five; the texts of the sides, the mixed numbers and the explanation's steps.
// Draws in a fixed order, so that a retry, a review, an explanation and a test item of the same
// seed show the same inequality.

#include <array>
#include <string>

namespace solving_inequalities {

struct Problem {
    std::string sign;         // >= or <= (the lesson font's codes 131 and 132), < or >
    std::string reversedSign; // the opposite sign
    std::string letter;       // the letter solved for
    // The inequality a x + b S c x + d, whole numbers (single precision, as the quotients are).
    float a = 0, b = 0, c = 0, d = 0;
    int genCount = -1; // generations in this drawing: 0 for the first

    // Filled by makeChoices: each choice is a value as NumStr writes it, then one sign.
    std::array<std::string, 6> choice{};
    std::string answerSign;
    int rightChoice = 0;              // 1, or 5 when "None of the above" is right
    std::array<int, 6> boxOrder{};    // the choice shown in boxes 1 to 5; box 5 always 5
    bool zeroChoice = false;          // one of choices 1 to 4 has the value 0
};

// One generation: the sign, the letter, then a, c, b, d and a draw for an empty right side,
// drawn again until the inequality is sound (see the lesson's notes in the model file).
void generateProblem(Problem &p);
// The choices, the box order and whether a box would show 0.
void makeChoices(Problem &p);
// A whole problem as every screen of the lesson draws it: generations with their choices while a
// box would show 0, continuing the random sequence.
Problem drawProblem();

// The number at the start of a choice (the value before its sign).
double choiceValue(const std::string &choice);

// A value as a whole part and a proper fraction: "2", "1", "3" for 7/3; a negative proper
// fraction keeps its minus sign in num ("-1", "3"); whole numbers give whole only, 0 nothing.
struct Mixed {
    std::string whole, num, den;
};
Mixed mixedParts(double v);

// How a choice's value is written in its box: |value| as numerator over denominator (1 for a
// whole number), and whether the minus sign goes in front.
struct BoxNumber {
    std::string num, den;
    bool negative = false;
};
BoxNumber boxNumber(double v);

// One side k x + m: its text ("3x + 5", "-x - 2 1/2", "7", "0"), the width of its letter term with
// its sign, and the width of its constant part less one.
struct Side {
    std::string text;
    int termLen = 0;
    int constLen = 0;
};
Side buildSide(float k, float m, const std::string &letter);

// The prompt: Solve for "x" in the inequality below:
std::string prompt(const Problem &p);
// The letter term k x as the explanation writes it: "3x", "x" for 1, "-x" for -1.
std::string term(float k, const std::string &letter);
// The reciprocal of a by which both sides are multiplied: "1/3", "-1/4", "-1" for -1.
std::string reciprocal(float a);
// A quotient as the explanation writes it: "-4", "2" Chr(255) "1/3", "-1/3".
std::string quotientText(double v);

} // namespace solving_inequalities
