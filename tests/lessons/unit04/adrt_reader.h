#pragma once

// The two-mover distance-rate-time problems as a student reads them: the statement's kind,
// rates, times and distances, and the answer worked out in quarter hours and quarter miles.

#include <cmath>
#include <regex>
#include <string>
#include <utility>

namespace unit04test {

// Hard blanks read as blanks, and a run of blanks as one.
inline std::string plain(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '\xFF')
            c = ' ';
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    return out;
}

struct AdrtRead {
    bool ok = false;
    int kind = 0;
    std::string word;  // plane, train, car
    int rA = 0, rB = 0;
    int quarters = 0;  // the delay (kind 1) or the travel time (kind 4) in quarter hours
    long long distanceQuarters = 0; // kinds 2 and 3: the distance apart in quarter miles
};

// "2 hours 30 minutes", "1 hour", "45 minutes" in quarter hours; -1 when it is none of these.
inline int quartersOf(const std::string &time)
{
    std::smatch m;
    if (!std::regex_match(time, m, std::regex("(?:(\\d+) hours?)?(?: ?(\\d+) minutes)?")) ||
        time.empty())
        return -1;
    const int h = m[1].matched ? std::stoi(m[1]) : 0;
    const int min = m[2].matched ? std::stoi(m[2]) : 0;
    if (min % 15 != 0)
        return -1;
    return 4 * h + min / 15;
}

inline std::string timeOfQuarters(long long q)
{
    std::string s;
    const long long h = q / 4, m = 15 * (q % 4);
    if (h > 0)
        s = std::to_string(h) + (h == 1 ? " hour" : " hours");
    if (h > 0 && m > 0)
        s += " ";
    if (m > 0)
        s += std::to_string(m) + " minutes";
    return s;
}

inline std::string milesOfQuarters(long long q)
{
    std::string s = std::to_string(q / 4);
    const char *parts[] = {"", ".25", ".5", ".75"};
    s += parts[q % 4];
    return s + (q == 4 ? " mile" : " miles");
}

inline AdrtRead readStatement(const std::string &text)
{
    static const std::string mover = "(Plane|Train|Car)";
    static const std::string time = "((?:\\d+ hours?)?(?: ?\\d+ minutes)?)";
    static const std::regex k1(mover + " A leaves \\w+ at (\\d+) mph\\. Precisely " + time +
                               " later, \\w+ B leaves the same town in the same direction "
                               "traveling at (\\d+) mph\\. When \\w+ B overtakes \\w+ A, how "
                               "much time will have passed since \\w+ A departed\\?");
    static const std::regex k2("Two (plane|train|car)s leave \\w+ at the same time, traveling in "
                               "opposite directions\\. \\w+ A travels at (\\d+) mph and \\w+ B at "
                               "(\\d+) mph\\. (?:In how many hours will the \\w+s be "
                               "([\\d.]+) miles? apart|How far apart will they be after " +
                               time + ")\\?");
    static const std::regex k3("Two (plane|train|car)s leave the same place at the same time, "
                               "traveling in the same direction on the same course\\. \\w+ A "
                               "travels at (\\d+) mph and \\w+ B at (\\d+) mph\\. After how much "
                               "time will they be ([\\d.]+) miles? apart\\?");
    const std::string t = plain(text);
    AdrtRead r;
    std::smatch m;
    if (std::regex_match(t, m, k1)) {
        r.kind = 1;
        r.word = m[1].str();
        r.word[0] = static_cast<char>(r.word[0] - 'A' + 'a');
        r.rA = std::stoi(m[2]);
        r.quarters = quartersOf(m[3]);
        r.rB = std::stoi(m[4]);
        r.ok = r.quarters > 0;
    } else if (std::regex_match(t, m, k2)) {
        r.word = m[1];
        r.rA = std::stoi(m[2]);
        r.rB = std::stoi(m[3]);
        if (m[4].matched) {
            r.kind = 2;
            r.distanceQuarters = std::llround(std::stod(m[4]) * 4);
        } else {
            r.kind = 4;
            r.quarters = quartersOf(m[5]);
        }
        r.ok = true;
    } else if (std::regex_match(t, m, k3)) {
        r.kind = 3;
        r.word = m[1];
        r.rA = std::stoi(m[2]);
        r.rB = std::stoi(m[3]);
        r.distanceQuarters = std::llround(std::stod(m[4]) * 4);
        r.ok = true;
    }
    return r;
}

// Lowest and highest rate of one mover in the table of the lesson.
inline std::pair<int, int> rateRange(const std::string &word)
{
    if (word == "plane")
        return {50, 500};
    if (word == "train")
        return {10, 75};
    return {15, 125};
}

// The answer with ordinary blanks; "" when the numbers give no whole number of quarters.
inline std::string rightAnswer(const AdrtRead &r)
{
    long long num = 0, den = 1;
    switch (r.kind) {
    case 1: // A's head start rA * delay is made up at rB - rA: B needs rA d / (rB - rA) more.
        num = static_cast<long long>(r.rA) * r.quarters;
        den = r.rB - r.rA;
        if (den <= 0 || num % den != 0)
            return {};
        return timeOfQuarters(num / den + r.quarters);
    case 2:
    case 3:
        num = r.distanceQuarters;
        den = r.kind == 2 ? r.rA + r.rB : std::abs(r.rA - r.rB);
        if (den == 0 || num % den != 0)
            return {};
        return timeOfQuarters(num / den);
    case 4:
        return milesOfQuarters(static_cast<long long>(r.rA + r.rB) * r.quarters);
    default:
        return {};
    }
}

} // namespace unit04test
