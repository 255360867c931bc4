#pragma once

// The mathematics of "The Number Line and Absolute Value": a number line whose labelled marks lie
// markStep apart, and five points on it, drawn from the shared random generator in a fixed
// order, so that a retry, a review and an explanation of the same seed see the same line. A
// problem asks either which of the letters A to E stands at a number (kind 1) or which number
// one lettered point stands for (kind 2).

#include <array>
#include <string>

namespace number_line_and_absolute_value {

struct Problem {
    int markStep = 0; // 2, 4, 6 or 8
    int kind = 0;     // 1 or 2
    // Elements 1 to 5 are used: the letter of point k marks value k.
    std::array<std::string, 6> letter{};
    std::array<int, 6> value{}; // whole numbers, never 0, at most 3 markStep in absolute value
    int askedPoint = 0;         // the place the value drawn for element 5 went to

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 5
    int rightChoice = 0;
    int answerMode = 0; // 3: five choices shuffled into the boxes; -3: A to E in order
};

// The draws of the lesson's generator in their order, including the arrangement of the values
// under the letters (five draws of the shared shuffle) and every repetition after two points
// would print their letters on top of each other.
Problem generateProblem();

// Where the letter of a value stands on the line, in sixths of markStep; two equal positions
// would overprint.
int letterPosition(int value, int markStep);

// The answer choices of a problem (no draws).
void makeChoices(Problem &p);

// The question under the line.
std::string question(const Problem &p);

} // namespace number_line_and_absolute_value
