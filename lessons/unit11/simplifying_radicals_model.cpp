#include "lessons/unit11/simplifying_radicals_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace simplifying_radicals {

namespace {

namespace chars = platform::chars;

constexpr int kFactorTable[6] = {0, 1, 2, 3, 5, 7};

float Rnd()
{
    return platform::random().next();
}

// Int(Rnd * n) + lo for one new draw.
int draw(int n, int lo)
{
    return static_cast<int>(std::floor(double(Rnd()) * n)) + lo;
}

// An exponent 2 or 4: drawn again while odd.
int drawEvenExponent()
{
    int e = draw(4, 2);
    while (e % 2 != 0)
        e = draw(4, 2);
    return e;
}

} // namespace

Radical generateRadical()
{
    Radical r;
    for (;;) {
        r = Radical{};
        const int j = draw(4, 2);
        r.factorList.push_back(kFactorTable[j]);
        r.factorCount[static_cast<std::size_t>(j)] = 1;
        r.radicand = kFactorTable[j];
        r.outsideFactor = 1;
        r.insideFactor = kFactorTable[j];
        const int n = draw(3, 5);
        for (int i = 0; i < n; ++i) {
            const int k = draw(5, 1);
            const int f = kFactorTable[k];
            r.radicand *= f;
            ++r.factorCount[static_cast<std::size_t>(k)];
            if (k == 1)
                continue;
            r.factorList.push_back(f);
            r.insideFactor *= f;
            // A pair of f under the radical leaves it as one f outside.
            if (r.insideFactor % (f * f) == 0) {
                r.outsideFactor *= f;
                r.insideFactor /= f * f;
            }
        }
        const bool odd = std::any_of(r.factorCount.begin() + 1, r.factorCount.end(),
                                     [](int c) { return c % 2 != 0; });
        if (!odd)
            break;
    }
    r.radicalText = chars::SquareRoot + NumStr(r.radicand);
    const float noVariables = Rnd();
    if (noVariables < 0.13f || r.factorList.size() == 8)
        return r;
    r.expA = drawEvenExponent();
    r.radicalText += "a" + chars::raisedDigit(r.expA);
    if (Rnd() < 0.33f)
        return r;
    r.expB = drawEvenExponent();
    r.radicalText += "b" + chars::raisedDigit(r.expB);
    return r;
}

std::string formatAnswer(long long c, int ea, int eb)
{
    std::string s = NumStr(c);
    if (ea == 2)
        s += chars::Dot + "|a|";
    else if (ea == 4)
        s += "a" + chars::raisedDigit(2);
    if (ea == 2 || eb == 2)
        s += chars::Dot;
    if (eb == 2)
        s += "|b|";
    else if (eb == 4)
        s += "b" + chars::raisedDigit(2);
    return s;
}

std::string shownAnswer(long long c, int ea, int eb)
{
    std::string s = formatAnswer(c, ea, eb);
    if (!s.empty() && s.back() == chars::Dot[0])
        s.pop_back();
    return s;
}

std::string shownAnswer(const Radical &r)
{
    return shownAnswer(r.outsideFactor, r.expA, r.expB);
}

Problem generateProblem()
{
    Problem p;
    for (int k = 5; k >= 1; --k)
        p.drawn[static_cast<std::size_t>(k)] = generateRadical();
    return p;
}

void makeChoices(Problem &p)
{
    for (std::size_t k = 1; k <= 5; ++k)
        p.choice[k] = shownAnswer(p.drawn[k]);
    // Two boxes that read alike would be judged one right and one wrong: a pair that reads like
    // an earlier one becomes a whole number, and is compared again with every earlier pair (the
    // later pairs compare themselves with it in their turn).
    for (std::size_t j = 2; j <= 5; ++j) {
        for (std::size_t i = 1; i < j; ++i) {
            if (p.choice[i] != p.choice[j])
                continue;
            p.choice[j] = NumStr(draw(200, 2));
            i = 0;
        }
    }
    p.rightChoice = 1;
    if (Rnd() < 0.2f) {
        p.rightChoice = 5;
        p.choice[1] = p.choice[5];
    }
    p.order = ShuffledBoxOrder(4);
    p.order[5] = 5;
}

std::string primeText(const Radical &r)
{
    std::vector<int> sorted = r.factorList;
    std::sort(sorted.begin(), sorted.end());
    std::string s;
    for (int f : sorted)
        s += (s.empty() ? "" : chars::Dot) + NumStr(f);
    return s;
}

} // namespace simplifying_radicals
