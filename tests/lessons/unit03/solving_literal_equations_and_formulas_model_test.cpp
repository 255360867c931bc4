// The literal equations of "Solving Literal Equations and Formulas" over many seeds: the letters
// and numbers keep their ranges; each box's answer "L1 = ..." is put back into the printed
// equation here, in exact fractions with values for the other letters, and exactly one box, the
// one the order gives choice 1, makes it hold; no two boxes read alike; a seed keeps its problem.

#include "lessons/unit03/solving_literal_equations_and_formulas_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace solving_literal_equations;

class LiteralEquationsModelTest : public testsupport::AppTest {};

// ---- exact arithmetic on the printed texts -----------------------------------------------------

struct Q {
    long long n = 0, d = 1;
};
// Puts the sign on the numerator and divides both parts by their gcd: {4, -6} becomes {-4, 6},
// then {-2, 3}. Zero becomes {0, 1}, since gcd(0, d) is d. Only {0, 0} has g of 0 and comes back
// unchanged.
Q norm(Q q)
{
    if (q.d < 0) {
        q.n = -q.n;
        q.d = -q.d;
    }
    const long long g = std::gcd(q.n < 0 ? -q.n : q.n, q.d);
    return g ? Q{q.n / g, q.d / g} : q;
}
// Adds by cross-multiplying and then reduces: 1/2 + 1/3 is {3 + 2, 6}, which is 5/6.
Q operator+(Q a, Q b) { return norm({a.n * b.d + b.n * a.d, a.d * b.d}); }
// Needs no norm: the sign already sits on the numerator, so a reduced value stays reduced.
Q operator-(Q a) { return {-a.n, a.d}; }
Q operator*(Q a, Q b) { return norm({a.n * b.n, a.d * b.d}); }
// The new denominator a.d * b.n turns negative when b is negative, and norm moves that sign up.
// term() rejects a zero divisor before it gets here.
Q operator/(Q a, Q b) { return norm({a.n * b.d, a.d * b.n}); }
// Compares by cross products, so unreduced forms such as 2/4 and 1/2 still count as equal.
bool operator==(Q a, Q b) { return a.n * b.d == b.n * a.d; }

