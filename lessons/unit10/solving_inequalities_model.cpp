/*
 * Draws a random inequality a x + b S c x + d and builds its five answer strings and the texts the
 * lesson prints. drawProblem runs generateProblem then makeChoices, and repeats both while a box
 * would show 0. genCount carries across those repeats, so the whole-solution rule relaxes once a
 * drawing has used enough generations. mixedParts feeds the box numbers, the side texts and the
 * explanation's quotients.
 */
#include "lessons/unit10/solving_inequalities_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>

namespace solving_inequalities {

namespace {

// The draws are single precision, as the lesson has always made them.
float Rnd()
{
    return platform::random().next();
}

// A random whole number from -38 to 38.
float randomValue()
{
    return std::floor(Rnd() * 77.0f - 38.0f);
}

// The two strings are parallel: the sign at index k of signs() has its reverse at the same index
// of reversedSigns(), so one draw sets both sign and reversedSign.
std::string signs() { return platform::chars::GreaterOrEqual + platform::chars::LessOrEqual + "<>"; }
std::string reversedSigns() { return platform::chars::LessOrEqual + platform::chars::GreaterOrEqual + "><"; }

} // namespace

void generateProblem(Problem &p)
{
    const std::size_t k = static_cast<std::size_t>(std::floor(Rnd() * 4.0f));
    p.sign = signs().substr(k, 1);
    p.reversedSign = reversedSigns().substr(k, 1);
    p.letter = std::string("rstxyz").substr(static_cast<std::size_t>(std::floor(Rnd() * 6.0f)), 1);
    // Counted once per call, not once per retry of the loop below.
    ++p.genCount;
    for (;;) {
        p.a = std::floor(Rnd() * 19.0f) - 9.0f;
        p.c = std::floor(Rnd() * 19.0f) - 9.0f;
        p.b = std::floor(Rnd() * 31.0f) - 15.0f;
        p.d = std::floor(Rnd() * 31.0f) - 15.0f;
        // A third of the problems have a constant alone on the right.
        if (Rand(1, 3) == 1)
            p.c = 0;
        // A coefficient of 1 or -1 after the letter terms are gathered would leave nothing to
        // divide by.
        if (std::fabs(p.a - p.c) == 1)
            continue;
        // A left side with no letter takes the right side's letter term. This only flips the sign
        // of a - c, so the check above still holds.
        if (p.a == 0) {
            p.a = p.c;
            p.c = 0;
        }
        // Equal sides or a coefficient of 0 after gathering, or a solution of 0.
        if (std::fabs(p.b) == std::fabs(p.d) || std::fabs(p.a) == std::fabs(p.c))
            continue;
        // q is minus the solution (d - b) / (a - c), so it is whole exactly when the solution is.
        // E.g. a = 3, c = -2, b = 4, d = -6 gives q = 10 / 5 = 2, and the problem stands.
        const float q = (p.b - p.d) / (p.a - p.c);
        if (q != std::floor(q) && p.genCount < 7)
            continue;
        return;
    }
}

void makeChoices(Problem &p)
{
    const float a = p.a, b = p.b, c = p.c, d = p.d;
    // Dividing by a negative a - c reverses the sign, so the answer then carries reversedSign.
    p.answerSign = a - c < 0 ? p.reversedSign : p.sign;
    p.rightChoice = 1;
    p.choice[1] = NumStr((d - b) / (a - c)) + p.answerSign;
    p.choice[2] = NumStr(-(b + d) / (a - c)) + p.answerSign;
    // Choices 2 to 5 are distractors. Since |a| == |c| is rejected in generateProblem, the a + c
    // that divides choice 4 is never 0.
    p.choice[3] = NumStr((b - d) / (a - c)) + p.sign;
    if (Rnd() < 0.5f)
        p.choice[3] = NumStr(std::floor(Rnd() * 77.0f) - 38.0f) + p.answerSign;
    p.choice[4] = NumStr(-(b + d) / (a + c)) + p.reversedSign;
    p.choice[5] = NumStr(std::floor(Rnd() * 77.0f) - 38.0f) + p.sign;
    // No two choices have the same value, whatever their signs: a repeated value is replaced by a
    // random one, and the search starts again. Choice 1, the answer, stays.
    for (int i = 1; i <= 4;) {
        int same = 0;
        for (int j = i + 1; j <= 5 && same == 0; ++j)
            if (choiceValue(p.choice[std::size_t(j)]) == choiceValue(p.choice[std::size_t(i)]))
                same = j;
        if (same != 0) {
            p.choice[std::size_t(same)] = NumStr(randomValue()) + p.answerSign;
            // Restarting at 1 rechecks every pair, because the new random value may match an
            // earlier choice.
            i = 1;
        } else {
            ++i;
        }
    }
    if (Rnd() < 0.2f) {
        // After the swap the answer sits in choice 5, whose box prints "None of the above" instead
        // of a number, so that box is the right one.
        p.rightChoice = 5;
        SwapStr(p.choice[1], p.choice[5]);
    }
    p.boxOrder = ShuffledBoxOrder(4);
    p.zeroChoice = false;
    // The trailing sign is dropped before Val reads the number. A 0 in any of boxes 1 to 4 sends
    // drawProblem round again.
    for (std::size_t i = 1; i <= 4; ++i)
        if (platform::Val(DropRight(p.choice[i], 1)) == 0)
            p.zeroChoice = true;
}

Problem drawProblem()
{
    Problem p;
    // Starting at -1 makes the first generation count 0. genCount is not reset between repeats, so
    // from the eighth generation on, counted across repeats, a fractional solution is accepted.
    p.genCount = -1;
    do {
        generateProblem(p);
        makeChoices(p);
    } while (p.zeroChoice);
    return p;
}

double choiceValue(const std::string &choice)
{
    return platform::Val(choice);
}

Mixed mixedParts(double v)
{
    Mixed m;
    int den = 0;
    // The whole part keeps the sign of v, and v becomes the magnitude of what remains. With |v| <
    // 1, v keeps its sign, which is how a negative proper fraction ends up with a negative num.
    if (std::floor(std::fabs(v)) != 0) {
        const double s = v < 0 ? -1 : 1;
        m.whole = NumStr(s * std::floor(std::fabs(v)));
        v = std::fabs(v - platform::Val(m.whole));
    }
    // Takes the first i from 1 to 18 that makes i * v whole within 0.0001. E.g. 7/3 gives whole
    // "2", v = 0.333…, den 3, num 1; -1/3 gives den 3 and num floor(-1 + 0.5) = -1.
    for (int i = 1; i <= 18; ++i)
        if (den == 0 && std::fabs(std::floor(i * v + 0.5) - i * v) < 0.0001)
            den = i;
    if (v != 0) {
        m.num = NumStr(std::floor(den * v + 0.5));
        m.den = NumStr(den);
    }
    return m;
}

BoxNumber boxNumber(double v)
{
    const Mixed m = mixedParts(v);
    BoxNumber n;
    n.negative = platform::Val(m.whole) < 0 || platform::Val(m.num) < 0 || platform::Val(m.den) < 0;
    const double whole = std::fabs(platform::Val(m.whole));
    if (m.num.empty() || m.den.empty()) {
        n.num = NumStr(whole);
        n.den = "1";
    } else {
        const double den = std::fabs(platform::Val(m.den));
        // Converts to an improper fraction: -7/3 has whole "-2", num "1", den "3", so num becomes
        // 2 * 3 + 1 = 7 and is then written "-7" over "3".
        n.num = NumStr(whole * den + std::fabs(platform::Val(m.num)));
        n.den = NumStr(den);
    }
    if (n.negative)
        n.num = "-" + n.num;
    return n;
}

Side buildSide(float k, float m, const std::string &letter)
{
    Side s;
    std::string text;
    if (std::fabs(k) > 1)
        text = NumStr(std::fabs(k));
    std::string gap;
    if (k != 0) {
        text += letter;
        gap = " ";
    }
    if (k < 0)
        text = "-" + text;
    s.termLen = static_cast<int>(text.size());
    if (m != 0) {
        const Mixed parts = mixedParts(std::fabs(double(m)));
        std::string constant = parts.whole;
        if (!parts.num.empty() && !parts.den.empty())
            constant += " " + parts.num + "/" + parts.den;
        if (std::fabs(m) < 1)
            constant = constant.substr(1);
        // Spaces around the sign follow only a letter term; with no letter term, a leading + is
        // stripped below. E.g. k = 3, m = 5 gives "3x + 5", termLen 2 and constLen 6 - 2 - 1 = 3.
        text += gap + (m > 0 ? "+" : "-") + gap + constant;
    }
    const auto constWidth = [&] { return std::max(0, static_cast<int>(text.size()) - s.termLen - 1); };
    s.constLen = constWidth();
    if (!text.empty() && text[0] == '+')
        text = text.substr(1);
    if (text.empty())
        text = "0";
    s.text = text;
    s.constLen = constWidth();
    return s;
}

std::string prompt(const Problem &p)
{
    return "Solve for \"" + p.letter + "\" in the inequality below:";
}

std::string term(float k, const std::string &letter)
{
    if (k == 1)
        return letter;
    if (k == -1)
        return "-" + letter;
    return NumStr(k) + letter;
}

std::string reciprocal(float a)
{
    if (a == -1)
        return "-1";
    return NumStr(a < 0 ? -1 : 1) + "/" + NumStr(std::fabs(a));
}

std::string quotientText(double v)
{
    const Mixed m = mixedParts(v);
    std::string q = m.whole;
    if (!m.num.empty())
        q += platform::chars::HardBlank + m.num + "/" + m.den;
    while (!q.empty() && q[0] == platform::chars::HardBlank[0])
        q = q.substr(1);
    return q;
}

} // namespace solving_inequalities
