#include "lessons/unit01/using_exponents_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace {

// Int(Rnd x n), the product taken at single precision as the generator gives it.
int RndIntSingle(float r, int n)
{
    return static_cast<int>(std::floor(r * static_cast<float>(n)));
}

} // namespace

void FillMaxExponent(platform::Array<int> &maxExponent)
{
    static const int kTable[10] = {7, 7, 7, 6, 5, 4, 3, 3, 3, 3};
    for (int i = 0; i <= 9; ++i)
        maxExponent(i) = kTable[i];
}

PowerProblem GeneratePowerProblem(const platform::Array<int> &maxExponent)
{
    // The first value is thrown away; the draw still belongs to the fixed order.
    platform::random().next();
    for (;;) {
        PowerProblem p;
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

long long WholePower(int b, int n)
{
    long long v = 1;
    for (int i = 0; i < n; ++i)
        v *= b;
    return v;
}

std::string ReciprocalText(long long value)
{
    return std::string(value < 0 ? "-" : "") + "1/" + NumStr(std::llabs(value));
}

int MakePowerChoices(const PowerProblem &p, platform::Array<std::string> &choiceText,
                     double &rightChoice)
{
    rightChoice = 1;
    int ePrime = 1;
    if (p.e >= 2 || p.e <= -2) {
        const float r = platform::random().next();
        // Down one for an even draw, up one for an odd one.
        ePrime = RndIntSingle(r, 10) % 2 == 0 ? p.e - 1 : p.e + 1;
    }
    if (p.e >= 0) {
        const long long value = WholePower(p.b, p.e);
        const long long other = WholePower(p.b, ePrime);
        choiceText(1) = NumStr(value);
        choiceText(2) = NumStr(other);
        choiceText(3) = p.e == 0 ? std::string("1/10") : ReciprocalText(value);
        choiceText(4) = ReciprocalText(other);
    } else {
        const long long value = WholePower(p.b, -p.e);
        const long long other = WholePower(p.b, std::abs(ePrime));
        choiceText(1) = ReciprocalText(value);
        choiceText(2) = ReciprocalText(other);
        choiceText(3) = NumStr(value);
        choiceText(4) = NumStr(other);
    }
    return ePrime;
}

std::string BaseText(int b)
{
    return b < 0 ? "(" + platform::Format(b) + ")" : platform::Format(b);
}

std::string PowerPromptMarkup(const PowerProblem &p)
{
    return BaseText(p.b) + "^" + platform::Format(p.e) + "^";
}

int PowerPromptEqualsColumn(const PowerProblem &p)
{
    return platform::Len(RemoveChars(PowerPromptMarkup(p), "^")) + 4;
}

std::string FactorsText(int b, int n)
{
    std::string s;
    for (int k = 1; k <= n; ++k) {
        s += BaseText(b);
        if (b > 0 && k < n)
            s += "\xF8"; // the centred multiplication dot
    }
    return s;
}
