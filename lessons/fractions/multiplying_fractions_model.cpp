/*
 * Draws two factors and five distinct choices from the shared generator via R, reducing every
 * fraction through fraction_sums::ReduceByPrimes. generateProblem fills the factors, which
 * makeChoices then turns into the product, the across-sum and the quotient. makeChoices also fills
 * choices 4 and 5 at random and removes repeats. It then sets the right choice and the box order.
 */
#include "lessons/fractions/multiplying_fractions_model.h"

#include "lessons/fractions/fraction_sums_model.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

namespace multiplying_fractions {

namespace {

double R()
{
    return double(platform::random().next());
}

// A proper fraction drawn as a factor is: denominator 2 to 30, then numerator, reduced.
std::pair<int, int> randomFraction()
{
    // den = int(29R) + 2 lies in 2 .. 30 and num in 1 .. den - 1. Example: 8 over 12 is returned
    // as 2/3.
    const int den = int(29 * R()) + 2;
    const int num = int((den - 1) * R()) + 1;
    return ReduceByPrimes(num, den);
}

bool sameValue(const Problem &p, int i, int j)
{
    // Cross-multiplication compares values without reducing. Example: 1/2 and 3/6 match because 1
    // * 6 == 3 * 2.
    return p.choiceNum[std::size_t(i)] * p.choiceDen[std::size_t(j)] ==
        p.choiceNum[std::size_t(j)] * p.choiceDen[std::size_t(i)];
}

void replace(Problem &p, int j)
{
    const auto f = randomFraction();
    p.choiceNum[std::size_t(j)] = f.first;
    p.choiceDen[std::size_t(j)] = f.second;
}

} // namespace

std::pair<int, int> ReduceByPrimes(int num, int den)
{
    const fraction_sums::Reduced r = fraction_sums::ReduceByPrimes(num, den);
    return {r.num, r.den};
}

Problem generateProblem()
{
    Problem p;
    auto a = randomFraction();
    auto b = randomFraction();
    p.num1 = a.first;
    p.den1 = a.second;
    p.num2 = b.first;
    p.den2 = b.second;
    return p;
}

void makeChoices(Problem &p)
{
    const auto set = [&p](int k, std::pair<int, int> f) {
        p.choiceNum[std::size_t(k)] = f.first;
        p.choiceDen[std::size_t(k)] = f.second;
    };
    set(1, ReduceByPrimes(p.num1 * p.num2, p.den1 * p.den2));
    set(2, ReduceByPrimes(p.num1 + p.num2, p.den1 + p.den2));
    set(3, ReduceByPrimes(p.num1 * p.den2, p.den1 * p.num2));
    set(4, {0, 0});
    set(5, {0, 0});
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j) {
            // Choices 4 and 5 start as 0/0, which cross-multiplies equal to every choice, so they
            // are drawn before the first comparison.
            if (p.choiceDen[std::size_t(j)] == 0)
                replace(p, j);
            while (sameValue(p, i, j))
                replace(p, j);
        }
    // A replacement is not compared with the choices before it above; any value that still
    // repeats is drawn again until all five differ (sound problems keep their draws).
    for (bool clash = true; clash;) {
        clash = false;
        for (int j = 2; j <= 5 && !clash; ++j)
            for (int i = 1; i < j && !clash; ++i)
                if (sameValue(p, i, j)) {
                    replace(p, j);
                    clash = true;
                }
    }
    p.rightChoice = 1;
    // About one problem in five drops the product. Choice 1 takes choice 5's value, which differs
    // from every other choice.
    if (R() <= 0.2) {
        p.choiceNum[1] = p.choiceNum[5];
        p.choiceDen[1] = p.choiceDen[5];
        p.rightChoice = 5;
    }
    // The box order is drawn last, after every choice value.
    ShuffleInto(4, 4, &p.boxOrder[1]);
    p.boxOrder[5] = 5;
}

} // namespace multiplying_fractions
