#pragma once

// How the scripted student reads "Adding Fractions" and "Subtracting Fractions": the problem line
// (numerators on row 5, the sign on row 6, denominators on row 7), the boxes as exact values, and
// the value the worked line of the explanation ends with (rows 9 to 11, a mixed number's whole
// part on row 10).

#include "tests/lessons/fractions/fractions_play.h"

#include <string>

namespace fractionsplay {

// "5/6+3/4"; "" when no problem line is shown.
inline std::string sumProblem()
{
    const auto nums = rowRecords(5), signs = rowRecords(6), dens = rowRecords(7);
    if (nums.size() < 2 || dens.size() < 2 || signs.empty())
        return "";
    return platform::Trim(nums[0].text) + "/" + platform::Trim(dens[0].text) + platform::Trim(signs[0].text) +
        platform::Trim(nums[1].text) + "/" + platform::Trim(dens[1].text);
}

inline Rational sumValue(const std::string &problem)
{
    const auto op = problem.find_first_of("+-");
    const Rational a = Rational::parse(problem.substr(0, op)), b = Rational::parse(problem.substr(op + 1));
    return problem[op] == '+' ? a + b : a - b;
}

// The value the explanation's line ends with, as "n/d" in lowest terms; "" before it has one.
inline std::string workedResult()
{
    const auto nums = rowRecords(9), signs = rowRecords(10), dens = rowRecords(11);
    if (nums.empty() || dens.empty())
        return "";
    Rational v = Rational::parse(platform::Trim(nums.back().text) + "/" + platform::Trim(dens.back().text));
    if (!signs.empty()) {
        const std::string last = platform::Trim(signs.back().text);
        if (!last.empty() && std::isdigit(static_cast<unsigned char>(last[0])) && signs.back().x < nums.back().x)
            v = Rational(std::stoll(last)) + v;
    }
    return std::to_string(v.num) + "/" + std::to_string(v.den);
}

inline std::string lowest(Rational r)
{
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}

} // namespace fractionsplay
