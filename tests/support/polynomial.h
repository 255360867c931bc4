#pragma once

// A small polynomial type for the lesson tests: polynomials in any letters with whole
// coefficients, read from a text as the lessons write it and multiplied out, so that a test
// compares polynomials rather than texts (terms in any order, a factorisation against the
// polynomial it factors).
//
//   polytest::Poly p = polytest::read("(3x - 1)(2x + 1)");    // unreadable text: !p.readable
//   std::optional<polytest::Poly> q = polytest::parse("6x^2^ + x - 1");   // nullopt when unreadable
//   p == *q;  p + q;  p - q;  p * q;  power(p, 2);  show(p) == "6x^2^ + x - 1"
//
// The reader takes sums and products in the usual notation: whole numbers, letters a to z,
// parentheses, a product written by juxtaposition or with the multiplication dot (248), a leading
// sign on any term ("-(x - 1)"), exponents after a number, letter or parenthesis written as "^"
// runs ("x^2^", "(x + 3)^2^", "x^1^^2^" is x to the 12th) or as the lesson font's raised digits
// (codes 143 to 152); digits written on the line right after a letter are its exponent too
// ("x2y" is x^2^y, as some answer boxes write it). Blanks and hard blanks (255) may stand
// anywhere. "Zero" reads as 0.
//
// An unreadable text gives Poly::unreadable(), which equals only another unreadable text and
// stays unreadable through sums and products.

#include <compare>
#include <map>
#include <optional>
#include <string>

namespace polytest {

// Letter -> exponent; no zero exponents.
using Monomial = std::map<char, int>;

struct Poly {
    std::map<Monomial, long long> terms; // no zero coefficients
    bool readable = true;

    static Poly constant(long long k) { return term({}, k); }
    static Poly letter(char x) { return term({{x, 1}}, 1); }
    static Poly term(const Monomial &m, long long k)
    {
        Poly p;
        if (k != 0)
            p.terms[m] = k;
        return p;
    }
    static Poly unreadable()
    {
        Poly p;
        p.readable = false;
        return p;
    }

    std::size_t size() const { return terms.size(); } // the number of terms
    long long coefficient(const Monomial &m) const
    {
        const auto it = terms.find(m);
        return it == terms.end() ? 0 : it->second;
    }
    // coefficient('x', 2) of 6x^2^ + x - 1 is 6; coefficient('x', 0) is -1.
    long long coefficient(char x, int e) const { return coefficient(e == 0 ? Monomial{} : Monomial{{x, e}}); }

    friend bool operator==(const Poly &, const Poly &) = default;
    friend auto operator<=>(const Poly &, const Poly &) = default; // any order, for std::set
};

// The greatest common divisor of the coefficients (0 for the zero polynomial): a factor whose
// content is above 1 still holds a common factor.
inline long long content(const Poly &p)
{
    long long g = 0;
    for (const auto &[m, k] : p.terms) {
        long long a = k < 0 ? -k : k;
        while (a != 0) {
            const long long r = g % a;
            g = a;
            a = r;
        }
    }
    return g;
}

inline Poly operator+(Poly a, const Poly &b)
{
    if (!a.readable || !b.readable)
        return Poly::unreadable();
    for (const auto &[m, k] : b.terms)
        if ((a.terms[m] += k) == 0)
            a.terms.erase(m);
    return a;
}

inline Poly operator*(const Poly &a, const Poly &b)
{
    if (!a.readable || !b.readable)
        return Poly::unreadable();
    Poly p;
    for (const auto &[ma, ka] : a.terms)
        for (const auto &[mb, kb] : b.terms) {
            Monomial m = ma;
            for (const auto &[x, e] : mb)
                if ((m[x] += e) == 0)
                    m.erase(x);
            p = p + Poly::term(m, ka * kb);
        }
    return p;
}

inline Poly operator-(const Poly &a)
{
    return Poly::constant(-1) * a;
}

inline Poly operator-(const Poly &a, const Poly &b)
{
    return a + -b;
}

inline Poly power(const Poly &a, int e)
{
    Poly p = Poly::constant(1);
    for (int i = 0; i < e; ++i)
        p = p * a;
    return p;
}

// p divided term by term by a one-term divisor; nothing when a coefficient or an exponent of the
// quotient would not be whole.
inline std::optional<Poly> divide(const Poly &p, const Poly &divisor)
{
    if (!p.readable || !divisor.readable || divisor.size() != 1)
        return std::nullopt;
    const auto &[dm, dk] = *divisor.terms.begin();
    Poly q;
    for (const auto &[m, k] : p.terms) {
        Monomial r = m;
        for (const auto &[x, e] : dm)
            if ((r[x] -= e) == 0)
                r.erase(x);
        for (const auto &[x, e] : r)
            if (e < 0)
                return std::nullopt;
        if (k % dk != 0)
            return std::nullopt;
        q = q + Poly::term(r, k / dk);
    }
    return q;
}

// "6x^2^ + x - 1": terms by falling order of their letters; "0", "?" for an unreadable text.
inline std::string show(const Poly &p)
{
    if (!p.readable)
        return "?";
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
    std::string s; // without blanks, raised digits as "^" runs
    std::size_t i = 0;
    bool failed = false;

    bool more() const { return i < s.size(); }
    char peek() const { return more() ? s[i] : '\0'; }

    // An exponent after a factor: a "^" run of digits; 1 when none.
    int exponent()
    {
        if (peek() != '^')
            return 1;
        ++i;
        std::string digits;
        while (more() && peek() != '^')
            digits += s[i++];
        if (peek() != '^' || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            failed = true;
            return 1;
        }
        ++i;
        return std::stoi(digits);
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

// Without blanks; raised digits and "^" runs alike, one run per exponent ("^1^^2^" is "^12^").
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
    // Digits right after a letter are its exponent: some answer boxes write a raised digit on the
    // line ("x2y" is x^2^y).
    std::string marked;
    bool raised = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '^')
            raised = !raised;
        if (!raised && i > 0 && s[i - 1] >= 'a' && s[i - 1] <= 'z' && s[i] >= '0' && s[i] <= '9') {
            marked += '^';
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                marked += s[i++];
            marked += '^';
            --i;
            continue;
        }
        marked += s[i];
    }
    s = marked;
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

} // namespace detail

// The polynomial a text stands for; nothing when the text is no polynomial.
inline std::optional<Poly> parse(const std::string &text)
{
    detail::Reader r;
    r.s = detail::normalized(text);
    if (r.s == "Zero")
        return Poly{};
    const Poly p = r.sum();
    if (r.failed || r.more())
        return std::nullopt;
    return p;
}

// The polynomial a text stands for; Poly::unreadable() when the text is no polynomial.
inline Poly read(const std::string &text)
{
    return parse(text).value_or(Poly::unreadable());
}

} // namespace polytest
