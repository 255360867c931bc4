#pragma once

// The mathematics of "Work Problems": two workers do the same job; of the three times (each
// alone, both together) two are given and the third is asked. Quantity 1 is the first worker's
// time alone, 2 the second's, 3 the time together; the kind is the number of the unknown one.
// Times alone are quarter hours, the time together a whole number of minutes. Times are written
// in hours and minutes ("2 hr. 24 min.", with a hard blank before each unit) or as a fraction of
// an hour ("12/5 hr.").

#include <array>
#include <string>

namespace work_problems {

// Entries 1 to 58: worker pairs (1 to 15), verbs (16 to 31), jobs (32 to 58).
using WorkTable = std::array<std::string, 59>;
WorkTable fillWorkTable();

struct Problem {
    int kind = 0;                 // 1, 2 or 3: the unknown quantity
    std::array<double, 4> time{}; // 1, 2, 3: the first alone, the second alone, together (hours)
    std::string the;              // "the " when the workers' names began with it, else ""
    // 0 the verb, 1 and 2 the workers (without "the "), 3 "Together", 4 the job, 5 to 7 the times
    // as text with the unknown's "x", 8 to 10 the letters of the three times.
    std::array<std::string, 11> word{};
};

// The draws of one problem (pair, order, verb, job, kind, times) until a pair of times gives a
// whole number of minutes together.
Problem generateProblem(const WorkTable &table);

// t hours as hours and minutes: 1.2 gives 1 hr. 12 min.; negative times lose their sign.
std::string hoursMinutesText(double t);

// t hours as a fraction of an hour with the smallest denominator up to 60.
struct HourFraction {
    std::string text; // "3/2 hr." or "9 hr." (hard blank before the unit)
    std::string numerator, denominator;
    double num = 0, den = 0;
};
HourFraction hoursFractionText(double t);

// The statement of the problem.
std::string problemText(const Problem &p);

// The choices: texts 1 to 5 and the right one (1 or 2, or 5 for "None of the above"); draws
// made after the problem's.
struct Choices {
    std::array<std::string, 6> choice{};
    int correct = 0;
};
Choices makeChoices(const Problem &p);

// The least common multiple of the numerators of the two known quantities (num1..3 are the
// numerators of quantities 1 to 3; the unknown's is not read).
long findLCD(int kind, const std::array<double, 4> &numerator);

} // namespace work_problems
