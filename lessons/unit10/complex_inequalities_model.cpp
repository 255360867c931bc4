#include "lessons/unit10/complex_inequalities_model.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace complex_inequalities {

namespace {

// The draws are single precision, as the lesson has always made them.
float Rnd()
{
    return platform::random().next();
}

const std::string &closedPair()
{
    static const std::string pair = platform::chars::LessOrEqual + platform::chars::GreaterOrEqual;
    return pair;
}

const std::string OpenPair = "<>";

} // namespace

int Problem::left() const { return static_cast<int>(std::floor(leftEnd)); }
int Problem::right() const { return static_cast<int>(std::floor(rightEnd)); }
bool Problem::leftClosed() const { return leftEnd == std::floor(leftEnd); }
bool Problem::rightClosed() const { return rightEnd == std::floor(rightEnd); }

Problem generateProblem()
{
    Problem p;
    p.leftEnd = std::floor(Rnd() * 12.0f) - 6.0f;
    p.rightEnd = std::floor(Rnd() * (7.0f - p.leftEnd) + p.leftEnd + 1.0f);
    p.leftPair = closedPair();
    if (Rnd() < 0.5f) {
        p.leftPair = OpenPair;
        p.leftEnd += 0.1f;
    }
    p.rightPair = closedPair();
    if (Rnd() < 0.5f) {
        p.rightPair = OpenPair;
        p.rightEnd += 0.1f;
    }
    return p;
}

void makeChoices(Problem &p)
{
    const std::string A = NumStr(p.left()), B = NumStr(p.right());
    const std::string L1 = p.leftPair.substr(0, 1), G1 = p.leftPair.substr(1, 1);
    const std::string L2 = p.rightPair.substr(0, 1), G2 = p.rightPair.substr(1, 1);
    p.choice[1] = A + " " + L1 + " x " + L2 + " " + B;
    p.choice[2] = A + " " + G1 + " x " + G2 + " " + B;
    p.choice[3] = A + " " + L1 + " x " + G2 + " " + B;
    p.choice[4] = A + " " + G1 + " x " + L2 + " " + B;
    p.choice[5] = B + " " + L1 + " x " + L2 + " " + A;
    p.rightChoice = 1;
    const float none = Rnd();
    if (none < 0.2f) {
        // "None of the above": the right double inequality makes way for a near miss, the same
        // interval with one end's circle misread (closed for open or open for closed). The numbers
        // exchanged (choice 5) would be a second empty set beside choice 2, equal to it as a set;
        // the near miss is never empty and differs from every other box, so the four boxes are of
        // the same kinds as in any other problem. The draw that chose "None" also chooses the end,
        // so the seed's draws stay as they were.
        p.rightChoice = 5;
        const auto turned = [](const std::string &pair) {
            return pair.substr(0, 1) == "<" ? closedPair().substr(0, 1) : std::string("<");
        };
        if (none < 0.1f)
            p.choice[1] = A + " " + turned(p.leftPair) + " x " + L2 + " " + B;
        else
            p.choice[1] = A + " " + L1 + " x " + turned(p.rightPair) + " " + B;
    }
}

std::string leftSign(const Problem &p)
{
    return p.leftClosed() ? platform::chars::LessOrEqual : "<";
}

std::string rightSign(const Problem &p)
{
    return p.rightClosed() ? platform::chars::LessOrEqual : "<";
}

std::string rightRay(const Problem &p)
{
    return "x " + rightSign(p) + " " + NumStr(p.right());
}

std::string leftRay(const Problem &p)
{
    return NumStr(p.left()) + " " + leftSign(p) + " x";
}

std::string joined(const Problem &p)
{
    return NumStr(p.left()) + " " + leftSign(p) + " x AND x " + rightSign(p) + " " +
        NumStr(p.right());
}

std::string doubleInequality(const Problem &p)
{
    return NumStr(p.left()) + " " + leftSign(p) + " x " + rightSign(p) + " " + NumStr(p.right());
}

double midPoint(const Problem &p)
{
    return double(p.leftEnd) + std::abs(p.left() - p.right()) / 2.0;
}

} // namespace complex_inequalities
