#pragma once

// The mathematics of "Adding Two Numbers": two whole numbers from 2 to 40 and their sum, with the
// four answer choices (the sum and three numbers near it), drawn from the shared random generator
// in a fixed order, so that a retry, a review, an explanation and a test item of the same seed
// see the same numbers. No drawing here: the script shows what these functions give.

#include <array>
#include <string>

namespace template_lesson {

struct Problem {
    int a = 0; // the first number, 2 to 40
    int b = 0; // the second number, 2 to 40

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4; the boxes add "None of the above"
    int rightChoice = 0;                 // 1: the lesson shuffles the boxes

    int sum() const { return a + b; }
};

// The draws of a problem: a, then b.
Problem generateProblem();

// The choices: the sum, one more, one less, ten more (no draws).
void makeChoices(Problem &p);

// The question the problem screen asks: "What is 12 + 30?".
std::string question(const Problem &p);
// The lines of the worked explanation, in their order.
std::string countOnLine(const Problem &p); // "Start at 12 and count on 30."
std::string sumLine(const Problem &p);     // "12 + 30 = 42"

} // namespace template_lesson
