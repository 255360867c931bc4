#pragma once

// One-mover distance-rate-time problems as a student reads them: the quantity asked, the
// mover's rate, the current or wind, the time and the distance, and the answer worked out in
// quarter hours and quarter miles.

#include "adrt_reader.h"

#include <regex>
#include <string>

namespace unit04test {

struct DrtRead {
    bool ok = false;
    int kind = 0; // 1 distance, 2 rate, 3 time
    std::string mover;
    int rate = 0;             // kinds 1 and 3
    int current = 0;          // signed: + with, - against; 0 none
    std::string currentWord;  // current, wind
    int quarters = 0;         // kinds 1 and 2
    long long distanceQuarters = 0; // kinds 2 and 3
};

// "2 hours & 30 minutes", "1 hour", "45 minutes" in quarter hours; -1 otherwise.
inline int drtQuartersOf(const std::string &time)
{
    std::smatch m;
    if (time.empty() ||
        !std::regex_match(time, m, std::regex("(?:(\\d+) hours?)?(?: & )?(?:(\\d+) minutes)?")))
        return -1;
    const int h = m[1].matched ? std::stoi(m[1]) : 0;
    const int min = m[2].matched ? std::stoi(m[2]) : 0;
    if (min % 15 != 0 || (m[1].matched && m[2].matched) != (time.find('&') != std::string::npos))
        return -1;
    return 4 * h + min / 15;
}

inline DrtRead readDrt(const std::string &text)
{
    static const std::string time = "((?:\\d+ hours?)?(?: & )?(?:\\d+ minutes)?)";
    static const std::regex re(
        "A (\\w+) (?:sails|swims|flies|travels|runs|skates) (?:at a rate of (\\d+) mph|a distance "
        "of ([\\d.]+) miles?)(?: (with|against) a (current|wind) of (\\d+) mph)?\\. (?:How far "
        "will the \\w+ travel in a time of " +
        time + "|What is the rate of the \\w+ if the trip is completed in " + time +
        "|How much time is required if the rate of the \\w+ is (\\d+) mph)\\?");
    DrtRead r;
    std::smatch m;
    const std::string t = plain(text);
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos || !std::regex_match(t.begin() + long(a), t.end(), m, re))
        return r;
    r.mover = m[1];
    if (m[6].matched) {
        r.current = std::stoi(m[6]) * (m[4] == "against" ? -1 : 1);
        r.currentWord = m[5];
    }
    if (m[2].matched && m[7].matched) {
        r.kind = 1;
        r.rate = std::stoi(m[2]);
        r.quarters = drtQuartersOf(m[7]);
    } else if (m[3].matched && m[8].matched) {
        r.kind = 2;
        r.distanceQuarters = std::llround(std::stod(m[3]) * 4);
        r.quarters = drtQuartersOf(m[8]);
    } else if (m[3].matched && m[9].matched) {
        r.kind = 3;
        r.distanceQuarters = std::llround(std::stod(m[3]) * 4);
        r.rate = std::stoi(m[9]);
    } else {
        return r;
    }
    r.ok = r.kind == 3 || r.quarters > 0;
    return r;
}

// "2 hours & 30 minutes" from quarter hours.
inline std::string drtTimeOfQuarters(long long q)
{
    std::string s;
    const long long h = q / 4, m = 15 * (q % 4);
    if (h > 0)
        s = std::to_string(h) + (h == 1 ? " hour" : " hours");
    if (h > 0 && m > 0)
        s += " & ";
    if (m > 0)
        s += std::to_string(m) + " minutes";
    return s;
}

// The answer with ordinary blanks; "" when the numbers give no exact answer.
inline std::string drtAnswer(const DrtRead &r)
{
    switch (r.kind) {
    case 1: // the distance covered at the rate the current leaves
        return milesOfQuarters(static_cast<long long>(r.rate + r.current) * r.quarters);
    case 2: { // the rate over the ground, less what the current gave
        if (r.distanceQuarters % r.quarters != 0)
            return {};
        return std::to_string(r.distanceQuarters / r.quarters - r.current) + " mph";
    }
    case 3: {
        const long long ground = r.rate + r.current;
        if (ground <= 0 || r.distanceQuarters % ground != 0)
            return {};
        return drtTimeOfQuarters(r.distanceQuarters / ground);
    }
    default:
        return {};
    }
}

} // namespace unit04test
