#pragma once

// This test folder's own reading of a distributive identity: both sides evaluated for several
// values of the letters (numbers, letters, implied products such as 2x and dx, the dot,
// parentheses, + and -). An identity holds when the sides agree every time; one that cannot be
// read does not hold.

#include <cctype>
#include <map>
#include <string>

namespace identityeval {

class Evaluator {
public:
    Evaluator(const std::string &s, const std::map<char, long long> &values) : s(s), v(values) {}
    long long sum()
    {
        long long total = product();
        for (;;) {
            skip();
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
                const char op = s[i++];
                const long long t = product();
                total = op == '+' ? total + t : total - t;
            } else {
                return total;
            }
        }
    }
    bool done()
    {
        skip();
        return i == s.size() && ok;
    }
    bool ok = true;

private:
    void skip()
    {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    // Factors side by side (2x, dx) or joined by the dot.
    long long product()
    {
        long long p = factor();
        for (;;) {
            skip();
            if (i < s.size() && s[i] == '\xF8') {
                ++i;
                p *= factor();
            } else if (i < s.size() && (std::isalpha(static_cast<unsigned char>(s[i])) ||
                                        s[i] == '(')) {
                p *= factor();
            } else {
                return p;
            }
        }
    }
    long long factor()
    {
        skip();
        if (i >= s.size()) {
            ok = false;
            return 0;
        }
        if (s[i] == '(') {
            ++i;
            const long long x = sum();
            skip();
            ok = ok && i < s.size() && s[i] == ')';
            ++i;
            return x;
        }
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            long long n = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                n = n * 10 + (s[i++] - '0');
            return n;
        }
        const auto it = v.find(s[i]);
        ok = ok && it != v.end();
        ++i;
        return it == v.end() ? 0 : it->second;
    }
    std::string s;
    std::map<char, long long> v;
    std::size_t i = 0;
};

// True when both sides agree for every tried value of the letters.
inline bool holds(const std::string &identity)
{
    const auto eq = identity.find(" = ");
    if (eq == std::string::npos)
        return false;
    for (int trial = 0; trial < 4; ++trial) {
        std::map<char, long long> values;
        int k = 0;
        for (char c : std::string("defxyz"))
            values[c] = 3 + trial * 7 + k++ * 11; // distinct, non-zero
        Evaluator l(identity.substr(0, eq), values), r(identity.substr(eq + 3), values);
        const long long a = l.sum(), b = r.sum();
        if (!l.done() || !r.done())
            return false;
        if (a != b)
            return false;
    }
    return true;
}

// True when both sides read as expressions.
inline bool readable(const std::string &identity)
{
    const auto eq = identity.find(" = ");
    if (eq == std::string::npos)
        return false;
    std::map<char, long long> values;
    for (char c : std::string("defxyz"))
        values[c] = 1;
    Evaluator l(identity.substr(0, eq), values), r(identity.substr(eq + 3), values);
    l.sum();
    r.sum();
    return l.done() && r.done();
}

} // namespace identityeval
