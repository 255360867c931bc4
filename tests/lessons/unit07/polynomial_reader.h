#pragma once

// A small polynomial type for the tests of unit 7: polynomials in any letters with whole
// coefficients, read from a text as the lessons write them and multiplied out, so that a
// factorisation can be checked against the polynomial it factors and two answer texts can be
// compared as polynomials.
//
// The reader takes sums and products in the usual notation: numbers, letters, parentheses, a
// product written by juxtaposition or with the multiplication dot (248), exponents as "^" runs
// ("x^2^", "(x + 3)^2^") or as the raised digit codes 143 to 152; blanks and hard blanks (255)
// anywhere. "3x^2^ - 12", "(3x - 1)(2x + 1)", "4x(x + 2)" and "-(x - 1)" all read.

#include <map>
#include <optional>
#include <string>

namespace polytest7c {

// Letter -> exponent; no zero exponents.
using Monomial = std::map<char, int>;

struct Poly {
    std::map<Monomial, long long> terms; // no zero coefficients

    static Poly constant(long long k)
    {
        Poly p;
        if (k != 0)
            p.terms[{}] = k;
        return p;
    }
    static Poly letter(char x)
    {
        Poly p;
        p.terms[{{x, 1}}] = 1;
        return p;
    }
    bool operator==(const Poly &o) const { return terms == o.terms; }
    bool operator!=(const Poly &o) const { return !(*this == o); }

    // The coefficient of a monomial in one letter: coefficient('x', 2) of 6x^2^ + x - 1 is 6.
    long long coefficient(char x, int e) const
    {
        const Monomial m = e == 0 ? Monomial{} : Monomial{{x, e}};
        const auto it = terms.find(m);
        return it == terms.end() ? 0 : it->second;
    }
};

inline Poly operator+(Poly a, const Poly &b)
{
    for (const auto &[m, k] : b.terms)
        if ((a.terms[m] += k) == 0)
            a.terms.erase(m);
    return a;
}

inline Poly operator*(const Poly &a, const Poly &b)
{
    Poly p;
    for (const auto &[ma, ka] : a.terms)
        for (const auto &[mb, kb] : b.terms) {
            Monomial m = ma;
            for (const auto &[x, e] : mb)
                m[x] += e;
            p = p + Poly{{{m, ka * kb}}};
        }
    return p;
}

inline Poly operator-(const Poly &a, const Poly &b)
{
    return a + Poly::constant(-1) * b;
}

inline Poly power(const Poly &a, int e)
{
    Poly p = Poly::constant(1);
    for (int i = 0; i < e; ++i)
        p = p * a;
    return p;
}

// "6x^2^ + x - 1", terms by falling degree of their letters.
inline std::string show(const Poly &p)
{
    if (p.terms.empty())
        return "0";
    std::string s;
    for (auto it = p.terms.rbegin(); it != p.terms.rend(); ++it) {
        const long long k = it->second;
        std::string letters;
        for (const auto &[x, e] : it->first)
            letters += std::string(1, x) + (e == 1 ? "" : "^" + std::to_string(e) + "^");
        const long long size = k < 0 ? -k : k;
        if (!s.empty())
            s += k < 0 ? " - " : " + ";
        else if (k < 0)
            s += "-";
        s += (size == 1 && !letters.empty() ? "" : std::to_string(size)) + letters;
    }
    return s;
}

namespace detail {

struct Reader {
    std::string s;
    std::size_t i = 0;
    bool failed = false;

    bool more() const { return i < s.size(); }
    char peek() const { return more() ? s[i] : '\0'; }
    static bool raisedDigit(char ch)
    {
        const int code = static_cast<unsigned char>(ch);
        return code >= 143 && code <= 152;
    }

    // An exponent after a factor: a "^" run of digits or raised digit codes; 1 when none.
    int exponent()
    {
        std::string digits;
        if (peek() == '^') {
            ++i;
            while (more() && peek() != '^')
                digits += s[i++];
            if (peek() != '^' || digits.empty()) {
                failed = true;
                return 1;
            }
            ++i;
        } else {
            while (more() && raisedDigit(peek()))
                digits += static_cast<char>('0' + static_cast<unsigned char>(s[i++]) - 143);
        }
        if (digits.empty())
            return 1;
        for (char d : digits)
            if (d < '0' || d > '9')
                failed = true;
        return failed ? 1 : std::stoi(digits);
    }

    std::optional<Poly> factor()
    {
        const char ch = peek();
        if (ch >= '0' && ch <= '9') {
            long long k = 0;
            while (more() && peek() >= '0' && peek() <= '9')
                k = k * 10 + (s[i++] - '0');
            return power(Poly::constant(k), exponent());
        }
        if (ch >= 'a' && ch <= 'z') {
            ++i;
            return power(Poly::letter(ch), exponent());
        }
        if (ch == '(') {
            ++i;
            Poly inside = sum();
            if (peek() != ')') {
                failed = true;
                return std::nullopt;
            }
            ++i;
            return power(inside, exponent());
        }
        return std::nullopt;
    }

    Poly product()
    {
        Poly p = Poly::constant(1);
        bool any = false;
        for (;;) {
            if (peek() == '\xF8') {
                ++i;
                continue;
            }
            const std::optional<Poly> f = factor();
            if (!f)
                break;
            p = p * *f;
            any = true;
        }
        if (!any)
            failed = true;
        return p;
    }

    Poly sum()
    {
        Poly total;
        bool first = true;
        while (more() && peek() != ')') {
            long long sign = 1;
            bool signed_ = false;
            while (peek() == '+' || peek() == '-') {
                if (peek() == '-')
                    sign = -sign;
                signed_ = true;
                ++i;
            }
            if (!first && !signed_) {
                failed = true;
                break;
            }
            total = total + Poly::constant(sign) * product();
            first = false;
            if (failed)
                break;
        }
        if (first)
            failed = true;
        return total;
    }
};

} // namespace detail

// The polynomial a text stands for; nothing when the text is no polynomial.
inline std::optional<Poly> parse(const std::string &text)
{
    detail::Reader r;
    for (char ch : text)
        if (ch != ' ' && ch != '\xFF')
            r.s += ch;
    const Poly p = r.sum();
    if (r.failed || r.more())
        return std::nullopt;
    return p;
}

} // namespace polytest7c
