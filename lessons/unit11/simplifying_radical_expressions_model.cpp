/*
 * Draws a radical-expression problem into the numbered slots of Problem, derives its simplified
 * answer and four altered wrong choices from those slots, and formats the texts of the problem,
 * the choices and each stage of the worked derivation. generateProblem must run first.
 * computeAnswer fills N(25) to N(29), which answerForm reads, and makeChoices calls computeAnswer
 * itself before building choices. Every text is rebuilt from the same slots, so the problem, its
 * derivation stages and its answer describe one expression.
 */
#include "lessons/unit11/simplifying_radical_expressions_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace simplifying_radical_expressions {

namespace {

namespace chars = platform::chars;

float Rnd()
{
    return platform::random().next();
}

// Int(Rnd * n + lo) for one new draw.
int draw(int n, int lo)
{
    // Gives lo to lo + n - 1; draw(4, 2) gives 2 to 5, which index the primes 2, 3, 5, 7 in p(2)
    // to p(5).
    return static_cast<int>(std::floor(double(Rnd()) * n + lo));
}

// The lesson's tests of its values, with their tolerance of 0.001.
bool whole(double x)
{
    return std::fabs(x - std::floor(x)) < 0.001;
}
bool above1(double x)
{
    return x > 1.001;
}
bool odd(double x)
{
    return !whole(x / 2);
}
int half(double x)
{
    // The small bias keeps a value such as 5.9999999 from flooring a step too low; half(5) is 2.
    return static_cast<int>(std::floor(x / 2 + 1e-9));
}

std::string num(double x)
{
    // Rounding absorbs the error of quotients worked out in doubles, such as 6 / 3.
    return NumStr(static_cast<long long>(std::llround(x)));
}

// "a" (or "b") with the raised digit of e when e is above 1; nothing when e is not above 0.
std::string letter(const char *name, int e)
{
    if (e <= 0)
        return {};
    // letter("a", 1) gives "a" and letter("a", 3) gives "a³".
    return name + (e > 1 ? chars::raisedDigit(e) : std::string());
}

// The radical character and everything after it; "" when there is none.
std::string radicalPart(const Text &t)
{
    const auto at = t.find(chars::SquareRoot);
    return at == std::string::npos ? std::string() : t.substr(at);
}

} // namespace

Problem generateProblem()
{
    Problem p;
    // Slot 1 holds the factor 1, reachable only through draw(5, 1), so some draws leave a product
    // unchanged.
    p(1) = 1;
    p(2) = 2;
    p(3) = 3;
    p(4) = 5;
    p(5) = 7;
    // A prime already in p(8) leaves p(8)/x whole and is skipped, so p(8) is a product of one to
    // three distinct primes: the radicand s left in the denominator.
    p(8) = p(draw(4, 2));
    for (int i = 0; i < 2; ++i) {
        const double x = p(draw(4, 2));
        if (!whole(p(8) / x))
            p(8) *= x;
    }
    p(10) = p(draw(4, 2));
    // A q that divides s is dropped to 1.
    if (whole(p(8) / p(10)))
        p(10) = 1;
    // Each attempt rebuilds these slots from scratch, and it repeats until the numerator's number
    // stays at most 10000 and the answer's radicand p(7)/p(20)² is above 1.
    do {
        p(7) = p(8);
        p(9) = 1;
        p(20) = 1;
        p(21) = 1;
        p(22) = 1;
        for (int i = 0; i < 2; ++i) {
            double x = p(draw(4, 2));
            // x joins p(7) only if p(7)/p(8) lacks it, keeping that extra factor squarefree; when
            // x also divides s, x² now divides p(7), and p(20) records the x that leaves the
            // radical.
            if (!whole(p(7) / p(8) / x)) {
                p(7) *= x;
                if (whole(p(8) / x / p(20)))
                    p(20) *= x;
            }
            // p(22) collects factors of the coefficient c shared with q, which cancel; the others
            // shared with s go to p(21).
            x = p(draw(5, 1));
            p(9) *= x;
            if (whole(p(10) / p(22) / x))
                p(22) *= x;
            else if (whole(p(8) / p(21) / x))
                p(21) *= x;
        }
    } while (p(9) * p(9) * p(7) > 10000 || p(7) / (p(20) * p(20)) < 1.001);
    p(23) = 1;
    // p(23) takes further factors common to p(20) and the remaining denominator d; with p(20) = 3
    // and d = 6, k = 3 divides both, giving p(23) = 3 and d = 2, and k = 2 then fails on
    // p(20)/p(23) = 1.
    double d = p(8) * p(10) / p(22) / p(21);
    for (int k = static_cast<int>(p(20)); k >= 2; --k) {
        while (whole(d / k) && whole(p(20) / p(23) / k)) {
            p(23) *= k;
            d /= k;
        }
    }
    p(11) = p(12) = p(13) = p(14) = 0;
    // About a third of problems have no letters, and a third of the rest have no b; each pick less
    // one is an exponent, numerator first.
    if (Rnd() < 0.333333f)
        return p;
    int pick[2];
    ShuffleInto(7, 2, pick);
    p(11) = pick[0] - 1;
    p(12) = pick[1] - 1;
    if (Rnd() < 0.33333f)
        return p;
    ShuffleInto(7, 2, pick);
    p(13) = pick[0] - 1;
    p(14) = pick[1] - 1;
    return p;
}

