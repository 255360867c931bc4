#pragma once

// The mathematics of "Simple Inequalities": a ray on the number line from a whole-number endpoint
// (-6 to 6), closed or open, pointing left or right, and the inequality that describes it. Three
// draws in a fixed order, so that a retry, a review, an explanation and a test item of the same
// seed show the same ray. No drawing here: the script draws what these functions give.

#include <array>
#include <string>

namespace simple_inequalities {

struct Problem {
    // The endpoint n, stored as n + 0.1 when n itself is not on the ray (an open circle).
    float endPoint = 0;
    // -8 when the ray points towards smaller numbers, 8 when towards larger ones.
    float arrowEnd = 8;

    // Filled by makeChoices: x <= n, x >= n, x < n, x > n in that fixed order (boxes A to D).
    std::array<std::string, 6> choice{};
    int rightChoice = 0;

    int n() const;           // the whole part of endPoint
    bool closed() const;     // n belongs to the ray
    bool toTheRight() const; // the ray points towards larger numbers
};

// The three draws: the endpoint, the direction, then open or closed.
Problem generateProblem();

// The four choices and the right one (no draws).
void makeChoices(Problem &p);

// The sign of the ray's inequality: <= or >= (the lesson font's codes) when closed, < or >
// when open.
std::string sign(const Problem &p);
// "x <= -3": the inequality of the ray.
std::string inequality(const Problem &p);

// The sentences of the worked example, in their order.
std::string directionSentence(const Problem &p);  // "... points to the left of -3."
std::string comparisonSentence(const Problem &p); // "... So the arrow covers points LESS THAN -3."
std::string includeQuestion(const Problem &p);    // "Does the arrow include -3?"
std::string includeAnswer(const Problem &p);      // "Yes, ..." or "No, ..."
std::string rangeSentence(const Problem &p);      // "The arrow's range includes -3 and all ..."

} // namespace simple_inequalities
