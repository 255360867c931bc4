#pragma once

// A small polynomial type for the tests of unit 7: a text as a lesson writes it (terms with
// signs, coefficients and variable parts, exponents as superscript codes or as ^ runs, blanks
// anywhere, "Zero" for the zero polynomial) read into variable part -> coefficient, with the
// letters of each part in a fixed order and zero terms left out, so that two texts of the same
// polynomial compare equal however their terms are ordered.

#include <map>
#include <string>

namespace polytest {

using Poly = std::map<std::string, long>;

// Letter -> exponent, from a variable part such as "x" + raised 2 + "y", "x^2^y", "xy".
inline std::map<char, int> monomial(const std::string &part)
{
    std::map<char, int> m;
    char letter = 0;
    bool raised = false;
    std::string exponent;
    auto flush = [&] {
        if (letter != 0)
            m[letter] += exponent.empty() ? 1 : std::stoi(exponent);
        exponent.clear();
    };
    for (char ch : part) {
        const int code = static_cast<unsigned char>(ch);
        if (ch == '^') {
            raised = !raised;
        } else if (code >= 143 && code <= 152) {
            exponent += static_cast<char>('0' + code - 143);
        } else if ((raised || letter != 0) && ch >= '0' && ch <= '9') {
            // The answer boxes write a raised digit as a digit of its own: after a letter it
            // can only be an exponent.
            exponent += ch;
        } else if (ch >= 'a' && ch <= 'z') {
            flush();
            letter = ch;
        }
    }
    flush();
    for (auto it = m.begin(); it != m.end();)
        it = it->second == 0 ? m.erase(it) : std::next(it);
    return m;
}

inline std::string key(const std::map<char, int> &m)
{
    std::string k;
    for (const auto &[letter, e] : m)
        if (e != 0)
            k += std::string(1, letter) + std::to_string(e);
    return k;
}

inline void tidy(Poly &p)
{
    for (auto it = p.begin(); it != p.end();)
        it = it->second == 0 ? p.erase(it) : std::next(it);
}

// Reads a sum of terms; a text it cannot read gives {"?", 1}.
inline Poly parse(const std::string &text)
{
    Poly p;
    std::string s;
    for (char ch : text)
        if (ch != ' ' && ch != '\xFF')
            s += ch;
    if (s == "Zero")
        return p;
    std::size_t i = 0;
    bool any = false;
    while (i < s.size()) {
        long sign = 1;
        while (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-')
                sign = -sign;
            ++i;
        }
        std::string digits;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            digits += s[i++];
        std::string part;
        bool raised = false;
        while (i < s.size() && (raised || (s[i] != '+' && s[i] != '-'))) {
            if (s[i] == '^')
                raised = !raised;
            part += s[i++];
        }
        if (digits.empty() && part.empty())
            return {{"?", 1}};
        p[key(monomial(part))] += sign * (digits.empty() ? 1 : std::stol(digits));
        any = true;
    }
    if (!any)
        return {{"?", 1}};
    tidy(p);
    return p;
}

inline Poly add(Poly a, const Poly &b, long factor = 1)
{
    for (const auto &[k, v] : b)
        a[k] += factor * v;
    tidy(a);
    return a;
}

// Monomial keys multiply by adding their exponents.
inline std::map<char, int> fromKey(const std::string &k)
{
    std::map<char, int> m;
    std::size_t i = 0;
    while (i < k.size()) {
        const char letter = k[i++];
        std::string digits;
        while (i < k.size() && k[i] >= '0' && k[i] <= '9')
            digits += k[i++];
        m[letter] += std::stoi(digits);
    }
    return m;
}

inline Poly multiply(const Poly &a, const Poly &b)
{
    Poly p;
    for (const auto &[ka, va] : a)
        for (const auto &[kb, vb] : b) {
            auto m = fromKey(ka);
            for (const auto &[letter, e] : fromKey(kb))
                m[letter] += e;
            p[key(m)] += va * vb;
        }
    tidy(p);
    return p;
}

// "x^4^y^3^(5 + 4xy^2^)" or "(3x + 2)": a factor (or none) times a parenthesized sum.
inline Poly parseProduct(const std::string &text)
{
    const auto open = text.find('(');
    if (open == std::string::npos)
        return parse(text);
    const auto close = text.rfind(')');
    const std::string factor = text.substr(0, open);
    Poly f = factor.empty() ? Poly{{"", 1}} : parse(factor);
    return multiply(f, parse(text.substr(open + 1, close - open - 1)));
}

inline std::string show(const Poly &p)
{
    if (p.empty())
        return "0";
    std::string s;
    for (const auto &[k, v] : p)
        s += (v < 0 ? " - " : " + ") + std::to_string(v < 0 ? -v : v) + k;
    return s;
}

} // namespace polytest
