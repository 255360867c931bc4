/*
 * Builds the distance-rate-time problems from the shared random generator. generateProblem picks a
 * mover row, a current or wind, the quantity to ask for, a rate and a time, then derives the
 * distance and the texts and word slots the lesson reads. makeChoices then fills slots 2 to 5 with
 * distinct wrong answers of the asked kind and sometimes moves the right one to slot 5, so it must
 * run after generateProblem on the same Problem. problemText and timeText only format fields
 * already set.
 */
#include "lessons/unit04/distance_rate_time_problems_model.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace distance_rate_time_problems {

namespace {

// Each call takes the next value of the shared platform generator, so the order of the calls below
// fixes which problem a given generator state yields.
float Rnd()
{
    return platform::random().next();
}

// Int(r * n) for a new value r: a whole number from 0 to n - 1.
int drawBelow(double n)
{
    return static_cast<int>(std::floor(double(Rnd()) * n));
}

// A mover's name and verb for the problem text, and the inclusive range of its own whole-mph rate.
struct MoverRow {
    const char *name, *verb;
    int lowest, highest;
};
// Rows 7 and 8 are the same jogger, drawn twice as often as any other mover.
constexpr MoverRow kMovers[] = {{"boat", "sails", 3, 30},     {"fish", "swims", 3, 15},
                                {"plane", "flies", 50, 250},  {"jet", "flies", 200, 500},
                                {"bird", "flies", 10, 45},    {"car", "travels", 20, 65},
                                {"jogger", "runs", 4, 8},     {"jogger", "runs", 4, 8},
                                {"skater", "skates", 5, 10}};

std::string milesText(double d)
{
    // Only exactly 1 takes the singular: 1 gives "1 mile", 2.5 gives "2.5 miles".
    return NumStr(d) + HardBlank + "mile" + (d == 1 ? "" : "s");
}

} // namespace

// Either part is left out when zero, so (0, 45) gives only the minutes and (0, 0) gives an empty
// text; the minutes are always written plural.
std::string timeText(int hours, int minutes)
{
    std::string s;
    if (hours != 0)
        s += NumStr(hours) + HardBlank + "hour" + (hours > 1 ? "s" : "");
    if (hours != 0 && minutes != 0)
        s += " & ";
    if (minutes != 0)
        s += NumStr(minutes) + HardBlank + "minutes";
    return s;
}

Problem generateProblem()
{
    Problem p;
    // Rows 1 to 9, each with chance 1/9; mover keeps the 1-based row number that the later tests
    // compare against.
    p.mover = drawBelow(9) + 1;
    const MoverRow &row = kMovers[p.mover - 1];
    p.name = row.name;
    p.verb = row.verb;
    p.minRate = row.lowest;
    p.maxRate = row.highest;
    p.word[5] = p.name;
    p.word[6] = p.verb;

    const int r1 = drawBelow(2);
    const int r2 = drawBelow(2);
    // r1 picks the sign and r2 the magnitude, so each of -2, -1, 1 and 2 has chance 1/4; rows 6 to
    // 9 (car, joggers, skater) are then forced to 1, with no current or wind.
    p.currentCode = (r1 == 0 ? 1 : -1) * (r2 + 1);
    if (p.mover > 5)
        p.currentCode = 1;
    p.kind = drawBelow(3) + 1;

    for (;;) {
        // Drawn from minRate to maxRate inclusive; a plane's rate below 150 is redrawn, so planes
        // fly 150 to 250 mph.
        p.rate = drawBelow(p.maxRate - p.minRate + 1) + p.minRate;
        p.rateText = NumStr(p.rate) + HardBlank + "mph";
        if (p.mover == 3 && p.rate < 150)
            continue;
        p.currentSpeed = 0;
        // Only magnitude 2 brings a current or wind: 1 to 10 mph, or 1 to 50 mph for the plane and
        // jet.
        if (std::abs(p.currentCode) == 2 && p.mover < 6) {
            p.currentSpeed = drawBelow(10) + 1;
            if (p.mover == 3 || p.mover == 4)
                p.currentSpeed = drawBelow(50) + 1;
        }
        p.currentText = p.currentSpeed != 0 ? NumStr(p.currentSpeed) + " mph" : std::string();
        // Against a current the mover must make headway.
        if (p.currentCode < 0 && p.currentSpeed >= p.rate)
            continue;
        break;
    }

    // Boat, plane, jet and car travel 2 to 9 hours, the others 1 to 4, each plus 0, 15, 30 or 45
    // minutes.
    if (p.mover == 1 || p.mover == 3 || p.mover == 4 || p.mover == 6)
        p.hours = drawBelow(8) + 2;
    else
        p.hours = drawBelow(4) + 1;
    p.minutes = 15 * drawBelow(4);
    if (p.mover >= 7) {
        // Joggers and skaters go short distances.
        static constexpr int shortHours[] = {0, 0, 0, 0, 1};
        static constexpr int shortMinutes[] = {0, 15, 30, 45, 15};
        // For rows 7 to 9 the hours already drawn (1 to 4) only index the tables: 1 to 3 give 15,
        // 30 or 45 minutes, 4 gives 1 hour 15 minutes, and the minutes drawn above are replaced.
        const int pick = p.hours;
        p.hours = shortHours[pick];
        p.minutes = shortMinutes[pick];
    }
    p.timeText = timeText(p.hours, p.minutes);
    p.decimalHours = NumStr(p.T());

    // Truncated to hundredths: a rate of 12 with a 3 mph current behind it for 2 hours 15 minutes
    // gives 15 x 2.25 = 33.75 miles.
    p.distance = std::floor(100 * p.T() * p.effectiveRate()) / 100;
    p.distanceText = milesText(p.distance);

    // Only a current or wind that acts adds its phrase; otherwise word[4] stays empty and
    // problemText joins nothing there.
    if (std::abs(p.currentCode) != 1 && p.mover <= 5)
        p.word[4] = std::string(p.currentCode < 0 ? " against a" : " with a") +
                    (p.mover < 3 ? " current" : " wind") + " of " + NumStr(p.currentSpeed) +
                    HardBlank + "mph";
    p.word[7] = p.currentCode < 0 ? "against" : "with";
    p.word[8] = p.currentCode < 0 ? "-" : "+";
    p.word[9] = p.mover > 2 ? "wind" : "current";
    p.word[10] = NumStr(p.effectiveRate());

    // The answer text of the quantity asked always starts in slot 1.
    p.choice[1] = p.kind == 1 ? p.distanceText : p.kind == 2 ? p.rateText : p.timeText;
    p.correct = 1;
    return p;
}