void computeAnswer(Problem &p)
{
    // An exponent can be negative or end in .5: a⁵ over a² gives (5 - 2)/2 = 1.5.
    p(25) = p(9) * p(20) / p(21) / p(22) / p(23);
    p(26) = (p(11) - p(12)) / 2;
    p(27) = (p(13) - p(14)) / 2;
    p(28) = p(7) / p(20) / p(20);
    p(29) = p(8) * p(10) / p(21) / p(22) / p(23);
}

// expA = 1.5 puts "a" before the radical and "a" after the radicand; expA = -1.5 floors to -2,
// giving "a²" in the denominator and "a" under the radical.
Form buildChoice(double coefficient, double expA, double expB, double radicand, double denominator)
{
    Form f;
    if (above1(coefficient))
        f.num = num(coefficient);
    if (expA > 0.5)
        f.num += "a" + (expA > 1.5 ? chars::raisedDigit(static_cast<int>(std::floor(expA))) : "");
    if (expB > 0.5)
        f.num += "b" + (expB > 1.5 ? chars::raisedDigit(static_cast<int>(std::floor(expB))) : "");
    f.num += chars::SquareRoot + num(radicand);
    if (!whole(expA))
        f.num += "a";
    if (!whole(expB))
        f.num += "b";
    if (above1(denominator))
        f.den = num(denominator);
    if (expA < 0)
        f.den += "a" + (expA <= -1.5 ? chars::raisedDigit(-static_cast<int>(std::floor(expA))) : "");
    if (expB < 0)
        f.den += "b" + (expB <= -1.5 ? chars::raisedDigit(-static_cast<int>(std::floor(expB))) : "");
    return f;
}

Form answerForm(const Problem &p)
{
    return buildChoice(p(25), p(26), p(27), p(28), p(29));
}

void makeChoices(Problem &p)
{
    computeAnswer(p);
    // Each wrong choice changes the right answer's values in one way.
    const double s = p(8);
    p.choice[1] = answerForm(p);
    p.choice[2] = buildChoice(p(25), p(26), p(27), p(28), p(29) * s);
    p.choice[3] = buildChoice(p(25) * s, p(26), p(27), p(28), p(29) * s);
    p.choice[4] = buildChoice(p(25) * s, p(26), p(27), p(28), p(29));
    p.choice[5] = buildChoice(p(25) * s, p(26) - 1, p(27), p(28), p(29));
    int order[5];
    ShuffleInto(5, 5, order);
    p.order[0] = 0;
    for (std::size_t k = 1; k <= 5; ++k)
        p.order[k] = order[k - 1];
}

Form problemStrings(const Problem &p)
{
    Form f;
    // The quotient is c²·p(7)/(s²·q²), whose root is c·√p(7)/(s·q).
    f.num = num(p(9) * p(9) * p(7) / p(8)) + letter("a", int(p(11))) + letter("b", int(p(13)));
    f.den = num(p(8) * p(10) * p(10)) + letter("a", int(p(12))) + letter("b", int(p(14)));
    return f;
}

int textWidth(const Text &t)
{
    return static_cast<int>(t.size());
}

int formWidth(const Form &f)
{
    return std::max(textWidth(f.num), textWidth(f.den));
}

int problemColumn(const Problem &p)
{
    return 19 - formWidth(problemStrings(p));
}

double choiceColumn(const Form &f)
{
    // Up to 11 columns start at 5.5; 12 columns give 4.5.
    return std::min(5.5, 16.5 - formWidth(f));
}

