#include "lessons/unit01/using_exponents_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace using_exponents {

namespace {

// Int(Rnd x n), the product taken at single precision as the generator gives it.
int RndIntSingle(float r, int n)
{
    return static_cast<int>(std::floor(r * static_cast<float>(n)));
}

} // namespace

int maxExponent(int absBase)
{
    static const int kTable[10] = {7, 7, 7, 6, 5, 4, 3, 3, 3, 3};
    if (absBase < 0 || absBase > 9)
        platform::endProgram();
    return kTable[absBase];
}

Problem generateProblem()
{
    // The first value is thrown away; the draw still belongs to the fixed order.
    platform::random().next();
    for (;;) {
        Problem p;
        do
            p.b = static_cast<int>(Rand(-9, 9));
        while (p.b >= -1 && p.b <= 1);
        do {
            const float r = platform::random().next();
            p.e = RndIntSingle(r, maxExponent(std::abs(p.b)) + 5) - 4;
        } while (std::abs(p.e) == 1);
        if (p.e == -4)
            continue;
        // A zero exponent is kept in three draws of ten.
        const float q = platform::random().next();
        if (p.e == 0 && q < 0.7f)
            continue;
        // A negative base never gets an odd negative exponent.
        if (p.b < 0 && p.e < 0 && p.e % 2 != 0)
            continue;
        return p;
    }
}

long long wholePower(int b, int n)
{
    long long v = 1;
    for (int i = 0; i < n; ++i)
        v *= b;
    return v;
}

std::string reciprocalText(long long value)
{
    return std::string(value < 0 ? "-" : "") + "1/" + NumStr(std::llabs(value));
}

void makeChoices(Problem &p)
{
    p.rightChoice = 1;
    p.otherExponent = 1;
    if (p.e >= 2 || p.e <= -2) {
        const float r = platform::random().next();
        // Down one for an even draw, up one for an odd one.
        p.otherExponent = RndIntSingle(r, 10) % 2 == 0 ? p.e - 1 : p.e + 1;
    }
    if (p.e >= 0) {
        const long long value = wholePower(p.b, p.e);
        const long long other = wholePower(p.b, p.otherExponent);
        p.choice[1] = NumStr(value);
        p.choice[2] = NumStr(other);
        p.choice[3] = p.e == 0 ? std::string("1/10") : reciprocalText(value);
        p.choice[4] = reciprocalText(other);
    } else {
        const long long value = wholePower(p.b, -p.e);
        const long long other = wholePower(p.b, std::abs(p.otherExponent));
        p.choice[1] = reciprocalText(value);
        p.choice[2] = reciprocalText(other);
        p.choice[3] = NumStr(value);
        p.choice[4] = NumStr(other);
    }
}

std::string baseText(int b)
{
    return b < 0 ? "(" + platform::Format(b) + ")" : platform::Format(b);
}

std::string promptMarkup(const Problem &p)
{
    return baseText(p.b) + "^" + platform::Format(p.e) + "^";
}

int promptEqualsColumn(const Problem &p)
{
    return platform::Len(RemoveChars(promptMarkup(p), "^")) + 4;
}

std::string factorsText(int b, int n)
{
    std::string s;
    for (int k = 1; k <= n; ++k) {
        s += baseText(b);
        if (b > 0 && k < n)
            s += platform::chars::Dot;
    }
    return s;
}

} // namespace using_exponents
