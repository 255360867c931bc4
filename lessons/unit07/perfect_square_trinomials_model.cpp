/*
 * Draws the trinomial and its choices from the shared random generator and holds the tests used by
 * both the choices and the worked example. generateProblem squares a random binomial, may nudge
 * each coefficient, and redraws a square whose coefficients share a factor. makeChoices builds the
 * true root and three distinct random binomials, shuffles them into boxes A to D, and marks box E
 * right when any test fails.
 */
#include "lessons/unit07/perfect_square_trinomials_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace perfect_square_trinomials {

namespace {

float Rnd()
{
    return platform::random().next();
}

int oneToTen()
{
    // 1 to 10 for a draw below 1.
    return static_cast<int>(std::floor(Rnd() * 10.0f)) + 1;
}

// A coefficient changed with probability 0.07 by 1 to 10 up or down.
void maybeChange(int &k)
{
    // The change test is drawn first, then the direction s, then the size m. An s of exactly 0.5
    // changes nothing even though both were drawn.
    if (Rnd() > 0.93f) {
        const float s = Rnd();
        const int m = oneToTen();
        const float d = s - 0.5f;
        k += m * (d > 0 ? 1 : (d < 0 ? -1 : 0));
    }
}

} // namespace

Problem generateProblem()
{
    // A square trinomial whose coefficients share a factor would be accepted as a square of a
    // binomial that still holds that factor: such a trinomial is drawn again.
    for (;;) {
        Problem p;
        p.p = oneToTen();
        if (Rnd() > 0.5f)
            p.p = -p.p;
        p.q = oneToTen();
        if (Rnd() > 0.5f)
            p.q = -p.q;
        // Before any change the trinomial is an exact square: p = 3, q = -2 gives 9, -12, 4.
        p.K1 = p.p * p.p;
        p.K3 = p.q * p.q;
        p.K2 = 2 * p.p * p.q;
        maybeChange(p.K1);
        // These clamps keep K1 and K3 at least 1 and K2 nonzero, so the roots are taken of
        // positive numbers and the middle term always has a sign.
        if (p.K1 <= 0)
            p.K1 = 1;
        maybeChange(p.K2);
        if (p.K2 == 0)
            p.K2 = 1;
        maybeChange(p.K3);
        if (p.K3 <= 0)
            p.K3 = 1;
        // A trinomial that fails a test is returned at once. A square is kept only when gcd(K1,
        // |K2|, K3) is 1; for an unchanged square this means |p| and |q| share no factor. p = 2, q
        // = 4 gives 4, 16, 16 with gcd 4, so it is drawn again.
        if (!isPerfectSquareTrinomial(p) || std::gcd(std::gcd(p.K1, std::abs(p.K2)), p.K3) == 1)
            return p;
    }
}

std::string formatTrinomial(const Problem &p)
{
    return (p.K1 == 1 ? std::string() : NumStr(p.K1)) + "x\x91 " + (p.K2 < 0 ? "-" : "+") + " " +
           NumStr(std::abs(p.K2)) + "x " + (p.K3 < 0 ? "-" : "+") + " " + NumStr(std::abs(p.K3));
}

std::string formatSquareRoot(int a, int s, int b)
{
    return (a == 1 ? std::string() : NumStr(a)) + "x " + (s < 0 ? "-" : "+") + " " + NumStr(b);
}

int rootOf(int v)
{
    // Rounds down, so a non-square such as 8 gives 2.
    return static_cast<int>(std::floor(std::sqrt(static_cast<double>(v))));
}

bool isPerfectSquare(int v)
{
    const double r = std::sqrt(static_cast<double>(v));
    // The tolerance absorbs floating error in the root of an exact square.
    return std::abs(r - std::floor(r)) <= 0.001;
}

bool firstTermPasses(const Problem &p)
{
    return isPerfectSquare(p.K1);
}

bool lastTermPasses(const Problem &p)
{
    return isPerfectSquare(p.K3);
}

bool middleTermPasses(const Problem &p)
{
    // The sign of the middle term does not count.
    return std::abs(p.K2) == 2 * rootOf(p.K1) * rootOf(p.K3);
}

bool isPerfectSquareTrinomial(const Problem &p)
{
    // && stops at the first failing test, in the worked example's order.
    return firstTermPasses(p) && lastTermPasses(p) && middleTermPasses(p);
}

void makeChoices(Problem &p)
{
    // The signed value s only counts by its sign: below 0.5 the binomial has a minus.
    p.candidate[1] = formatSquareRoot(rootOf(p.K1), p.K2, rootOf(p.K3));
    // Candidates 2 to 4 are random binomials with roots from 1 to 10, drawn in the order a, b,
    // sign, and drawn again while their text equals an earlier candidate's.
    for (int i = 2; i <= 4; ++i) {
        bool again = true;
        while (again) {
            const int a = oneToTen();
            const int b = oneToTen();
            const float s = Rnd() - 0.5f;
            p.candidate[static_cast<std::size_t>(i)] = formatSquareRoot(a, s < 0 ? -1 : 1, b);
            again = false;
            for (int k = 1; k < i; ++k)
                again = again || p.candidate[static_cast<std::size_t>(k)] ==
                                     p.candidate[static_cast<std::size_t>(i)];
        }
    }
    int picks[4];
    // picks[i - 1] names the candidate shown in box i, so the box showing candidate 1 becomes
    // rightChoice.
    ShuffleInto(4, 4, picks);
    for (int i = 1; i <= 4; ++i) {
        p.order[static_cast<std::size_t>(i)] = picks[i - 1];
        p.choice[static_cast<std::size_t>(i)] = p.candidate[static_cast<std::size_t>(picks[i - 1])];
        if (picks[i - 1] == 1)
            p.rightChoice = i;
    }
    p.choice[5] = NotASquare;
    // When a test fails, box E overrides that box; candidate 1, built from the rounded-down roots,
    // is then one more wrong binomial.
    if (!isPerfectSquareTrinomial(p))
        p.rightChoice = 5;
}

} // namespace perfect_square_trinomials
