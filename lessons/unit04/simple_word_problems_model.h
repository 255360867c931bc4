#pragma once

// The mathematics of "Simple Word Problems": P1 is N times (or years) younger (or older) than
// P2; P2's age is A; what is P1's age? Eight kinds: the comparison word times the direction times
// the form of N (a letter, so the answer is an expression, or a whole number). Choices 1 to 4
// always stand for times younger, times older, years younger, years older; choice 5 holds the
// right answer's text, and one drawn entry may be replaced by a wrong answer, which makes
// "None of the above" right when it replaced the right one.

#include <array>
#include <string>

namespace simple_word_problems {

// The six first names, entries 1 to 6, each of four letters.
using NameTable = std::array<std::string, 7>;
NameTable fillPersonNames();

struct Problem {
    std::string p1, p2;       // two different names
    int k = 0;                // the kind, 0 to 7
    std::string comparison;   // "times" or "years"
    std::string direction;    // "younger" or "older"
    std::string n;            // N as text: a letter or a whole number 2 to 9
    int number = 0;           // N as a number (kinds 4 to 7)
    double a = 0;             // P2's age
    std::string text;         // the two lines, joined by code 13
    int firstLineWidth = 0;   // |S1|: characters of the first line, its leading blank included
    std::string p2Age;        // P2 & "'s age"
    std::string isA;          // "is " & A
    std::array<std::string, 6> choice{};
    int correct = 0;          // 1 to 4, or 5 for "None of the above"
    std::string aText() const;
};

// GenerateProblem, choices included: the same draws in the example and the problem part.
Problem generateProblem(const NameTable &names);

} // namespace simple_word_problems
