/*
 * Draws work problems from the table and turns their times into the texts the lesson shows.
 * generateProblem goes from a worker pair to one of its verbs, and from the verb to one of its
 * jobs; pickRow chooses each through a string of row digits. It then draws quarter-hour times
 * alone in the job's range, until the time together is a whole number of minutes. problemText,
 * makeChoices and findLCD only read a finished Problem.
 */
#include "lessons/unit04/work_problems_model.h"

#include "lessons/unit04/draws.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <cmath>

namespace work_problems {

using unit04::Rnd;

namespace {

// The hard blank put between a number and its unit.
const std::string HB = "\xFF";

std::string entry(const WorkTable &t, int i)
{
    return t[static_cast<std::size_t>(i)];
}

// The row a digit list gives for one draw: the digit at position Int(r * m + 1).
int pickRow(const std::string &list)
{
    const double m = static_cast<double>(list.size());
    // Rnd() * m + 1 lies from 1 up to m + 1, so at is a position from 1 to m. With "29" and a draw
    // of 0.7, at is 2 and the row is 9.
    const int at = static_cast<int>(std::floor(Rnd() * m + 1));
    return list[static_cast<std::size_t>(at - 1)] - '0';
}

// A random quarter-hour time from 15 minutes to 6 hours.
std::string randomTime()
{
    // One of 24 quarter hours: a draw of 0.5 gives (12 + 1) / 4 = 3.25 hr., written 3 hr. 15 min.
    return hoursMinutesText((std::floor(Rnd() * 24) + 1) / 4);
}

} // namespace

WorkTable fillWorkTable()
{
    // A pair's digits pick verb rows 1 to 8, and a verb's digits pick job rows 1 to 9. Each job
    // row holds its name and its lowest and highest time alone.
    return WorkTable{"",
                     "John", "Bill", "1578",
                     "Sue", "Ann", "2568",
                     "Acme Inc.", "Pete's Paints", "15",
                     "the Blue pump", "the Red pump", "3",
                     "John", "Sue", "15678",
                     "paint", "29",
                     "paint", "29",
                     "fill", "3",
                     "cater", "7",
                     "decorate", "12",
                     "plant", "5",
                     "load", "6",
                     "clean", "23",
                     "wall", "1", "6",
                     "house", "4", "12",
                     "swimming pool", "1", "5",
                     "cake", ".75", "2.5",
                     "garden", "1", "5",
                     "truck", "1", "6",
                     "banquet", "1", "5",
                     "cookies", ".5", "3",
                     "mural", "4", "10"};
}

Problem generateProblem(const WorkTable &table)
{
    for (;;) {
        Problem p;
        p.the.clear();
        const int pair = static_cast<int>(Rand(1, 5));
        std::string n1 = entry(table, 3 * (pair - 1) + 1);
        std::string n2 = entry(table, 3 * (pair - 1) + 2);
        const std::string verbs = entry(table, 3 * (pair - 1) + 3);
        if (Rnd() < 0.5)
            std::swap(n1, n2);
        const int v = pickRow(verbs);
        p.word[0] = entry(table, 16 + 2 * (v - 1));
        const std::string jobs = entry(table, 17 + 2 * (v - 1));
        const int j = pickRow(jobs);
        p.word[4] = entry(table, 32 + 3 * (j - 1));
        const double lo = platform::Val(entry(table, 33 + 3 * (j - 1)));
        const double hi = platform::Val(entry(table, 34 + 3 * (j - 1)));
        p.kind = static_cast<int>(std::floor(Rnd() * 3)) + 1;

        bool found = false;
        // Up to 21 pairs are tried, and equal times count as a try. If none fits, the whole
        // problem is drawn again from the pair on.
        for (int tries = 0; tries <= 20 && !found;) {
            for (int n = 1; n <= 2; ++n)
                p.time[static_cast<std::size_t>(n)] = lo + std::floor(Rnd() * (hi - lo) * 4) / 4;
            ++tries;
            if (p.time[1] == p.time[2])
                continue;
            // The time together: 2 and 3 hr. give 1 / (1/2 + 1/3) = 1.2 hr., which is 72 minutes
            // and passes.
            p.time[3] = 1 / (1 / p.time[1] + 1 / p.time[2]);
            // An exact test: a time together a hair off a whole minute is refused.
            found = 60 * p.time[3] == std::floor(60 * p.time[3]);
        }
        if (!found)
            continue;

        // The article is stripped before the letters are taken, so the pumps get the letters B and
        // R rather than t.
        if (n1.substr(0, 4) == "the ") {
            n1 = n1.substr(4);
            n2 = n2.substr(4);
            p.the = "the ";
        }
        p.word[1] = n1;
        p.word[2] = n2;
        for (int n = 1; n <= 3; ++n)
            p.word[static_cast<std::size_t>(n + 4)] =
                hoursMinutesText(p.time[static_cast<std::size_t>(n)]);
        p.word[3] = "Together";
        // Only the unknown's time text becomes x; its number stays in time for the choices.
        p.word[static_cast<std::size_t>(p.kind + 4)] = "x";
        for (int n = 1; n <= 3; ++n)
            p.word[static_cast<std::size_t>(n + 7)] = p.word[static_cast<std::size_t>(n)].substr(0, 1);
        return p;
    }
}

std::string hoursMinutesText(double t)
{
    // Rounded to the nearest minute: 2.4 hr. is 144 min., giving 2 hr. 24 min. A whole hour leaves
    // out the minutes, and zero gives an empty text.
    const long total = std::labs(static_cast<long>(std::floor(60 * t + 0.5)));
    const long h = total / 60, m = total % 60;
    std::string s;
    if (h > 0)
        s = NumStr(h) + HB + "hr.";
    if (h > 0 && m > 0)
        s += " ";
    if (m > 0)
        s += NumStr(m) + HB + "min.";
    return s;
}

HourFraction hoursFractionText(double t)
{
    HourFraction f;
    // Takes the first denominator i up to 60 for which i·t is within 1e-5 of an integer. For 2.4,
    // i = 5, giving 12/5 hr.
    for (int i = 1; i <= 60; ++i)
        if (std::fabs(std::floor(i * t + 0.5) - i * t) < 0.000009999999) {
            f.den = i;
            break;
        }
    f.num = std::floor(t * f.den + 0.5);
    f.numerator = NumStr(f.num);
    f.denominator = NumStr(f.den);
    f.text = (f.denominator == "1" ? f.numerator : f.numerator + "/" + f.denominator) + HB + "hr.";
    return f;
}

std::string problemText(const Problem &p)
{
    const std::string &verb = p.word[0], &job = p.word[4];
    const std::string n1 = p.the + p.word[1], n2 = p.the + p.word[2];
    // A job ending in s, such as cookies, takes "some"; others take "a".
    const std::string article = job.back() == 's' ? " some " : " a ";
    std::string s;
    if (p.kind != 1)
        s += "It takes " + n1 + " " + p.word[5] + " to " + verb + article + job + ".  ";
    if (p.kind != 2)
        s += "It takes " + n2 + " " + p.word[6] + " to " + verb + article + job + ".  ";
    if (p.kind == 3) {
        // For kind 3 the second sentence's ending "a job.  " is cut back to the space before the
        // article and rewritten as "the same job.  ".
        s = s.substr(0, s.size() - (article.size() + job.size() + 2)) + "the same " + job + ".  ";
        s += "If " + n1 + " and " + n2 + " " + verb + " the " + job +
             " together, how long will it take?";
    } else {
        s += "If " + n1 + " and " + n2 + " " + verb + " the " + job +
             " together it takes them only " + p.word[7] + "  ";
        s += "How long would it take " + p.the + p.word[static_cast<std::size_t>(p.kind)] +
             " to " + verb + " the " + job + " alone?";
    }
    return s;
}

Choices makeChoices(const Problem &p)
{
    Choices c;
    // a is the known time alone; b is the time together, except for kind 3, where both are times
    // alone. Choice 1, 1/(1/b - 1/a), is right for kinds 1 and 2; choice 2 adds the rates and is
    // right for kind 3.
    const double a = p.kind == 1 ? p.time[2] : p.time[1];
    const double b = p.kind == 3 ? p.time[2] : p.time[3];
    c.choice[1] = hoursMinutesText(1 / (1 / b - 1 / a));
    c.choice[2] = hoursMinutesText(1 / (1 / b + 1 / a));
    c.choice[3] = hoursMinutesText(b + a);
    c.choice[4] = hoursMinutesText(b - a);
    c.choice[5] = randomTime();
    const int right = p.kind == 3 ? 2 : 1;
    for (;;) {
        int lower = 0, higher = 0;
        // The scan keeps the last equal pair it finds. One of the two is drawn again, and the scan
        // repeats until all five texts differ.
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (c.choice[static_cast<std::size_t>(i)] == c.choice[static_cast<std::size_t>(j)]) {
                    lower = i;
                    higher = j;
                }
        if (higher == 0)
            break;
        // The right answer itself is never the one replaced.
        const int replaced = higher == right ? lower : higher;
        c.choice[static_cast<std::size_t>(replaced)] = randomTime();
    }
    c.correct = right;
    // On a draw of at most 0.2, the right text and slot 5 change places, and the answer becomes
    // None of the above.
    if (!(Rnd() > 0.2)) {
        std::swap(c.choice[static_cast<std::size_t>(right)], c.choice[5]);
        c.correct = 5;
    }
    return c;
}

long findLCD(int kind, const std::array<double, 4> &numerator)
{
    double a = kind == 1 ? numerator[2] : numerator[1];
    double b = kind == 3 ? numerator[2] : numerator[3];
    // Counting down, the first i that divides both is their greatest common divisor. After
    // dividing by it they share no factor, so lcd ends as a·b / gcd. For 4 and 6 this is 24 / 2 =
    // 12.
    double lcd = a * b;
    for (double i = std::max(a, b); i >= 2; --i)
        if (a / i == std::floor(a / i) && b / i == std::floor(b / i)) {
            lcd = std::floor(lcd / i);
            a = std::floor(a / i);
            b = std::floor(b / i);
        }
    return static_cast<long>(lcd);
}

} // namespace work_problems
