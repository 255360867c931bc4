/*
 * Draws the lesson's problem under the shared rules and derives what the worked example shows: the
 * factor pair lists of a and c, the trial sequence that searches them, and the text forms of pairs
 * and trials.
 */
#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c_model.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <algorithm>
#include <cstdlib>

namespace trinomials_of_the_form_ax2_bx_c {

using namespace trinomial_choices;

namespace {

// Neither list may pass 12 pairs, so that the example's trials stay few.
constexpr std::size_t MostPairs = 12;

} // namespace

std::vector<Pair> factorPairsOfA(int a)
{
    std::vector<Pair> out;
    // a / i < i keeps one order of each pair and never pairs a square root with itself: a = 12
    // gives (12, 1), (6, 2), (4, 3).
    for (int i = a; i >= 1; --i)
        if (a % i == 0 && a / i < i)
            out.emplace_back(i, a / i);
    return out;
}

std::vector<Pair> factorPairsOfC(int c)
{
    std::vector<Pair> out;
    for (int i = std::abs(c); i >= 1; --i)
        if (std::abs(c) % i == 0) {
            // Both signs of every divisor are listed, so c = -6 gives eight pairs, from (6, -1),
            // (-6, 1) down to (1, -6), (-1, 6).
            out.emplace_back(i, c / i);
            out.emplace_back(-i, -c / i);
        }
    return out;
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.f = drawBinomials(9);
        p.a = p.f.a();
        p.c = p.f.c();
        p.outer = p.f.outer();
        p.inner = p.f.inner();
        p.b = p.outer + p.inner;
        // A rejected try or an overlong list has still used its draws; the next try takes the
        // following values.
        if (rejected(p.f))
            continue;
        p.factorsOfA = factorPairsOfA(p.a);
        p.factorsOfC = factorPairsOfC(p.c);
        if (p.factorsOfA.size() <= MostPairs && p.factorsOfC.size() <= MostPairs)
            break;
    }
    // outer and inner were taken before orderBinomials may swap f; trials accepts the two products
    // in either order, so the swap does not change the match.
    p.text = buildTrinomialText(p.f);
    return p;
}

void makeChoices(Problem &p)
{
    p.choices = trinomial_choices::makeChoices(p.f);
}

std::vector<Trial> trials(const Problem &p)
{
    std::vector<Trial> out;
    for (const Pair &pa : p.factorsOfA)
        for (const Pair &pc : p.factorsOfC) {
            const Trial t{pa.first, pa.second, pc.first, pc.second};
            out.push_back(t);
            if ((t.O() == p.inner && t.I() == p.outer) || (t.O() == p.outer && t.I() == p.inner))
                return out;
        }
    return out;
}

std::string pairText(const Pair &pr)
{
    const std::string first = NumStr(pr.first), second = NumStr(pr.second);
    // Each number is padded to three columns: (12, -1) gives " 12, -1".
    return platform::Space(std::max(0, 3 - static_cast<int>(first.size()))) + first + "," +
        platform::Space(std::max(0, 3 - static_cast<int>(second.size()))) + second;
}

std::string trialFactorsText(const Trial &t)
{
    return "(" + CoefText(t.A1) + "x " + SignedNumberText(t.C1) + ")(" + CoefText(t.A2) + "x " +
        SignedNumberText(t.C2) + ")";
}

std::string trialMiddleText(const Trial &t)
{
    return CoefText(t.O()) + "x" + SignedCoefText(t.I()) + "x = " + CoefText(t.O() + t.I()) + "x";
}

} // namespace trinomials_of_the_form_ax2_bx_c
