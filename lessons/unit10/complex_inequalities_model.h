#pragma once

// The mathematics of "Complex Inequalities": an interval of the number line between two whole
// numbers (the left from -6 to 5, the right from one more than the left to 7), each end closed or
// open, and the double inequality that describes it; the five answer texts (the right one, the
// three with one or both signs turned, the right signs with the numbers exchanged) and "None of
// the above" for one problem in five, when a near miss takes the right answer's box. Draws in a
// fixed order, so that a retry, a review, an explanation and a test item of the same seed show the
// same interval.

#include <array>
#include <string>

namespace complex_inequalities {

struct Problem {
    // The ends, each stored as its whole number, plus 0.1 when the end is open.
    float leftEnd = 0;
    float rightEnd = 0;
    // Per end its less-than sign then its greater-than sign: <= and >= (the lesson font's codes)
    // for a closed end, "<>" for an open one.
    std::string leftPair, rightPair;

    // Filled by makeChoices.
    std::array<std::string, 6> choice{};
    int rightChoice = 0; // 1, or 5 when "None of the above" is right

    int left() const;  // the whole part of leftEnd
    int right() const; // the whole part of rightEnd
    bool leftClosed() const;
    bool rightClosed() const;
};

// The four draws of the interval: the left end, the right end, then open or closed for each.
Problem generateProblem();

// The five texts, then one draw: below 0.2 "None of the above" is right and choice 1 is replaced
// by the right double inequality with one end's sign turned between closed and open (the left end
// below 0.1, else the right end), so that no box holds the interval and no two boxes hold one set.
void makeChoices(Problem &p);

// The sign of an end in the explanation's inequalities, which use less-than signs only: <= when
// the end is closed, < when it is open.
std::string leftSign(const Problem &p);
std::string rightSign(const Problem &p);
// "x <= 4", "-3 < x", "-3 < x AND x <= 4" and "-3 < x <= 4", as the explanation writes them.
std::string rightRay(const Problem &p);
std::string leftRay(const Problem &p);
std::string joined(const Problem &p);
std::string doubleInequality(const Problem &p);

// Where the explanation splits the graph: the left end as stored plus half the distance between
// the ends.
double midPoint(const Problem &p);

} // namespace complex_inequalities
