#pragma once

// The mathematics of "Advanced Distance-Rate-Time Problems": two movers A and B of one kind
// (planes, trains or cars) and four kinds of problem: B overtaking A after a delay (the time
// asked), the two moving apart in opposite directions or in the same direction (the time
// asked), and in opposite directions for a given time (the distance asked). Rates are
// multiples of 5 mph and times whole quarter hours, so every answer is exact. The right answer
// is choice 1; choices 2 to 5 are random answers of the same sort, none reading like another.

#include <array>
#include <string>

namespace advanced_distance_rate_time_problems {

struct Problem {
    int k = 0;         // 1 overtaking, 2 opposite directions (time), 3 same direction (time),
                       // 4 opposite directions (distance)
    int mover = 0;     // 1 plane, 2 train, 3 car
    std::string name;  // "Plane", "Train", "Car"
    std::string word;  // "plane", "train", "car"
    double f = 0;      // the mover's rate factor
    std::string town;
    int rA = 0, rB = 0; // rates in mph
    int h = 0, m = 0;   // travel time (kinds 2 to 4), or the answer of kind 1
    int dh = 0, dm = 0; // B's delay in kind 1
    double t = 0;       // the overtaking time of kind 1, in hours
    double D = 0;       // the distance apart in kinds 2 to 4, in miles
    std::string rateTextA, rateTextB, timeText, delayText, distanceText;
    std::array<std::string, 6> choice{}; // 1 right, 2 to 5 wrong

    double T() const { return h + m / 60.0; }
    double delay() const { return dh + dm / 60.0; }
};

// GenerateProblem: every draw of one problem and its choices, in the fixed order.
Problem generateProblem();
// The problem statement (ShowProblem), with hard blanks between numbers and units.
std::string statement(const Problem &p);

// "2 hours 30 minutes", "1 hour", "45 minutes" with the given blank between number and unit.
std::string timeText(int hours, int minutes, char blank);
// A number in its shortest decimal form (1312.5, 2.75, 0.5).
std::string decimalText(double v);

} // namespace advanced_distance_rate_time_problems
