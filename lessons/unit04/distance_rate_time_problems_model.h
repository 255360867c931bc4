#pragma once

// The mathematics of "Distance-Rate-Time Problems": one mover (boat, fish, plane, jet, bird, car,
// jogger or skater), perhaps with or against a current or wind, and d = r t; a problem asks for
// the distance, the mover's own rate or the time. Rates are whole mph and times whole quarter
// hours, so every distance is exact. The right answer is choice 1 until the last draw of
// makeChoices may make "None of the above" right.

#include <array>
#include <string>

namespace distance_rate_time_problems {

struct Problem {
    int mover = 0;           // the row of the mover table, 1 to 9
    std::string name, verb;  // "boat", "sails"
    int minRate = 0, maxRate = 0;
    int kind = 0;            // 1 distance, 2 rate, 3 time
    int currentCode = 0;     // -2, -1, 1, 2: magnitude 2 a current or wind acts, sign its way
    int currentSpeed = 0;    // mph, 0 without one
    int rate = 0;            // the mover's own rate, mph
    int hours = 0, minutes = 0;
    double distance = 0;     // miles
    std::string rateText, currentText, timeText, decimalHours, distanceText;
    // slot 4 the current phrase, 5 name, 6 verb, 7 "with"/"against", 8 "+"/"-",
    // 9 "current"/"wind", 10 the effective rate
    std::array<std::string, 11> word{};
    std::array<std::string, 6> choice{}; // choice 1 the right answer until makeChoices swaps
    int correct = 1;

    int effectiveRate() const { return rate + (currentCode < 0 ? -1 : 1) * currentSpeed; }
    double T() const { return hours + minutes / 60.0; }
};

// GenerateProblem: every draw of the problem, in the fixed order.
Problem generateProblem();
// MakeChoices: four wrong answers of the same sort, none alike, and in one problem of five
// "None of the above" made right.
void makeChoices(Problem &p);
// The statement (ShowProblem), with its leading blank.
std::string problemText(const Problem &p);
// "2 hours & 30 minutes", "45 minutes" (hard blanks between numbers and units).
std::string timeText(int hours, int minutes);

} // namespace distance_rate_time_problems
