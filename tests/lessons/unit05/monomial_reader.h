#pragma once

// Reads a choice text of the unit 5 lessons back into a value: a sign, a whole coefficient and
// the exponent of every letter ("-", digits, then letters each followed by raised digits, with
// centred dots between the factors). Raised digits are the codes 143 to 152, a raised minus 130.

#include <map>
#include <optional>
#include <string>

namespace unit05test {

struct Monomial {
    long long coefficient = 1;
    std::map<char, long> exponents; // letters with exponent 0 are left out
    bool operator==(const Monomial &) const = default;
};

inline std::optional<Monomial> readMonomial(const std::string &s)
{
    Monomial m;
    std::size_t i = 0;
    int sign = 1;
    if (i < s.size() && s[i] == '-') {
        sign = -1;
        ++i;
    }
    std::string digits;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        digits += s[i++];
    if (!digits.empty())
        m.coefficient = std::stoll(digits);
    m.coefficient *= sign;
    // A dot may stand between the coefficient and the first letter.
    if (!digits.empty() && i < s.size() && static_cast<unsigned char>(s[i]) == 0xF8)
        ++i;
    while (i < s.size()) {
        const char letter = s[i];
        if (!(letter >= 'a' && letter <= 'z'))
            return std::nullopt;
        ++i;
        int esign = 1;
        if (i < s.size() && static_cast<unsigned char>(s[i]) == 130) {
            esign = -1;
            ++i;
        }
        std::string e;
        while (i < s.size() && static_cast<unsigned char>(s[i]) >= 143 &&
               static_cast<unsigned char>(s[i]) <= 152)
            e += static_cast<char>('0' + static_cast<unsigned char>(s[i++]) - 143);
        if (esign < 0 && e.empty())
            return std::nullopt;
        m.exponents[letter] += e.empty() ? 1 : esign * std::stol(e);
        if (i < s.size() && static_cast<unsigned char>(s[i]) == 0xF8)
            ++i;
    }
    for (auto it = m.exponents.begin(); it != m.exponents.end();)
        it = it->second == 0 ? m.exponents.erase(it) : std::next(it);
    return m;
}

inline long long wholePower(long long b, long e)
{
    long long v = 1;
    for (long i = 0; i < e; ++i)
        v *= b;
    return v;
}

} // namespace unit05test
