#pragma once

// A small polynomial type for the tests of unit 7: the factorizations the lessons write, read
// and multiplied out, so that a test compares polynomials rather than texts. A text is a product
// of factors: an optional leading monomial or number, then any number of parenthesized sums
// ("3x(2x + 5)", "(x + 3)(x - 2)", "(3c^4^ + 5d)(3c^4^ - 5d)"); a sum is terms with signs, whole
// coefficients and letters with exponents, written as "^" runs or as the lesson font's raised
// digits (codes 143 to 152). Blanks and hard blanks may stand anywhere. A text that is none of
// these reads as {"?": 1}, which equals no polynomial a lesson means.

#include <map>
#include <string>

namespace polytest7 {

// Variable part (letters with their exponents, "x2y1") -> coefficient; no zero coefficients.
using Poly = std::map<std::string, long long>;

inline Poly unreadable()
{
    return {{"?", 1}};
}

inline bool readable(const Poly &p)
{
    return p.count("?") == 0;
}

inline std::string keyOf(const std::map<char, int> &m)
{
    std::string k;
    for (const auto &[letter, e] : m)
        if (e != 0)
            k += std::string(1, letter) + std::to_string(e);
    return k;
}

inline std::map<char, int> lettersOf(const std::string &key)
{
    std::map<char, int> m;
    std::size_t i = 0;
    while (i < key.size()) {
        const char letter = key[i++];
        std::string digits;
        while (i < key.size() && key[i] >= '0' && key[i] <= '9')
            digits += key[i++];
        m[letter] += std::stoi(digits);
    }
    return m;
}

inline void tidy(Poly &p)
{
    for (auto it = p.begin(); it != p.end();)
        it = it->second == 0 ? p.erase(it) : std::next(it);
}

inline Poly add(Poly a, const Poly &b, long long factor = 1)
{
    for (const auto &[k, v] : b)
        a[k] += factor * v;
    tidy(a);
    return a;
}

inline Poly multiply(const Poly &a, const Poly &b)
{
    if (!readable(a) || !readable(b))
        return unreadable();
    Poly p;
    for (const auto &[ka, va] : a)
        for (const auto &[kb, vb] : b) {
            auto m = lettersOf(ka);
            for (const auto &[letter, e] : lettersOf(kb))
                m[letter] += e;
            p[keyOf(m)] += va * vb;
        }
    tidy(p);
    return p;
}

// Without blanks, with raised digits as "^" runs.
inline std::string normalized(const std::string &text)
{
    std::string s;
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (ch == ' ' || code == 0xFF)
            continue;
        if (code >= 143 && code <= 152)
            s += "^" + std::string(1, static_cast<char>('0' + code - 143)) + "^";
        else
            s += ch;
    }
    // "^2^^3^" is one exponent, 23.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '^' && i + 1 < s.size() && s[i + 1] == '^') {
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

// A sum of terms such as "9x^2^ - 12x + 4" or "-c^4^y + 25".
inline Poly parseSum(const std::string &text)
{
    const std::string s = normalized(text);
    Poly p;
    std::size_t i = 0;
    if (s.empty())
        return unreadable();
    while (i < s.size()) {
        long long sign = 1;
        bool signs = false;
        while (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-')
                sign = -sign;
            signs = true;
            ++i;
        }
        if (i > 0 && !signs)
            return unreadable();
        std::string digits;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            digits += s[i++];
        std::map<char, int> m;
        bool any = !digits.empty();
        while (i < s.size() && s[i] >= 'a' && s[i] <= 'z') {
            const char letter = s[i++];
            int e = 1;
            if (i < s.size() && s[i] == '^') {
                const auto close = s.find('^', i + 1);
                if (close == std::string::npos || close == i + 1)
                    return unreadable();
                const std::string exponent = s.substr(i + 1, close - i - 1);
                if (exponent.find_first_not_of("0123456789") != std::string::npos)
                    return unreadable();
                e = std::stoi(exponent);
                i = close + 1;
            }
            m[letter] += e;
            any = true;
        }
        if (!any)
            return unreadable();
        p[keyOf(m)] += sign * (digits.empty() ? 1 : std::stoll(digits));
    }
    tidy(p);
    return p;
}

// A product: an optional monomial or number in front, then parenthesized sums, or a plain sum.
inline Poly parse(const std::string &text)
{
    const std::string s = normalized(text);
    const auto open = s.find('(');
    if (open == std::string::npos)
        return parseSum(s);
    Poly product = open == 0 ? Poly{{"", 1}} : parseSum(s.substr(0, open));
    if (open > 0 && s.substr(0, open) == "-")
        product = Poly{{"", -1}};
    std::size_t i = open;
    while (i < s.size()) {
        if (s[i] != '(')
            return unreadable();
        const auto close = s.find(')', i);
        if (close == std::string::npos)
            return unreadable();
        product = multiply(product, parseSum(s.substr(i + 1, close - i - 1)));
        i = close + 1;
    }
    return product;
}

inline std::string show(const Poly &p)
{
    if (p.empty())
        return "0";
    std::string s;
    for (auto it = p.rbegin(); it != p.rend(); ++it)
        s += (it->second < 0 ? " - " : " + ") + std::to_string(it->second < 0 ? -it->second : it->second) +
             it->first;
    return s;
}

} // namespace polytest7
