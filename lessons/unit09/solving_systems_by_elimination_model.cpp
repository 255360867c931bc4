/*
 * Builds the elimination lesson's systems and walk-through texts. generateSystem redraws through
 * systems::drawSystemOfMultiples until checkSystem accepts, and checkSystem also fills c1 and c2
 * along the way. prepareSystem then writes the equation texts and draws the answer pairs.
 * chooseMultipliers picks factors that make the y terms opposite and records the scaled equations
 * and their sum. solving turns that sum and equation 1 into the lines for x and y, while
 * formatAlignedEquation, reciprocalText and planList give the texts the script places on screen.
 */
#include "lessons/unit09/solving_systems_by_elimination_model.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"

#include <cstdlib>

namespace solving_systems_by_elimination {

namespace {

std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::string rightAligned3(const std::string &t)
{
    // Pads on the left to three characters and keeps the last three: "4" gives "  4", and "-"
    // gives "  -".
    const std::string s = "   " + t;
    return s.substr(s.size() - 3);
}

} // namespace

bool checkSystem(Problem &p)
{
    // Zero coefficients are rejected before c1 and c2 are computed from the chosen solution.
    if (p.a1 == 0 || p.b1 == 0 || p.a2 == 0 || p.b2 == 0)
        return false;
    p.c1 = p.a1 * p.solX + p.b1 * p.solY;
    p.c2 = p.a2 * p.solX + p.b2 * p.solY;
    // Parallel or coincident lines never reach the student: a1/b1 = a2/b2 exactly.
    if (p.a1 * p.b2 == p.a2 * p.b1)
        return false;
    // Keeps the right-hand sides small beside the y coefficients: for the concept system |c1| = 2
    // ≤ 10 and |c2| = 14 ≤ 20.
    if (std::abs(p.c1) > 5 * std::abs(p.b1) || std::abs(p.c2) > 5 * std::abs(p.b2))
        return false;
    if (std::abs(p.a1) == 1 || std::abs(p.b1) == 1)
        return false;
    if (p.solX == 0 || p.solY == 0)
        return false;
    if (std::abs(p.solX) == 1 || std::abs(p.solY) == 1)
        return false;
    // When b1 = -b2 the y terms already cancel on adding, so such a system is rejected.
    return p.b1 + p.b2 != 0;
}

void generateSystem(Problem &p)
{
    p.attempts = 0;
    // The loop has no bound; attempts counts the draws of this call, starting from 0 each time.
    do {
        ++p.attempts;
        systems::drawSystemOfMultiples(p);
    } while (!checkSystem(p));
}

void prepareSystem(Problem &p)
{
    p.equation1 = systems::equationText(p.a1, p.b1, p.c1);
    p.equation2 = systems::equationText(p.a2, p.b2, p.c2);
    p.choices = systems::makePairChoices(p.solX, p.solY, true);
}

Problem generateProblem()
{
    Problem p;
    generateSystem(p);
    prepareSystem(p);
    return p;
}

Problem conceptSystem()
{
    Problem p;
    p.solX = -2;
    p.solY = 3;
    p.a1 = 4;
    p.b1 = 2;
    p.a2 = -1;
    p.b2 = 4;
    // The fixed system passes every test; a failing one would be drawn afresh.
    if (!checkSystem(p))
        generateSystem(p);
    prepareSystem(p);
    return p;
}

Plan chooseMultipliers(const Problem &p)
{
    Plan plan;
    const int b1 = p.b1, b2 = p.b2;
    // The cases are tried in order, and each makes the y coefficients opposite. Cases 2 (|b2| = 1)
    // and 4 (b2 divides b1) multiply equation 2 by -(b1/b2), and case 3 (b1 = b2) multiplies it by
    // -1. Case 5 (b1 divides b2) multiplies equation 1 by -(b2/b1), and case 6 multiplies equation
    // 1 by b2 and equation 2 by -b1.
    if (std::abs(b2) == 1) {
        plan.elimCase = 2;
        plan.multiplier1 = -(b1 / b2);
    } else if (b1 == b2) {
        plan.elimCase = 3;
        plan.multiplier1 = -1;
    } else if (std::abs(b1) > std::abs(b2) && b1 % b2 == 0) {
        plan.elimCase = 4;
        plan.multiplier1 = -(b1 / b2);
    } else if (std::abs(b2) > std::abs(b1) && b2 % b1 == 0) {
        plan.elimCase = 5;
        plan.multiplier1 = -(b2 / b1);
    } else {
        plan.elimCase = 6;
        plan.multiplier1 = b2;
        plan.multiplier2 = -b1;
    }
    plan.orig1 = {p.a1, p.b1, p.c1};
    plan.eq1 = plan.orig1;
    plan.eq2 = {p.a2, p.b2, p.c2};
    const int m1 = plan.multipliesEquation1() ? plan.multiplier1 : 1;
    // Case 5 leaves equation 2 alone. Concept system: m1 -2, m2 1, so eq1 (-8,-4,4), eq2
    // (-1,4,14), sum (-9,0,18).
    const int m2 = plan.elimCase == 6 ? plan.multiplier2 : plan.elimCase == 5 ? 1 : plan.multiplier1;
    for (int k = 0; k < 3; ++k) {
        plan.eq1[std::size_t(k)] *= m1;
        plan.eq2[std::size_t(k)] *= m2;
        plan.sum[std::size_t(k)] = plan.eq1[std::size_t(k)] + plan.eq2[std::size_t(k)];
    }
    return plan;
}

std::string formatAlignedEquation(int x, int y, int c)
{
    // A coefficient of 1 or -1 shows no digit, only its sign: (-1, 4, 14) gives "  -x +  4y = 14".
    std::string xPart = std::abs(x) > 1 ? NumStr(std::abs(x)) : "";
    if (x < 0)
        xPart = "-" + xPart;
    xPart = rightAligned3(xPart);
    // With y 0, seven spaces stand in for the y term so '=' stays at column 12: (-9, 0, 18) gives
    // " -9x       = 18".
    if (y == 0)
        return xPart + "x       = " + NumStr(c);
    const std::string yPart =
        (y < 0 ? " -" : " +") + rightAligned3(std::abs(y) > 1 ? NumStr(std::abs(y)) : "");
    return xPart + "x" + yPart + "y = " + NumStr(c);
}

std::string reciprocalText(int n)
{
    return std::string("(") + (n < 0 ? "-" : "") + "1/" + NumStr(std::abs(n)) + ")";
}

std::string planList(const Plan &plan, int red)
{
    const std::string multiply1 =
        "(1) Multiply both sides of \r    Equation 1 by " + NumStr(plan.multiplier1) + ".";
    std::array<std::string, 3> items;
    if (plan.elimCase == 5) {
        items = {multiply1, "(2) Leave Equation 2 unchanged.", ""};
    } else if (plan.elimCase == 6) {
        items = {multiply1,
                 "(2) Multiply both sides of \r    Equation 2 by " + NumStr(plan.multiplier2) + ".",
                 ""};
    } else {
        items = {"(1) Leave Equation 1 unchanged.",
                 "(2) Multiply both sides of \r    Equation 2 by " + NumStr(plan.multiplier1) + ".",
                 ""};
    }
    items[2] = "(3) Add the two equations together.";
    std::string list;
    // With red 0 all three items are listed; otherwise the list stops at item red, which is
    // wrapped in red markup and has no line break after it.
    const int last = red == 0 ? 3 : red;
    for (int k = 1; k <= last; ++k) {
        const std::string &item = items[std::size_t(k - 1)];
        if (k == red)
            list += "\\r" + item.substr(0, item.size() - 1) + ".\\z";
        else
            list += item + (k < last ? "\r" : "");
    }
    return list;
}

Solving solving(const Problem &p, const Plan &plan)
{
    Solving s;
    const int sumX = plan.sum[0], sumC = plan.sum[2];
    s.sumEquation = NumStr(sumX) + "x = " + NumStr(sumC);
    const std::string reciprocal = reciprocalText(sumX);
    s.multiplyLine = reciprocal + platform::chars::Dot + s.sumEquation + platform::chars::Dot +
                     reciprocal;
    // The division is exact. Both equations hold at (solX, solY) and the sum's y is 0, so sumX
    // times solX equals sumC and xValue is solX.
    s.xValue = sumC / sumX;
    s.xSolution = "x = " + NumStr(s.xValue);
    const int x1 = plan.orig1[0], y1 = plan.orig1[1], c1 = plan.orig1[2];
    const std::string inParens = "(" + NumStr(s.xValue) + ")";
    // Every "x" in equation 1 becomes the value in parentheses: "4x + 2y = -2" gives "4(-2) + 2y =
    // -2", and then "4(-2)" becomes "-8".
    s.substituted = replaceAll(p.equation1, "x", inParens);
    s.simplified = replaceAll(s.substituted, NumStr(x1) + inParens, NumStr(x1 * s.xValue));
    s.adding = -x1 * s.xValue;
    s.added = NumStr(y1) + "y = " + NumStr(c1 - x1 * s.xValue);
    // c1 - x1·xValue equals y1·solY, so this division is exact as well: (-2 + 8) / 2 = 3.
    s.ySolution = "y = " + NumStr((c1 - x1 * s.xValue) / y1);
    return s;
}

} // namespace solving_systems_by_elimination