std::string marked(const Text &t)
{
    std::string s = t;
    const auto at = s.find(chars::SquareRoot);
    if (at != std::string::npos) {
        // Only the first radical sign is marked, and the closing backquote goes at the end because
        // the radicand runs to the end of the text.
        s[at] = '`';
        s += '`';
    }
    return SuperscriptCodesToCarets(s);
}

// ---- the worked derivation ----------------------------------------------------------------

namespace {

// A side of the reduced form: the number out of the radical, the letters whose square factors
// leave it (a plain letter for an exponent of 2 or 3), then the radical part.
Text reducedSide(double out, double ea, double eb, double radicand)
{
    Text t;
    if (above1(out))
        t += num(out);
    // ea = 5 gives "a²" outside and "a" inside; ea = 2 gives only "a" outside; ea = 1 only "a"
    // inside.
    if (ea > 1.001)
        t += "a" + (ea > 3.001 ? chars::raisedDigit(half(ea)) : "");
    if (eb > 1.001)
        t += "b" + (eb > 3.001 ? chars::raisedDigit(half(eb)) : "");
    t += chars::SquareRoot + num(radicand);
    if (odd(ea))
        t += "a";
    if (odd(eb))
        t += "b";
    return t;
}

} // namespace

Form reducedForm(const Problem &p)
{
    // The numerator's radicand is p(7)/s, the extra squarefree factor; the denominator's is s.
    return {reducedSide(p(9), p(11), p(13), p(7) / p(8)),
            reducedSide(p(10), p(12), p(14), p(8))};
}

bool somethingToReduce(const Problem &p)
{
    // Slots 9 to 14 are the two coefficients and four exponents; any of 2 or more has a square to
    // take out.
    for (int k = 9; k <= 14; ++k)
        if (above1(p(k)))
            return true;
    return false;
}

bool cancels(const Problem &p)
{
    return above1(p(22)) || (p(11) >= 2 && p(12) >= 2) || (p(13) >= 2 && p(14) >= 2);
}

Form cancelledForm(const Problem &p, const Form &reduced)
{
    Form f;
    if (above1(p(9) / p(22)))
        f.num += num(p(9) / p(22));
    // letter drops exponents that are not positive, so each letter appears only on the side where
    // its outside power is larger.
    f.num += letter("a", half(p(11)) - half(p(12))) + letter("b", half(p(13)) - half(p(14)));
    f.num += radicalPart(reduced.num);
    if (above1(p(10) / p(22)))
        f.den += num(p(10) / p(22));
    f.den += letter("a", half(p(12)) - half(p(11))) + letter("b", half(p(14)) - half(p(13)));
    f.den += radicalPart(reduced.den);
    return f;
}

Text multiplier(const Problem &p)
{
    // The radical left in the denominator: √s, with a or b when that letter's denominator exponent
    // is odd.
    Text t = chars::SquareRoot + num(p(8));
    if (odd(p(12)))
        t += "a";
    if (odd(p(14)))
        t += "b";
    return t;
}

Form rationalisedForm(const Problem &p)
{
    // The outside exponent of a letter in the numerator and the denominator: the halves of the
    // problem's exponents against each other, with the letter that rationalising brings out.
    const auto numExp = [](double top, double bottom) {
        int e = half(top) - half(bottom);
        // top = 3 and bottom = 1 give numExp 2 and denExp 1, a² over a: both sides keep the a that
        // rationalising brings out.
        if (odd(top) && odd(bottom))
            e = std::max(e + 1, 1);
        return e;
    };
    const auto denExp = [](double top, double bottom) {
        int f = half(bottom) - half(top);
        if (odd(bottom))
            f = std::max(f + 1, 1);
        return f;
    };
    Form f;
    if (above1(p(9) * p(20) / p(22)))
        f.num += num(p(9) * p(20) / p(22));
    f.num += letter("a", numExp(p(11), p(12))) + letter("b", numExp(p(13), p(14)));
    f.num += chars::SquareRoot + num(p(7) / (p(20) * p(20)));
    // A letter stays under the radical only when exactly one of its two exponents is odd.
    if (odd(p(11)) != odd(p(12)))
        f.num += "a";
    if (odd(p(13)) != odd(p(14)))
        f.num += "b";
    f.den = num(p(10) * p(8) / p(22));
    f.den += letter("a", denExp(p(11), p(12))) + letter("b", denExp(p(13), p(14)));
    return f;
}

} // namespace simplifying_radical_expressions
