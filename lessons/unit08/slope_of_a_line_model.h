#pragma once

// The mathematics of "The Slope of a Line": two points of the integer grid, asked either as a
// graph question (what is the slope of the line through them?) or as a missing-coordinate
// question (one coordinate written "a", the slope given: what is a?), with the four shown answer
// choices and "None of the above". Everything is drawn from the shared random generator in a
// fixed order, so a retry, a review, an explanation and a test item of one seed see the same
// problem. No drawing here: the script shows what these functions give.

#include <array>
#include <string>
#include <vector>

namespace slope_of_a_line {

enum Kind { GraphQuestion = 0, MissingCoordinate = 2 };

struct Problem {
    int kind = GraphQuestion;
    std::array<int, 5> coord{};             // 1..4: x1, y1, x2, y2
    std::array<std::string, 5> coordText{}; // their texts; the hidden one is "a"
    int hiddenCoord = 0;                    // 1..4 in a missing-coordinate question
    int slopeNum = 0, slopeDen = 1;         // the slope in lowest terms, denominator positive
    std::string slopeText;                  // "2", "-3/7"
    std::string answerText;                 // the value asked for

    // Filled by makeChoices: choice[1..4] the four shown texts, choice[5] "None of the above".
    std::array<std::string, 6> choice{};
    int rightChoice = 1;     // 1, or 5 when "None of the above" is right
    std::string rightAnswer; // the text of the right answer

    bool hidden(int i) const { return kind == MissingCoordinate && hiddenCoord == i; }
};

// The text of num/den: a whole number, or a fraction in lowest terms with the sign on the
// numerator (4 over -10 gives "-2/5"). den must not be 0.
std::string slopeText(int num, int den);

// The draws of a problem: the kind, the four coordinates (drawn again until the line is neither
// level nor upright, and, for a graph question, until no coordinate is 0 and the product of the
// four is positive), and for a missing-coordinate question the hidden coordinate.
Problem generateProblem();
// The choices, drawing after generateProblem: whether "None of the above" is right, the wrong
// values of a missing-coordinate question, fillers where two choices read alike.
void makeChoices(Problem &p);
// Whether the shown choices of a problem clash: two alike, or the right answer shown although
// "None of the above" is right.
bool choicesClash(const Problem &p);
// generateProblem and makeChoices again until the choices do not clash: the problem the student
// is asked, and the one every explanation of the seed replays.
Problem drawProblem();
// The line of the concept screens, through (-4, 2) and (3, -1).
Problem conceptProblem();

// The five rows (5 to 9) of the question.
std::vector<std::string> questionRows(const Problem &p);
// The subtraction of coordinate `earlier` from coordinate `later` as the table writes it: "3+4",
// "3-4", "3-a", "a-0".
std::string subtraction(const Problem &p, int later, int earlier);
// The change in x and in y as the formula shows it: the value, unless a coordinate of it is
// hidden (then the subtraction).
std::string changeInX(const Problem &p);
std::string changeInY(const Problem &p);
// The value of the change in x, x2 - x1 (meaningful with x hidden too: the answer fills it).
int deltaX(const Problem &p);
int deltaY(const Problem &p);

} // namespace slope_of_a_line
