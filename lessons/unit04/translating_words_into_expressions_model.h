#pragma once

// The mathematics of "Translating Words Into Expressions": an English phrase of two operations on
// three capital letters (the outer operation's left operand is letter 1, the inner operation
// works on letters 2 and 3), and the algebraic expression it stands for. Five choices differ only
// in their two operations; the phrase is the English form of the right one. The phrase table
// holds, per operation, its algebraic template and its English templates: code 191 marks the
// left operand, "#" the right one, and an English template starts with its operation's digit.

#include <array>
#include <string>

namespace translating_words {

// Code 191: where a template's left operand goes.
inline const std::string LeftMark = "\xBF";

// Entries 1 to 23 of the phrase table (entry 0 unused).
using PhraseTable = std::array<std::string, 24>;
PhraseTable fillPhraseTable();

// One operation of a phrase: its code (1 add, 2 subtract, 3 multiply, 4 divide), its English
// piece (operation digit in front) and its algebraic piece.
struct Step {
    int operation = 0;
    std::string english;
    std::string algebraic;
};

struct Problem {
    std::array<int, 6> letterValue{}; // the Shuffle's draws 1 to 25 (15 becomes 26 once used)
    std::array<Step, 3> step{};       // 1 the outer operation, 2 the inner one (last drawn)
    std::array<Step, 3> saved{};      // the first-drawn pair, for the explanation
    int choiceTotal = 0;              // 5 in problems and explanations, 1 in examples
    int correct = 1;                  // 1, or 5 when "None of the above" is right
    std::array<std::string, 6> algebraic{}; // the choices 1 to 5
    std::array<std::string, 6> english{};   // their phrases, as sentence starts
    std::string phrase;                     // the problem: english[correct]
};

// True when the inner expression needs brackets under the outer operation.
bool needsBrackets(int outer, int inner);

// GenerateProblem for a screen type (which decides how many choices are built): the letters,
// the steps, the choices and the right one, attempts repeated until one passes.
Problem generateProblem(const PhraseTable &table, int screenType);

// A piece as the explanation shows it: the operation digit of an English piece dropped, "#" as
// "...", a blank before "#" and the character after it dropped too.
std::string elidePiece(const std::string &piece);

} // namespace translating_words
