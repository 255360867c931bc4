#pragma once

// An evaluator of the expressions Order of Operations displays, written apart from the lesson's
// own evaluation: a recursive-descent parser of the text with the usual precedence.

#include <stdexcept>
#include <string>

namespace ootest {

// expr := term {(+|-) term}; term := factor {(times|divide) factor}; factor := primary [raised
// digit]; primary := number | "(" expr ")". Stops at " = ?". Division must come out whole.
class TextEvaluator {
public:
    explicit TextEvaluator(const std::string &text) : s(text)
    {
        const auto end = s.find(" = ?");
        if (end == std::string::npos || end + 4 != s.size())
            throw std::runtime_error("no \" = ?\" at the end");
        s.resize(end);
    }
    long long value()
    {
        const long long v = expr();
        if (pos != s.size())
            throw std::runtime_error("left over: " + s.substr(pos));
        return v;
    }

private:
    unsigned char peek() const { return pos < s.size() ? static_cast<unsigned char>(s[pos]) : 0; }
    long long expr()
    {
        long long v = term();
        while (peek() == '+' || peek() == '-') {
            const char op = s[pos++];
            const long long r = term();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    long long term()
    {
        long long v = factor();
        while (peek() == 141 || peek() == 134) {
            const unsigned char op = static_cast<unsigned char>(s[pos++]);
            const long long r = factor();
            if (op == 141) {
                v *= r;
            } else {
                if (r == 0 || v % r != 0)
                    throw std::runtime_error("inexact division");
                v /= r;
            }
        }
        return v;
    }
    long long factor()
    {
        long long v = primary();
        if (peek() >= 143 && peek() <= 152) {
            const int n = peek() - 143;
            ++pos;
            long long p = 1;
            for (int i = 0; i < n; ++i)
                p *= v;
            v = p;
        }
        return v;
    }
    long long primary()
    {
        if (peek() == '(') {
            ++pos;
            const long long v = expr();
            if (peek() != ')')
                throw std::runtime_error("missing )");
            ++pos;
            return v;
        }
        if (peek() < '0' || peek() > '9')
            throw std::runtime_error("number expected at " + std::to_string(pos));
        long long v = 0;
        while (peek() >= '0' && peek() <= '9')
            v = v * 10 + (s[pos++] - '0');
        return v;
    }

    std::string s;
    std::size_t pos = 0;
};

inline long long evaluateText(const std::string &text)
{
    return TextEvaluator(text).value();
}

} // namespace ootest
