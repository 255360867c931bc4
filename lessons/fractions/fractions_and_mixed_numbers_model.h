#pragma once

// The mathematics of "Fractions and Mixed Numbers": a pie of 3 to 7 equal slices with some eaten,
// a story of who ate them, and the choices (the fraction eaten, its reciprocal, the part not
// eaten and a random fraction, or, about one problem in ten, a decoy in place of the answer and
// "None of the above" right), drawn from the shared random generator in a fixed order so that a
// retry, an explanation and a test review of the same seed see the same pie.

#include <array>
#include <string>

namespace fractions_and_mixed_numbers {

// The story's words: slots 1 to 6 the names (1 to 3 boys, 4 to 6 girls), 7 to 9 the foods.
extern const std::array<std::string, 10> kStoryWords;

struct Problem {
    int pieces = 0; // the denominator: slices of the pie, 3 to 7
    int eaten = 0;  // the numerator: slices eaten, eaten/pieces in lowest terms and never 1/2
    int person = 0; // 1 to 6
    int food = 0;   // 1 to 3

    // Filled by makeChoices: choice k (1 to 4) as written in its box, numerator and denominator.
    std::array<std::string, 5> num{}, den{};
    int rightChoice = 0;          // 1, or 5 when no box shows the fraction eaten
    std::array<int, 6> boxOrder{}; // box i shows choice boxOrder[i]; boxOrder[5] = 5

    std::string name() const { return kStoryWords[std::size_t(person)]; }
    std::string foodName() const { return kStoryWords[std::size_t(6 + food)]; }
    std::string pronoun() const { return person > 3 ? "she" : "he"; }
};

// The draws of a problem: pieces, eaten (drawn again while the fraction is 1/2 or reducible),
// person, food.
Problem generateProblem();

// The choices, drawn again as a whole while two of them are equal in value or, with "None of the
// above" right, one of them equals the fraction eaten.
void makeChoices(Problem &p);

// The four lines of the story beside the pie.
std::array<std::string, 4> storyLines(const Problem &p);

} // namespace fractions_and_mixed_numbers