void makeChoices(Problem &p)
{
    for (;;) {
        for (int i = 2; i <= 5; ++i) {
            std::string &c = p.choice[static_cast<std::size_t>(i)];
            if (p.kind == 1) {
                double w = 0;
                do {
                    // Wrong distances run from 0 up to about distance + 19, plus a multiple of
                    // 0.05 below 1; they are made whole when the right distance is whole, and a
                    // zero is redrawn.
                    const int whole = drawBelow(p.distance + 20);
                    w = whole + 0.05 * drawBelow(20);
                    if (p.distance == std::floor(p.distance))
                        w = std::floor(w);
                } while (w == 0);
                c = milesText(w);
            } else if (p.kind == 2) {
                int w = 0;
                do
                    w = drawBelow(p.rate + 20);
                while (w == 0);
                c = NumStr(w) + HardBlank + "mph";
            } else {
                int h = 0, m = 0;
                do {
                    h = drawBelow(10);
                    m = 15 * drawBelow(4);
                } while (h == 0 && m == 0);
                c = timeText(h, m);
            }
        }
        // All ten pairs of slots 1 to 5 are compared, the right answer included; any match redraws
        // all four wrong answers.
        bool repeat = false;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (p.choice[static_cast<std::size_t>(i)] == p.choice[static_cast<std::size_t>(j)])
                    repeat = true;
        if (!repeat)
            break;
    }
    p.correct = 1;
    // With chance 0.2 the right text moves to slot 5 and correct follows it.
    if (Rnd() < 0.2f) {
        Swap(p.choice[1], p.choice[5]);
        p.correct = 5;
    }
}

std::string problemText(const Problem &p)
{
    // The leading blank is part of the statement; word[4] is empty unless a current or wind acts.
    const std::string start = " A " + p.name + " " + p.verb;
    switch (p.kind) {
    case 1:
        return start + " at a rate of " + p.rateText + p.word[4] + ".  How far will the " +
               p.name + " travel in a time of " + p.timeText + "?";
    case 2:
        return start + " a distance of " + p.distanceText + p.word[4] +
               ".  What is the rate of the " + p.name + " if the trip is completed in " +
               p.timeText + "?";
    default:
        return start + " a distance of " + p.distanceText + p.word[4] +
               ".  How much time is required if the rate of the " + p.name + " is " +
               p.rateText + "?";
    }
}

} // namespace distance_rate_time_problems
