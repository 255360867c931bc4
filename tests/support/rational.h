#pragma once

// An exact fraction for checking the arithmetic lessons' answers apart from their models: sums,
// differences and products kept in lowest terms with a positive denominator, compared as values,
// read from the texts the lessons show ("3/4", "2", "1 1/2").

#include <cstdint>
#include <numeric>
#include <ostream>
#include <sstream>
#include <string>

namespace testsupport {

struct Rational {
    std::int64_t num = 0, den = 1;

    Rational(std::int64_t n = 0, std::int64_t d = 1) : num(n), den(d)
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const std::int64_t g = std::gcd(num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    friend Rational operator+(Rational a, Rational b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Rational operator-(Rational a, Rational b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend Rational operator*(Rational a, Rational b) { return {a.num * b.num, a.den * b.den}; }
    friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
    friend bool operator<(Rational a, Rational b) { return a.num * b.den < b.num * a.den; }
    friend std::ostream &operator<<(std::ostream &o, Rational r) { return o << r.num << "/" << r.den; }

    // Reads "a", "a/b" or "w a/b" (a mixed number); den 0 when the text is none of these.
    static Rational parse(const std::string &text)
    {
        std::istringstream in(text);
        std::int64_t a = 0, b = 0, c = 0;
        char slash = 0;
        if (!(in >> a))
            return Rational{0, 1}.invalid();
        if (!(in >> std::ws) || in.eof())
            return {a, 1};
        if (in.peek() == '/') {
            in >> slash >> b;
            return b == 0 ? Rational{}.invalid() : Rational{a, b};
        }
        if (!(in >> b >> slash >> c) || slash != '/' || c == 0)
            return Rational{}.invalid();
        return Rational{a, 1} + Rational{b, c};
    }

private:
    Rational invalid() const
    {
        Rational r;
        r.den = 0;
        return r;
    }
};

} // namespace testsupport
