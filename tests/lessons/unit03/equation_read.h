#pragma once

// Reading a linear equation in one letter as the student does ("3x + 4 = -x - 8", "-x = - 6",
// "2p = 0") and solving it in exact fractions, apart from the lessons' own arithmetic.

#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace eqread {

// One side: coefficient of the letter and constant.
struct Side {
    long k = 0, m = 0;
};

struct Equation {
    Side left, right;
    char letter = 0;
};

// nullopt when the text is no such equation.
inline std::optional<Equation> read(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string t; in >> t;)
        w.push_back(t);
    Equation e;
    Side *side = &e.left;
    bool sawEquals = false;
    int sign = 1;
    bool expectTerm = true;
    for (const std::string &t : w) {
        if (t == "=") {
            if (sawEquals || expectTerm)
                return std::nullopt;
            sawEquals = true;
            side = &e.right;
            sign = 1;
            continue;
        }
        if (t == "+" || t == "-") {
            sign = t == "-" ? -1 : 1;
            expectTerm = true;
            continue;
        }
        std::size_t i = 0;
        int s = sign;
        if (t[0] == '-') {
            s = -s;
            i = 1;
        }
        std::size_t j = i;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9')
            ++j;
        const std::string digits = t.substr(i, j - i);
        const std::string rest = t.substr(j);
        if (rest.empty()) {
            if (digits.empty())
                return std::nullopt;
            side->m += s * std::stol(digits);
        } else {
            if (rest.size() != 1 || (e.letter != 0 && e.letter != rest[0]))
                return std::nullopt;
            e.letter = rest[0];
            side->k += s * (digits.empty() ? 1 : std::stol(digits));
        }
        sign = 1;
        expectTerm = false;
    }
    if (!sawEquals || expectTerm)
        return std::nullopt;
    return e;
}

// A fraction in lowest terms with a positive denominator.
struct Fraction {
    long num = 0, den = 1;
    bool operator==(const Fraction &) const = default;
};

inline Fraction fraction(long n, long d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const long g = std::gcd(n < 0 ? -n : n, d);
    return {n / (g ? g : 1), d / (g ? g : 1)};
}

// The one solution; nullopt when the equation has none or every value solves it.
inline std::optional<Fraction> solve(const Equation &e)
{
    const long k = e.left.k - e.right.k;
    if (k == 0)
        return std::nullopt;
    return fraction(e.right.m - e.left.m, k);
}

} // namespace eqread