// An expression as the lesson prints it: letters, whole numbers, + and - between terms, a
// leading minus, products written side by side ("3k", "hm", "-4(k + 5)"), "/" and parentheses;
// blanks and hard blanks between them.
class Evaluator {
public:
    // Drops blanks and hard blanks ('\xFF') so the parser sees compact text. The letter values are
    // held by reference, so the map must outlive the Evaluator, as it does inside evaluate().
    Evaluator(const std::string &text, const std::map<char, Q> &values) : m_values(values)
    {
        for (char c : text)
            if (c != ' ' && c != '\xFF')
                m_s += c;
    }
    // Succeeds only when the sum uses up the whole text; trailing text such as a stray ")" gives
    // nullopt.
    std::optional<Q> whole()
    {
        const std::optional<Q> v = sum();
        if (!v || m_i != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    // '\0' at the end matches no rule, so every loop stops there.
    char peek() const { return m_i < m_s.size() ? m_s[m_i] : '\0'; }
    // Reads terms left to right and turns subtraction into adding the negated term: "-7 + 5k" with
    // k = 3 gives -7 + 15 = 8.
    std::optional<Q> sum()
    {
        std::optional<Q> v = signedTerm();
        while (v && (peek() == '+' || peek() == '-')) {
            const char op = m_s[m_i++];
            const std::optional<Q> t = signedTerm();
            if (!t)
                return std::nullopt;
            v = op == '+' ? *v + *t : *v + -*t;
        }
        return v;
    }
    // A leading minus negates the whole term that follows, so "-4(k + 5)" is read as -(4·(k + 5)).
    std::optional<Q> signedTerm()
    {
        if (peek() == '-') {
            ++m_i;
            const std::optional<Q> t = signedTerm();
            return t ? std::optional<Q>(-*t) : std::nullopt;
        }
        return term();
    }
    // Letters, digits or "(" right after a factor multiply it; "/" divides by the next factor
    // only. Both bind left to right, so "-(m - k)/12" is -((m - k)/12). A zero divisor gives
    // nullopt.
    std::optional<Q> term()
    {
        std::optional<Q> v = factor();
        while (v) {
            if (peek() == '/') {
                ++m_i;
                const std::optional<Q> f = factor();
                if (!f || f->n == 0)
                    return std::nullopt;
                v = *v / *f;
            } else if (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '(') {
                const std::optional<Q> f = factor();
                if (!f)
                    return std::nullopt;
                v = *v * *f;
            } else {
                break;
            }
        }
        return v;
    }
    // A letter is one character, so "hm" is h times m by way of term's loop. A letter that is not
    // in the map fails, and so does a parenthesis that is never closed.
    std::optional<Q> factor()
    {
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            long long n = 0;
            while (std::isdigit(static_cast<unsigned char>(peek())))
                n = n * 10 + (m_s[m_i++] - '0');
            return Q{n, 1};
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++m_i;
            const auto at = m_values.find(c);
            return at == m_values.end() ? std::nullopt : std::optional<Q>(at->second);
        }
        if (c == '(') {
            ++m_i;
            const std::optional<Q> v = sum();
            if (!v || peek() != ')')
                return std::nullopt;
            ++m_i;
            return v;
        }
        return std::nullopt;
    }

    // Compact text, read position, and the values given for the letters.
    std::string m_s;
    std::size_t m_i = 0;
    const std::map<char, Q> &m_values;
};

std::optional<Q> evaluate(const std::string &text, const std::map<char, Q> &values)
{
    return Evaluator(text, values).whole();
}

// The equation as printed, one text with "=" (form 3's fraction written with its parentheses).
std::string printedEquation(const Problem &p)
{
    // For form 3 equationText starts at " = ", so the numerator and denominator are put in front,
    // each in parentheses.
    if (p.form == 3)
        return "(" + fractionNumerator(p) + ")/(" + fractionDenominator(p) + ")" + equationText(p);
    return equationText(p);
}

// The text answer box k shows: form 1 its choice, forms 2 and 3 "L1 = " before it.
std::string boxAnswer(const Problem &p, int k)
{
    // order maps a box number (1 to 4) to the choice it shows.
    const std::string &t = p.choice[static_cast<std::size_t>(p.order[static_cast<std::size_t>(k)])];
    return p.form == 1 ? t : p.l1 + " = " + t;
}

// True when "L1 = expression" makes the equation hold for these values of the other letters.
bool solves(const std::string &equation, const std::string &answer, char l1,
            std::map<char, Q> values)
{
    // The answer must start with exactly the letter L1 and " = ". values is a copy, so setting L1
    // below leaves the caller's map untouched. The equation is split at its first '='.
    const std::size_t eq = answer.find(" = ");
    if (eq == std::string::npos || answer.substr(0, eq) != std::string(1, l1))
        return false;
    const std::optional<Q> v = evaluate(answer.substr(eq + 3), values);
    if (!v)
        return false;
    values[l1] = *v;
    const std::size_t e = equation.find('=');
    const std::optional<Q> left = evaluate(equation.substr(0, e), values);
    const std::optional<Q> right = evaluate(equation.substr(e + 1), values);
    return left && right && *left == *right;
}

bool isLetter(const std::string &s)
{
    return s.size() == 1 && std::string(kLetters).find(s[0]) != std::string::npos;
}

// A box counts as solving only if it holds for both value sets. Exactly one box must solve, and it
// must be the box the order gives choice 1.
TEST_F(LiteralEquationsModelTest, TheAnswerInExactlyOneBoxSolvesTheEquation)
{
    // Two sets of values for the letters, so that no wrong answer holds by chance for both.
    std::map<char, Q> values[2];
    // The k-th letter of kLetters gets 3 + 2k in set 0 and (-7 + 5k)/3 in set 1. The letter at
    // index 2, for example, gets 7 and 1/3.
    for (const char *c = kLetters; *c; ++c) {
        const long long k = c - kLetters;
        values[0][*c] = Q{3 + 2 * k, 1};
        values[1][*c] = Q{-7 + 5 * k, 3};
    }
    // These counters show that each form and each special case turns up often enough over the 3000
    // seeds.
    int forms[4] = {0, 0, 0, 0}, product = 0, numberL3 = 0, unitDifference = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        // These asserts keep forms[p.form] inside 1 to 3.
        ASSERT_GE(p.form, 1);
        ASSERT_LE(p.form, 3);
        ++forms[p.form];
        EXPECT_TRUE(isLetter(p.l1) && isLetter(p.l2));
        EXPECT_NE(p.l1, p.l2);
        EXPECT_NE(p.a, 0);
        EXPECT_NE(p.b, 0);
        EXPECT_NE(std::abs(p.a), std::abs(p.b));
        EXPECT_LE(std::abs(p.a), 9);
        EXPECT_LE(std::abs(p.b), 9);
        if (p.form == 1) {
            // In form 1, L3 is a letter, a two-letter product ending in L4, or the number b
            // itself.
            product += p.l3.size() == 2;
            numberL3 += p.l3 == std::to_string(p.b);
            EXPECT_TRUE(isLetter(p.l3) || (p.l3.size() == 2 && p.l3.substr(1) == p.l4) ||
                        p.l3 == std::to_string(p.b))
                << p.l3;
        }
        if (p.form == 2) {
            EXPECT_TRUE(isLetter(p.l3));
            EXPECT_TRUE(p.l3 != p.l1 && p.l3 != p.l2);
            unitDifference += std::abs(p.a - p.b) == 1;
        }
        if (p.form == 3) {
            EXPECT_GE(std::abs(p.a), 2);
            EXPECT_GE(p.b, 2);
            EXPECT_EQ(std::gcd(std::abs(p.a), p.b), 1);
            EXPECT_NE(p.d, 0);
            EXPECT_LE(std::abs(p.d), 9);
        }

        const std::string equation = printedEquation(p);
        std::set<std::string> shown, orders;
        int solving = 0, rightBox = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string answer = boxAnswer(p, k);
            shown.insert(answer);
            orders.insert(std::to_string(p.order[static_cast<std::size_t>(k)]));
            if (solves(equation, answer, p.l1[0], values[0]) &&
                solves(equation, answer, p.l1[0], values[1])) {
                ++solving;
                rightBox = k;
            }
        }
        EXPECT_EQ(solving, 1) << equation;
        EXPECT_EQ(p.order[static_cast<std::size_t>(rightBox)], p.rightChoice) << equation;
        EXPECT_EQ(p.rightChoice, 1);
        EXPECT_EQ(shown.size(), 4u) << "no two boxes read alike";
        EXPECT_EQ(orders.size(), 4u);
    }
    // Each form has to come up in more than 800 of the 3000 seeds.
    for (int f = 1; f <= 3; ++f)
        EXPECT_GT(forms[f], 800) << "form " << f;
    EXPECT_GT(product, 100);
    EXPECT_GT(numberL3, 100);
    EXPECT_GT(unitDifference, 20);
}

