#pragma once

// The test's own reading of the word phrases of "Translating Words Into Expressions": an English
// phrase of two operations read with a grammar written here from the phrases a student learns,
// and an algebraic expression (letters, + and -, the multiplication dot 248, the division sign
// 134, brackets) evaluated as an exact fraction. A phrase and an expression are equivalent when
// they agree on two sets of letter values.

#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace unit04test {

struct Fraction {
    long long num = 0, den = 1;
    Fraction() = default;
    Fraction(long long n, long long d = 1) : num(n), den(d) { norm(); }
    void norm()
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const long long g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    friend Fraction operator+(Fraction a, Fraction b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Fraction operator-(Fraction a, Fraction b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend Fraction operator*(Fraction a, Fraction b) { return {a.num * b.num, a.den * b.den}; }
    friend Fraction operator/(Fraction a, Fraction b) { return {a.num * b.den, a.den * b.num}; }
    friend bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }
};

// Two ways of giving the letters values (distinct for distinct letters, never zero).
inline Fraction letterValue(char letter, int set)
{
    const int i = letter - 'A' + 1;
    return set == 0 ? Fraction(i + 1) : Fraction(3 * i * i + 7);
}

using Value = std::function<Fraction(int set)>;

// An algebraic expression: letters, + - (248) (134) and brackets; nullopt when it does not read.
inline std::optional<Value> readAlgebraic(const std::string &s)
{
    std::size_t i = 0;
    std::function<std::optional<Value>()> sum, product, factor;
    factor = [&]() -> std::optional<Value> {
        if (i < s.size() && s[i] == '(') {
            ++i;
            auto v = sum();
            if (!v || i >= s.size() || s[i] != ')')
                return std::nullopt;
            ++i;
            return v;
        }
        if (i < s.size() && s[i] >= 'A' && s[i] <= 'Z') {
            const char c = s[i++];
            return Value([c](int set) { return letterValue(c, set); });
        }
        return std::nullopt;
    };
    product = [&]() -> std::optional<Value> {
        auto v = factor();
        while (v && i < s.size() && (s[i] == '\xF8' || s[i] == '\x86')) {
            const bool times = s[i++] == '\xF8';
            auto w = factor();
            if (!w)
                return std::nullopt;
            Value a = *v, b = *w;
            v = times ? Value([a, b](int k) { return a(k) * b(k); })
                      : Value([a, b](int k) { return a(k) / b(k); });
        }
        return v;
    };
    sum = [&]() -> std::optional<Value> {
        auto v = product();
        while (v && i < s.size() && (s[i] == '+' || s[i] == '-')) {
            const bool plus = s[i++] == '+';
            auto w = product();
            if (!w)
                return std::nullopt;
            Value a = *v, b = *w;
            v = plus ? Value([a, b](int k) { return a(k) + b(k); })
                     : Value([a, b](int k) { return a(k) - b(k); });
        }
        return v;
    };
    auto v = sum();
    if (!v || i != s.size())
        return std::nullopt;
    return v;
}

// The phrases of one operation: L the left operand, R the right one, and what they mean.
struct Pattern {
    const char *text;
    char op; // + - * /
};

inline const std::vector<Pattern> &patterns()
{
    static const std::vector<Pattern> all = {
        {"the quantity L increased by R", '+'}, {"the sum of L and R", '+'},
        {"the quantity L more than R", '+'},    {"the quantity L plus R", '+'},
        {"the difference of L and R", '-'},     {"the quantity R less than L", '-'},
        {"the quantity L decreased by R", '-'}, {"the quantity L minus R", '-'},
        {"the quantity R subtracted from L", '-'},
        {"the quantity L multiplied by R", '*'}, {"the quantity L times R", '*'},
        {"the product of L and R", '*'},         {"the quotient of L and R", '/'},
        {"the quantity L divided by R", '/'},    {"the ratio of L to R", '/'},
    };
    return all;
}

inline Value combine(char op, Value a, Value b)
{
    switch (op) {
    case '+': return [a, b](int k) { return a(k) + b(k); };
    case '-': return [a, b](int k) { return a(k) - b(k); };
    case '*': return [a, b](int k) { return a(k) * b(k); };
    default: return [a, b](int k) { return a(k) / b(k); };
    }
}

// Every reading of a phrase whose operands are letters or (right operands) a phrase of letters.
inline std::vector<Value> readPhrase(const std::string &phrase, int depth = 2)
{
    std::vector<Value> out;
    if (phrase.size() == 1 && phrase[0] >= 'A' && phrase[0] <= 'Z') {
        const char c = phrase[0];
        out.push_back([c](int set) { return letterValue(c, set); });
        return out;
    }
    if (depth == 0)
        return out;
    for (const Pattern &p : patterns()) {
        std::string re = p.text;
        const bool rightFirst = re.find('R') < re.find('L');
        re.replace(re.find('L'), 1, "([A-Z])");
        re.replace(re.find('R'), 1, "(.+)");
        std::smatch m;
        if (!std::regex_match(phrase, m, std::regex(re)))
            continue;
        const std::string left = m[rightFirst ? 2 : 1].str();
        const std::string right = m[rightFirst ? 1 : 2].str();
        const char l = left[0];
        for (const Value &r : readPhrase(right, depth - 1))
            out.push_back(combine(p.op, [l](int set) { return letterValue(l, set); }, r));
    }
    return out;
}

// The phrase as a sentence start read back: its first letter made small again.
inline std::vector<Value> readSentence(std::string phrase)
{
    if (!phrase.empty() && phrase[0] >= 'A' && phrase[0] <= 'Z')
        phrase[0] = static_cast<char>(phrase[0] + 32);
    return readPhrase(phrase);
}

inline bool same(const Value &a, const Value &b)
{
    return a(0) == b(0) && a(1) == b(1);
}

} // namespace unit04test
