/*
 * Draws the addends, choices and box order of a fraction sum or difference, and reduces and
 * factors fractions. drawProblem is the entry: it repeats generateProblem for the addends and
 * makeChoices for the choices until makeChoices accepts, so every draw for one problem happens in
 * one call and in a fixed order. The choices start from the unreduced result sumNum over den1 *
 * den2, which ReduceByPrimes brings to lowest terms. FactorPowers and FactorText serve the
 * explanation's display.
 */
#include "lessons/fractions/fraction_sums_model.h"

#include "lessons/fractions/prime_list.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>

namespace fraction_sums {

namespace {

// Draws for choices 3 and 4 before the addends are given up: it takes the place of a time limit,
// so that a seed always gives the same problem.
constexpr int kCandidateDraws = 200;

double R()
{
    return double(platform::random().next());
}

// ReduceFraction works on doubles, so the ints go through a pair of doubles and back.
void ReduceInt(int &a, int &b)
{
    double x = a, y = b;
    ReduceFraction(x, y);
    a = int(x);
    b = int(y);
}

// A random improper fraction (numerator 2 to 30 over 1 to numerator - 1), reduced.
Reduced improperCandidate()
{
    const int n = int(29 * R()) + 2;
    // d is drawn below n, which makes the fraction improper; n = 2 allows only d = 1.
    const int d = int((n - 1) * R()) + 1;
    return ReduceByPrimes(n, d);
}

bool sameText(const Problem &p, int i, int j)
{
    return p.choiceNum[std::size_t(i)] == p.choiceNum[std::size_t(j)] &&
        p.choiceDen[std::size_t(i)] == p.choiceDen[std::size_t(j)];
}

// The choices for the addends of p; false when the addends must be drawn anew.
bool makeChoices(Problem &p)
{
    for (;;) {
        // Set again on each pass, because right is also compared in the clash check at the end.
        const Reduced right = ReduceByPrimes(p.sumNum(), p.den1 * p.den2);
        p.choiceNum[1] = right.num;
        p.choiceDen[1] = right.den;

        int off = 0;
        do {
            const double r = R();
            // The answer's unreduced numerator moved by -2, -1, +1 or +2 in four equal bands of r,
            // drawn again until it is positive.
            off = p.sumNum() + (r > 0.75 ? 2 : r > 0.5 ? 1 : r > 0.25 ? -1 : -2);
        } while (off <= 0);
        const Reduced second = ReduceByPrimes(off, p.den1 * p.den2);
        // A near miss that reduces to another denominator than the answer is kept only when R()
        // gives 0.1 or less; otherwise the addends are drawn anew.
        if (R() > 0.1 && second.den != right.den)
            return false;
        p.choiceNum[2] = second.num;
        p.choiceDen[2] = second.den;

        for (int k = 3; k <= 4; ++k) {
            int draws = 0;
            for (;;) {
                if (++draws > kCandidateDraws)
                    return false;
                const Reduced c = improperCandidate();
                bool repeats = false;
                for (int j = 1; j < k; ++j)
                    repeats = repeats || (c.num == p.choiceNum[std::size_t(j)] && c.den == p.choiceDen[std::size_t(j)]);
                if (repeats)
                    continue;
                p.choiceNum[std::size_t(k)] = c.num;
                p.choiceDen[std::size_t(k)] = c.den;
                break;
            }
        }

        p.rightChoice = 1;
        // The decoy is a proper fraction over 2 to 30, so it can equal the answer or another
        // choice; the clash check below then draws the choices again.
        if (R() <= (p.opSign > 0 ? 0.1 : 0.2)) {
            const int d = int(29 * R()) + 2;
            const int n = int((d - 1) * R()) + 1;
            const Reduced decoy = ReduceByPrimes(n, d);
            p.choiceNum[1] = decoy.num;
            p.choiceDen[1] = decoy.den;
            p.rightChoice = 5;
        }
        ShuffleInto(4, 4, &p.boxOrder[1]);
        p.boxOrder[5] = 5;

        bool clash = false;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 4; ++j)
                clash = clash || sameText(p, i, j);
        // When "None of the above" is right, no box may still show the true answer.
        if (p.rightChoice == 5)
            for (int i = 1; i <= 4; ++i)
                clash = clash || (p.choiceNum[std::size_t(i)] == right.num && p.choiceDen[std::size_t(i)] == right.den);
        if (!clash)
            return true;
    }
}

} // namespace

Reduced ReduceByPrimes(int num, int den)
{
    // count rises once per prime divided out and drops by one at the end: 6 over 8 divides by 2
    // once, giving 3 over 4 and count 0.
    Reduced r{num, den, 0};
    // A zero numerator returns early, because 0 % p is 0 for every prime and the loop would
    // otherwise divide the denominator down.
    if (num == 0)
        return {0, 1, -1};
    for (int p : fraction_primes::kPrimeList)
        while (r.num % p == 0 && r.den % p == 0) {
            r.num /= p;
            r.den /= p;
            ++r.count;
        }
    r.count -= 1;
    return r;
}

void generateProblem(Problem &p)
{
    for (;;) {
        p.den1 = int(Rand(3, 15));
        p.num1 = int(Rand(1, p.den1 - 1));
        p.den2 = int(Rand(3, 15));
        if (R() < 0.33)
            p.den2 = p.den1;
        p.num2 = int(Rand(1, p.den2 - 1));
        // A result of zero or below is rejected before reduction; only subtraction can give one.
        if (double(p.num1) / p.den1 + p.opSign * double(p.num2) / p.den2 <= 0)
            continue;
        ReduceInt(p.num1, p.den1);
        ReduceInt(p.num2, p.den2);
        if (LCMExceedsBoth(p.den1, p.den2) == 0)
            continue;
        if (R() < 0.97 && CountCommonPrimeFactors(p.den1, p.den2) == 0)
            continue;
        return;
    }
}

Problem drawProblem(int opSign)
{
    Problem p;
    p.opSign = opSign;
    do
        generateProblem(p);
    while (!makeChoices(p));
    return p;
}

std::vector<std::pair<int, int>> FactorPowers(int n)
{
    std::vector<std::pair<int, int>> f;
    for (int p : fraction_primes::kPrimeList) {
        int e = 0;
        // The n > 1 test ends the division at 1, and makes 0 give an empty list rather than loop
        // forever.
        while (n % p == 0 && n > 1) {
            n /= p;
            ++e;
        }
        if (e > 0)
            f.push_back({p, e});
    }
    return f;
}

std::string FactorText(const std::vector<std::pair<int, int>> &factors)
{
    std::string s;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (i)
            s += platform::chars::Dot;
        s += NumStr(factors[i].first);
        if (factors[i].second != 1)
            s += "^" + NumStr(factors[i].second) + "^";
    }
    return s;
}

} // namespace fraction_sums