// The texts as the student reads them, for the cases worth seeing.
TEST_F(LiteralEquationsModelTest, TextsOfTheThreeForms)
{
    Problem p;
    p.form = 1;
    p.l1 = "p";
    p.l2 = "k";
    p.l3 = "-7";
    p.a = -5;
    p.b = -7;
    makeChoices(p);
    // The literal is split so that "\xFF" does not run on into the hex digit 5 after it.
    EXPECT_EQ(equationText(p), "p\xFF-\xFF" "5k = -7");
    EXPECT_EQ(p.choice[1], "p = -7 + 5k");
    EXPECT_EQ(p.choice[2], "p = -7 - 5k");
    EXPECT_EQ(p.choice[3], "p = -7 + 7k");
    EXPECT_EQ(p.choice[4], "p = -7 - 7k");
    p.a = 1;
    p.l3 = "hm";
    makeChoices(p);
    EXPECT_EQ(equationText(p), "p\xFF+\xFFk = hm");
    EXPECT_EQ(p.choice[1], "p = hm - k");

    p.form = 2;
    p.l1 = "x";
    p.l3 = "m";
    p.a = 3;
    p.b = -5;
    makeChoices(p);
    EXPECT_EQ(equationText(p), "3x + k = -5x + m");
    // 8 is the place of '=' in "3x + k = ..." counted from 1.
    EXPECT_EQ(equalsPosition(p), 8);
    // 3x + 5x = m - k, so x = (m - k)/8.
    EXPECT_EQ(p.choice[1], "(m - k)/8");
    p.a = -4;
    p.b = 8;
    makeChoices(p);
    // -4x - 8x = m - k gives -12x, so choice 1 carries the minus. The other choices flip that sign
    // or the sign of k.
    EXPECT_EQ(p.choice[1], "-(m - k)/12");
    EXPECT_EQ(p.choice[2], "(m - k)/12");
    EXPECT_EQ(p.choice[3], "-(m + k)/12");
    EXPECT_EQ(p.choice[4], "(m + k)/12");
    p.a = -1;
    p.b = 1;
    makeChoices(p);
    EXPECT_EQ(equationText(p), "-x + k = x + m");

    p.form = 3;
    p.a = -3;
    p.b = 4;
    p.d = 5;
    makeChoices(p);
    // -3x/4 = k + 5 gives x = -4(k + 5)/3. Choices 3 and 4 swap the 3 and the 4.
    EXPECT_EQ(fractionNumerator(p), "-3x");
    EXPECT_EQ(fractionDenominator(p), "4");
    EXPECT_EQ(equationText(p), " = k +\xFF" "5");
    EXPECT_EQ(p.choice[1], "-4(k +\xFF" "5)/3");
    EXPECT_EQ(p.choice[2], "4(k +\xFF" "5)/3");
    EXPECT_EQ(p.choice[3], "-3(k +\xFF" "5)/4");
    EXPECT_EQ(p.choice[4], "3(k +\xFF" "5)/4");
}

TEST_F(LiteralEquationsModelTest, SeedsKeepTheirProblems)
{
    // The key holds the form, the printed equation, and each box's choice with its order.
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = std::to_string(p.form) + ":" + printedEquation(p);
        for (std::size_t k = 1; k <= 4; ++k)
            s += "|" + p.choice[k] + "@" + std::to_string(p.order[k]);
        return s;
    };
    UseRandomSeed(1);
    // Diagnostic item 29 asks the problem of seed 1.
    EXPECT_EQ(problem(), "3:(-8x)/(7) = u -\xFF" "4|-7(u -\xFF" "4)/8@3|7(u -\xFF" "4)/8@1|"
                         "-8(u -\xFF" "4)/7@2|8(u -\xFF" "4)/7@4");
    // The fingerprint over 500 seeds ties every one of those texts to its seed.
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 6039009689097754812ull);
}

} // namespace
