#pragma once

// Exact arithmetic for checking the line lessons of unit 8 (The Slope of a Line, The Equation of
// a Line) from what their screens say: a fraction type, a reader of a number text ("3", "-3/7"),
// and an evaluator of the worked rows ("(3/7)(7)+2", "-4+3", "-(1/2)(-4)-1"), so a test never
// leans on the model's own arithmetic.

#include <cstdlib>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>

namespace linecheck {

struct Frac {
    long n = 0, d = 1;
    Frac() = default;
    Frac(long num, long den = 1) : n(num), d(den)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long g = std::gcd(std::labs(n), d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    friend Frac operator+(Frac a, Frac b) { return Frac(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Frac operator-(Frac a, Frac b) { return Frac(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Frac operator*(Frac a, Frac b) { return Frac(a.n * b.n, a.d * b.d); }
    friend Frac operator/(Frac a, Frac b) { return Frac(a.n * b.d, a.d * b.n); }
    friend Frac operator-(Frac a) { return Frac(-a.n, a.d); }
    friend bool operator==(Frac a, Frac b) { return a.n == b.n && a.d == b.d; }
    bool whole() const { return d == 1; }
    friend std::ostream &operator<<(std::ostream &os, Frac f)
    {
        os << f.n;
        if (f.d != 1)
            os << "/" << f.d;
        return os;
    }
};

// The value of an expression of whole numbers, + and -, / and multiplication by juxtaposed
// parentheses; nullopt when the text is no such expression (or divides by 0).
class Evaluator {
public:
    explicit Evaluator(std::string s) : m_s(std::move(s)) {}
    std::optional<Frac> value()
    {
        if (m_s.empty())
            return std::nullopt;
        std::optional<Frac> v = expr();
        if (!v || m_i != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    std::optional<Frac> expr()
    {
        std::optional<Frac> v = term();
        while (v && m_i < m_s.size() && (m_s[m_i] == '+' || m_s[m_i] == '-')) {
            const char op = m_s[m_i++];
            const std::optional<Frac> t = term();
            if (!t)
                return std::nullopt;
            v = op == '+' ? *v + *t : *v - *t;
        }
        return v;
    }
    std::optional<Frac> term()
    {
        std::optional<Frac> v = unary();
        while (v && m_i < m_s.size() && (m_s[m_i] == '/' || m_s[m_i] == '(')) {
            if (m_s[m_i] == '/') {
                ++m_i;
                const std::optional<Frac> t = unary();
                if (!t || t->n == 0)
                    return std::nullopt;
                v = *v / *t;
            } else {
                const std::optional<Frac> t = unary();
                if (!t)
                    return std::nullopt;
                v = *v * *t;
            }
        }
        return v;
    }
    std::optional<Frac> unary()
    {
        if (m_i < m_s.size() && m_s[m_i] == '-') {
            ++m_i;
            const std::optional<Frac> v = unary();
            return v ? std::optional<Frac>(-*v) : std::nullopt;
        }
        if (m_i < m_s.size() && m_s[m_i] == '(') {
            ++m_i;
            const std::optional<Frac> v = expr();
            if (!v || m_i >= m_s.size() || m_s[m_i] != ')')
                return std::nullopt;
            ++m_i;
            return v;
        }
        const std::size_t start = m_i;
        while (m_i < m_s.size() && m_s[m_i] >= '0' && m_s[m_i] <= '9')
            ++m_i;
        if (m_i == start)
            return std::nullopt;
        return Frac(std::stol(m_s.substr(start, m_i - start)));
    }

    std::string m_s;
    std::size_t m_i = 0;
};

inline std::optional<Frac> evaluate(const std::string &s)
{
    return Evaluator(s).value();
}

// The text as the lesson should write the value: "3", "-3/7".
inline std::string text(Frac f)
{
    return f.d == 1 ? std::to_string(f.n) : std::to_string(f.n) + "/" + std::to_string(f.d);
}

// The text without the blanks at its ends.
inline std::string trimmed(const std::string &s)
{
    const auto from = s.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// A line as an equation of the lessons writes it ("y = (-3/4)x+3", "y=-x-2", "y=0", "x=0"; blanks
// ignored): its slope and intercept, or upright through x = at.
struct Line {
    bool upright = false;
    Frac m, b, at;
    friend bool operator==(const Line &l, const Line &r)
    {
        return l.upright == r.upright && (l.upright ? l.at == r.at : l.m == r.m && l.b == r.b);
    }
};

inline std::optional<Line> readLine(std::string s)
{
    std::string t;
    for (char c : s)
        if (c != ' ')
            t += c;
    Line line;
    if (t.rfind("x=", 0) == 0) {
        const std::optional<Frac> at = evaluate(t.substr(2));
        if (!at)
            return std::nullopt;
        line.upright = true;
        line.at = *at;
        return line;
    }
    if (t.rfind("y=", 0) != 0)
        return std::nullopt;
    t = t.substr(2);
    const auto x = t.find('x');
    if (x == std::string::npos) {
        const std::optional<Frac> b = evaluate(t);
        if (!b)
            return std::nullopt;
        line.b = *b;
        return line;
    }
    const std::string coefficient = t.substr(0, x), rest = t.substr(x + 1);
    if (coefficient.empty() || coefficient == "-") {
        line.m = coefficient.empty() ? 1 : -1;
    } else {
        const std::optional<Frac> m = evaluate(coefficient);
        if (!m)
            return std::nullopt;
        line.m = *m;
    }
    if (!rest.empty()) {
        if (rest[0] != '+' && rest[0] != '-')
            return std::nullopt;
        const std::optional<Frac> b = evaluate(rest[0] == '+' ? rest.substr(1) : rest);
        if (!b)
            return std::nullopt;
        line.b = *b;
    }
    return line;
}

} // namespace linecheck
