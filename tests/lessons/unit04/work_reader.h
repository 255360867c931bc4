#pragma once

// The test's own reading of a work problem: the statement read back (who, which job, the two
// times given), the unknown time worked out as an exact fraction of an hour from the two given
// ones (the work of one hour adds up: 1/first + 1/second = 1/together), and written in hours and
// minutes as the answer boxes write it.

#include "phrase_reader.h"

#include <regex>
#include <string>

namespace unit04test {

struct WorkRead {
    int kind = 0;                // the unknown: 1 the first alone, 2 the second alone, 3 together
    Fraction known1, known2;     // the two times given, in hours, in the order of the statement
    Fraction answer;             // the unknown time in hours
    std::string first, second;   // the workers as the statement names them
    bool read = false;
};

// Hard blanks read as blanks, and every run of blanks as one (a line break of the screen may
// stand where two blanks were).
inline std::string plain(std::string s)
{
    for (char &c : s)
        if (c == '\xFF')
            c = ' ';
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

// "2 hr. 15 min." as hours.
inline Fraction hoursOf(const std::string &t)
{
    std::smatch m;
    static const std::regex form("(?:(\\d+) hr\\.)? ?(?:(\\d+) min\\.)?");
    if (!std::regex_match(t, m, form))
        return Fraction(-1);
    const long h = m[1].matched ? std::stol(m[1].str()) : 0;
    const long mi = m[2].matched ? std::stol(m[2].str()) : 0;
    return Fraction(60 * h + mi, 60);
}

inline WorkRead readWork(const std::string &shown)
{
    const std::string text = plain(shown);
    static const std::string time = "(\\d+ hr\\.(?: \\d+ min\\.)?|\\d+ min\\.)";
    static const std::regex together(
        "It takes (.+?) " + time + " to (\\w+) (?:a|some) (.+?)\\. It takes (.+?) " + time +
        " to \\3 the same \\4\\. If \\1 and \\5 \\3 the \\4 together, how long will it take\\?");
    static const std::regex alone(
        "It takes (.+?) " + time + " to (\\w+) (?:a|some) (.+?)\\. If (.+?) and (.+?) \\3 the "
        "\\4 together it takes them only " + time + " How long would it take (.+?) to \\3 the "
        "\\4 alone\\?");
    WorkRead r;
    std::smatch m;
    if (std::regex_match(text, m, together)) {
        r.kind = 3;
        r.first = m[1].str();
        r.second = m[5].str();
        r.known1 = hoursOf(m[2].str());
        r.known2 = hoursOf(m[6].str());
        // Together: 1/T = 1/A + 1/B.
        r.answer = Fraction(1) / (Fraction(1) / r.known1 + Fraction(1) / r.known2);
        r.read = true;
    } else if (std::regex_match(text, m, alone)) {
        r.first = m[5].str();
        r.second = m[6].str();
        const std::string given = m[1].str(), asked = m[8].str();
        if (given == asked || (given != r.first && given != r.second) ||
            (asked != r.first && asked != r.second))
            return r;
        r.kind = asked == r.first ? 1 : 2;
        r.known1 = hoursOf(m[2].str());
        r.known2 = hoursOf(m[7].str());
        // Alone: 1/A = 1/T - 1/B.
        r.answer = Fraction(1) / (Fraction(1) / r.known2 - Fraction(1) / r.known1);
        r.read = true;
    }
    return r;
}

// Hours as the boxes write them: "1 hr. 12 min.", "45 min.", "3 hr."; "" when not whole minutes.
inline std::string hoursMinutes(Fraction hours)
{
    const Fraction minutes = hours * Fraction(60);
    if (minutes.den != 1 || minutes.num <= 0)
        return "";
    const long long h = minutes.num / 60, mi = minutes.num % 60;
    std::string s;
    if (h > 0)
        s = std::to_string(h) + "\xFFhr.";
    if (h > 0 && mi > 0)
        s += " ";
    if (mi > 0)
        s += std::to_string(mi) + "\xFFmin.";
    return s;
}

} // namespace unit04test
