/*
 * Draws a GCF or LCM problem and its five answer choices from the shared random generator, and
 * writes factorizations and the prompt. generateProblem picks the kind and the two numbers, then
 * works out gcf and lcm together by dividing out their common primes. makeChoices must run after
 * it, since it reads kind, gcf and lcm to fill choices 1 to 5 and rightChoice. FactorString serves
 * both the explanation's display and generateProblem's test that a number factors completely over
 * the prime list. Every draw goes through R() in a fixed order, so the same seed replays the same
 * problem.
 */
#include "lessons/fractions/finding_the_gcf_and_lcm_model.h"

#include "lessons/fractions/prime_list.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

namespace finding_the_gcf_and_lcm {

namespace {

double R()
{
    return double(platform::random().next());
}

// A random choice as text: int(400 * R()) truncates and 1 is added, so a draw below 1 gives 1 to
// 400.
std::string randomChoice()
{
    return NumStr(int(400 * R()) + 1);
}

} // namespace

std::string FactorString(int n, int *rest)
{
    std::string s;
    // Each prime is divided out as often as it goes before the next one is tried, which keeps the
    // factors ascending and repeated primes side by side.
    for (int p : fraction_primes::kPrimeList)
        while (n % p == 0) {
            s += NumStr(p) + platform::chars::Dot;
            n /= p;
        }
    // Drops the dot after the last factor; for 1, or a number with no listed prime factor, the
    // string is empty and nothing is popped.
    if (!s.empty())
        s.pop_back();
    if (rest)
        *rest = n;
    return s;
}

Problem generateProblem()
{
    Problem p;
    p.kind = int(2 * R());
    for (;;) {
        int rest = 0;
        do {
            // kind 0 lifts nothing and kind 1 lifts the draw by 200; a rest other than 1 means a
            // prime factor beyond the list, so the number is drawn again.
            p.numberA = int(100 * R() + 200 * p.kind) + 1;
            FactorString(p.numberA, &rest);
        } while (rest != 1);
        p.numberB = int(100 * R() + 200 * p.kind) + 1;
        FactorString(p.numberB, &rest);
        if (rest != 1)
            continue;
        if (CountCommonPrimeFactors(p.numberA, p.numberB) < 2 || p.numberA == p.numberB)
            continue;
        if (p.kind == 0 && (p.numberA % p.numberB == 0 || p.numberB % p.numberA == 0))
            continue;
        break;
    }
    // gcf and lcm are built in one pass: each common prime divided from both copies multiplies gcf
    // and divides the product. For 12 and 18, 2 and then 3 are common, so gcf = 6 and lcm = 216 /
    // 6 = 36.
    int x = p.numberA, y = p.numberB;
    p.gcf = 1;
    p.lcm = p.numberA * p.numberB;
    for (int q : fraction_primes::kPrimeList)
        while (x % q == 0 && y % q == 0) {
            x /= q;
            y /= q;
            p.lcm /= q;
            p.gcf *= q;
        }
    return p;
}

void makeChoices(Problem &p)
{
    // Choice 1 holds the answer and choice 2 the other of GCF and LCM, the likely mix-up.
    p.choice[1] = NumStr(p.kind == 0 ? p.lcm : p.gcf);
    p.choice[2] = NumStr(p.kind == 0 ? p.gcf : p.lcm);
    p.rightChoice = 1;
    for (int k = 3; k <= 5; ++k)
        p.choice[std::size_t(k)] = randomChoice();
    // For each i, the last later choice equal to it is redrawn until no later choice matches it.
    for (int i = 1; i <= 4; ++i)
        for (;;) {
            int last = 0;
            for (int j = i + 1; j <= 5; ++j)
                if (p.choice[std::size_t(j)] == p.choice[std::size_t(i)])
                    last = j;
            if (last == 0)
                break;
            p.choice[std::size_t(last)] = randomChoice();
        }
    // A replacement above is not compared with the choices before it; any number that still
    // repeats is drawn again until all five differ (sound problems keep their draws).
    for (bool clash = true; clash;) {
        clash = false;
        for (int j = 3; j <= 5 && !clash; ++j)
            for (int i = 1; i < j && !clash; ++i)
                if (p.choice[std::size_t(i)] == p.choice[std::size_t(j)]) {
                    p.choice[std::size_t(j)] = randomChoice();
                    clash = true;
                }
    }
    // In about one problem in five, choice 1 takes choice 5's number and choice 5 is right; all
    // five differ at this point, so the answer is left in no choice.
    if (R() < 0.2) {
        p.rightChoice = 5;
        p.choice[1] = p.choice[5];
    }
}

std::string prompt(const Problem &p, bool diagnostic)
{
    // The number text already ends with the period, so each branch only puts the question in front
    // of it.
    const std::string numbers = NumStr(p.numberA) + " and " + NumStr(p.numberB) + ".";
    if (p.kind == 1)
        return "Find the GCF of " + numbers;
    return diagnostic ? "Find the LCM (least common multiple) of " + numbers : "Find the LCM of " + numbers;
}

} // namespace finding_the_gcf_and_lcm
