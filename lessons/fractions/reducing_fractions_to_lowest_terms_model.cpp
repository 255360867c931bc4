/*
 * Builds the lowest-terms problem. drawFactors picks a short ascending list of primes from
 * kSmallPrimes. generateProblem multiplies two such lists into a numerator and a denominator, and
 * draws again until the fraction meets its limits. It then derives the common factors, the GCF and
 * the reduced fraction. makeChoices and the two line builders work from the finished Problem, and
 * drawBoxOrder draws the box order on its own.
 */
#include "lessons/fractions/reducing_fractions_to_lowest_terms_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/chars.h"

#include <algorithm>

namespace reducing_fractions_to_lowest_terms {

namespace {

// Two to four prime factors: up to three different primes, a fourth a copy of one of them.
std::vector<int> drawFactors()
{
    const int count = static_cast<int>(Rand(2, 4));
    int picks[3];
    ShuffleInto(5, 3, picks);
    std::vector<int> idx(picks, picks + std::min(count, 3));
    // With four factors, the fourth repeats one of the first three picks, so a list such as 2, 3,
    // 3, 7 can come out.
    if (count == 4)
        idx.push_back(idx[std::size_t(Rand(1, 3)) - 1]);
    // The indices are sorted before the lookup, which leaves the primes ascending because
    // kSmallPrimes rises from index 1 on.
    std::sort(idx.begin(), idx.end());
    std::vector<int> primes;
    for (int i : idx)
        primes.push_back(kSmallPrimes[std::size_t(i)]);
    return primes;
}

int product(const std::vector<int> &v)
{
    // An empty list gives 1.
    int n = 1;
    for (int x : v)
        n *= x;
    return n;
}

std::string dotted(const std::vector<int> &factors)
{
    std::string s;
    for (std::size_t i = 0; i < factors.size(); ++i)
        s += (i ? " " + platform::chars::Dot + " " : std::string()) + NumStr(factors[i]);
    return s;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.numFactors = drawFactors();
        p.denFactors = drawFactors();
        p.numerator = product(p.numFactors);
        p.denominator = product(p.denFactors);
        if (p.numerator >= p.denominator || p.denominator > 1000)
            continue;
        if (CountCommonPrimeFactors(p.numerator, p.denominator) < 2)
            continue;
        p.commonFactors.clear();
        // For each prime, the smaller of its two counts goes into commonFactors. Example: 30 =
        // 2·3·5 over 84 = 2·2·3·7 gives 2, 3, so the GCF is 6 and the fraction reduces to 5/14.
        for (int k = 1; k <= 5; ++k) {
            const int prime = kSmallPrimes[std::size_t(k)];
            const auto a = std::count(p.numFactors.begin(), p.numFactors.end(), prime);
            const auto b = std::count(p.denFactors.begin(), p.denFactors.end(), prime);
            for (long i = 0; i < std::min(a, b); ++i)
                p.commonFactors.push_back(prime);
        }
        p.gcf = product(p.commonFactors);
        p.reducedNum = p.numerator / p.gcf;
        p.reducedDen = p.denominator / p.gcf;
        // A reducedNum of 2 or more keeps choice 2's numerator at 1 or more. A gap of 2 or more
        // keeps choice 4's denominator d-1 above n.
        if (p.reducedNum < 2 || p.reducedDen - p.reducedNum < 2)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    const auto frac = [](int n, int d) { return NumStr(n) + "/" + NumStr(d); };
    p.choice[1] = frac(p.reducedNum, p.reducedDen);
    p.choice[2] = frac(p.reducedNum - 1, p.reducedDen);
    p.choice[3] = frac(p.reducedNum + 1, p.reducedDen);
    p.choice[4] = frac(p.reducedNum, p.reducedDen - 1);
    p.rightChoice = 1;
}

std::array<int, 5> drawBoxOrder()
{
    std::array<int, 5> order{};
    // order[0] stays 0 and only slots 1 to 4 are shuffled, matching the 1-based choice indices.
    ShuffleInto(4, 4, &order[1]);
    return order;
}

std::string factorLine(int number, const std::vector<int> &factors)
{
    return NumStr(number) + " = " + dotted(factors);
}

std::string gcfLine(const Problem &p)
{
    return "GCF = " + dotted(p.commonFactors) + " = " + NumStr(p.gcf);
}

} // namespace reducing_fractions_to_lowest_terms
