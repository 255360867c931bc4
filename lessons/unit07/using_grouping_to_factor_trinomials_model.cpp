/*
 * Builds the grouping lesson's problem. generateProblem draws binomial factors until the middle
 * coefficient is not ±1 and a·c has few enough signed pairs to list, then multiplies the factors
 * out. matchingPair and pairText serve the worked example's list, and makeChoices passes the
 * factors to the shared choice builder.
 */
#include "lessons/unit07/using_grouping_to_factor_trinomials_model.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <algorithm>
#include <cstdlib>

namespace using_grouping_to_factor_trinomials {

using namespace trinomial_choices;

namespace {

// The example lists the pairs on ten rows.
constexpr std::size_t TooManyPairs = 12;

} // namespace

std::vector<Pair> pairsOf(int ac)
{
    std::vector<Pair> out;
    const int size = std::abs(ac);
    for (int i = size; i >= 1; --i)
        if (size % i == 0 && i >= size / i) {
            out.emplace_back(i, ac / i);
            out.emplace_back(-i, -ac / i);
        }
    return out;
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.f = drawBinomials(5);
        if (rejected(p.f) || std::abs(p.f.b()) == 1)
            continue;
        p.pairsOfAC = pairsOf(p.f.a() * p.f.c());
        if (p.pairsOfAC.size() < TooManyPairs)
            break;
    }
    p.text = buildTrinomialText(p.f);
    // (px + m)(qx + n) multiplied out: a = pq, b = qm + pn, c = mn.
    p.a = p.f.q * p.f.p;
    p.b = p.f.q * p.f.m + p.f.p * p.f.n;
    p.c = p.f.n * p.f.m;
    return p;
}

void makeChoices(Problem &p)
{
    p.choices = trinomial_choices::makeChoices(p.f);
}

std::size_t matchingPair(const Problem &p)
{
    for (std::size_t k = 0; k < p.pairsOfAC.size(); ++k)
        if (p.pairsOfAC[k].first + p.pairsOfAC[k].second == p.b)
            return k;
    return p.pairsOfAC.size();
}

std::string pairText(const Pair &pr)
{
    const std::string first = NumStr(pr.first), second = NumStr(pr.second);
    return platform::Space(std::max(0, 3 - static_cast<int>(first.size()))) + first + " and " +
        platform::Space(std::max(0, 3 - static_cast<int>(second.size()))) + second;
}

} // namespace using_grouping_to_factor_trinomials
