/*
 * Builds the random problems of the advanced Distance-Rate-Time lesson and their wording.
 * generateProblem draws the kind, mover, town, rates and times in a fixed order from the shared
 * generator. For kind 1 it redraws until the overtaking time is a whole number of quarter hours
 * under 10 hours. It then fills the texts and the five choices, redrawing the wrong ones until no
 * two read alike. statement turns a finished Problem into its sentence, and timeText and
 * decimalText format times and numbers for both files.
 */
#include "lessons/unit04/advanced_distance_rate_time_problems_model.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace advanced_distance_rate_time_problems {

namespace {

// Int(r * n) for a new value r of the generator: a whole number from 0 to n - 1.
int drawBelow(double n)
{
    const double r = platform::random().next();
    return static_cast<int>(std::floor(r * n));
}

// A kind of mover: rates are multiples of 5 from 5 to 5·f and at least f/2, so a plane (f 100)
// moves at 50 to 500 mph.
struct Mover {
    const char *name;
    const char *word;
    double f;
};
constexpr Mover kMovers[] = {{"Plane", "plane", 100}, {"Train", "train", 15}, {"Car", "car", 25}};
constexpr const char *kTowns[] = {"Northton", "Southton", "Eastville", "Westville"};

std::string milesText(double d, char blank)
{
    // "mile" stays singular only when d is exactly 1.
    return NumStr(d) + blank + "mile" + (d == 1 ? "" : "s");
}

std::string withoutHardBlanks(std::string s)
{
    // The right answer is built with hard blanks and the wrong ones with spaces, so hard blanks
    // become spaces before choices are compared.
    for (char &c : s)
        if (c == HardBlank)
            c = ' ';
    return s;
}

} // namespace

std::string timeText(int hours, int minutes, char blank)
{
    std::string s;
    // A zero part is left out, and the space between parts appears only when both are there: (0,
    // 15) gives "15 minutes" and (1, 0) gives "1 hour".
    if (hours != 0)
        s += NumStr(hours) + blank + "hour" + (hours == 1 ? "" : "s");
    if (hours != 0 && minutes != 0)
        s += " ";
    if (minutes != 0)
        s += NumStr(minutes) + blank + "minutes";
    return s;
}

std::string decimalText(double v)
{
    return platform::Format(v);
}

Problem generateProblem()
{
    Problem p;
    p.k = drawBelow(4) + 1;
    p.mover = drawBelow(3) + 1;
    const Mover &mv = kMovers[p.mover - 1];
    p.name = mv.name;
    p.word = mv.word;
    p.f = mv.f;
    p.town = kTowns[drawBelow(4)];
    for (;;) {
        do
            p.rA = 5 * drawBelow(p.f) + 5;
        while (p.rA < p.f / 2);
        // Travel time is from 15 minutes to 9 hours 45 minutes in quarter hours; 0 hours 0 minutes
        // is redrawn.
        do {
            p.h = drawBelow(10);
            p.m = 15 * drawBelow(4);
        } while (p.h == 0 && p.m == 0);
        if (p.k != 1)
            break;
        // B is 5 to 50 mph faster than A, so it can overtake.
        p.rB = p.rA + 5 * drawBelow(10) + 5;
        do {
            p.dh = drawBelow(3);
            p.dm = 15 * drawBelow(4);
        } while (p.dh == 0 && p.dm == 0);
        // In quarter hours: 4t = rB * (delay in quarters) / (rB - rA), a whole number below 40.
        const int delayQuarters = 4 * p.dh + p.dm / 15;
        const int num = p.rB * delayQuarters;
        const int den = p.rB - p.rA;
        // rA 40, rB 60 and a 30-minute delay give 2 quarters, num 120 and den 20, so 6 quarters: t
        // 1.5, which is 1 hour 30 minutes.
        if (num % den != 0 || num / den >= 40)
            continue;
        const int quarters = num / den;
        p.t = quarters / 4.0;
        p.h = quarters / 4;
        p.m = 15 * (quarters % 4);
        break;
    }
    if (p.k != 1) {
        do
            p.rB = 5 * drawBelow(p.f) + 5;
        while (p.rB == p.rA || p.rB < p.f / 2);
        const double T = p.T();
        // Kind 3 takes the difference of the distances and kinds 2 and 4 the sum: rA 40, rB 60 and
        // T 2.5 give 50 miles for kind 3 and 250 for the others.
        p.D = p.k == 3 ? std::fabs(p.rA * T - p.rB * T) : p.rA * T + p.rB * T;
    }

    p.distanceText = p.k == 1 ? std::string() : milesText(p.D, HardBlank);
    // Outside kind 1, dh and dm stay 0, so delayText is empty.
    p.delayText = timeText(p.dh, p.dm, HardBlank);
    p.rateTextA = NumStr(p.rA) + HardBlank + "mph";
    p.rateTextB = NumStr(p.rB) + HardBlank + "mph";
    p.timeText = timeText(p.h, p.m, HardBlank);

    // Kind 4 asks for a distance and the others for a time.
    p.choice[1] = p.k == 4 ? p.distanceText : p.timeText;
    for (;;) {
        for (int i = 2; i <= 5; ++i) {
            std::string &c = p.choice[static_cast<std::size_t>(i)];
            if (p.k != 4) {
                int H = 0, M = 0;
                do {
                    H = drawBelow(10);
                    M = 15 * drawBelow(4);
                } while (H == 0 && M == 0);
                c = timeText(H, M, ' ');
            } else {
                // For a whole D, wrong distances are whole miles from 1 to D + 10; a fractional D
                // adds a random quarter to each.
                double X = drawBelow(p.D + 10) + 1;
                if (p.D != std::floor(p.D))
                    X += drawBelow(4) / 4.0;
                c = milesText(X, ' ');
            }
        }
        bool repeat = false;
        // Every pair among choices 1 to 5 is compared, and any match redraws all four wrong
        // choices.
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (withoutHardBlanks(p.choice[static_cast<std::size_t>(i)]) ==
                    withoutHardBlanks(p.choice[static_cast<std::size_t>(j)]))
                    repeat = true;
        if (!repeat)
            break;
    }
    return p;
}

std::string statement(const Problem &p)
{
    // A and B keep a hard blank between the name and the letter.
    const std::string A = p.name + HardBlank + "A", B = p.name + HardBlank + "B";
    switch (p.k) {
    case 1:
        return p.name + " A leaves " + p.town + " at " + p.rateTextA + ".  Precisely " +
               p.delayText + " later, " + B +
               " leaves the same town in the same direction traveling at " + p.rateTextB +
               ".  When " + B + " overtakes " + A + ", how much time will have passed since " + A +
               " departed?";
    case 2:
        return "Two " + p.word + "s leave " + p.town +
               " at the same time, traveling in opposite directions.  " + A + " travels at " +
               p.rateTextA + " and " + B + " at " + p.rateTextB + ".  In how many hours will the " +
               p.word + "s be " + p.distanceText + " apart?";
    case 3:
        // The answer takes both to start together, so the problem says so.
        return "Two " + p.word +
               "s leave the same place at the same time, traveling in the same direction on the "
               "same course.  " +
               A + " travels at " + p.rateTextA + " and " + B + " at " + p.rateTextB +
               ".  After how much time will they be " + p.distanceText + " apart?";
    default:
        return "Two " + p.word + "s leave " + p.town +
               " at the same time, traveling in opposite directions.  " + A + " travels at " +
               p.rateTextA + " and " + B + " at " + p.rateTextB +
               ".  How far apart will they be after " + p.timeText + "?";
    }
}

} // namespace advanced_distance_rate_time_problems
