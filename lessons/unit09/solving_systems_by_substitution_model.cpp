/*
 * Builds the substitution lesson's systems and the lines of its worked explanation. generateSystem
 * draws a solution and coefficients with a2 fixed at 1. checkSystem derives a5 and a6 from that
 * solution and applies the lesson's tests, and termTextsAndChoices adds the equation texts and the
 * answer pairs. conceptSystem runs a fixed system through the same check. explanation() turns a
 * Problem into every text of the worked steps, and EquationColumn picks the shared "=" column for
 * the first half.
 */
#include "lessons/unit09/solving_systems_by_substitution_model.h"

#include "engine/flow/utilities.h"

#include <algorithm>
#include <cstdlib>

namespace solving_systems_by_substitution {

namespace {

std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // scanned again. For example, "2x + y = 1" with "x" replaced by "(2)" gives "2(2) + y = 1".
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

bool checkSystem(Problem &p)
{
    if (p.a1 == 0 || p.a2 == 0 || p.a3 == 0 || p.a4 == 0)
        return false;
    // Both constants come from the solution, so (x0, y0) satisfies both equations by construction.
    p.a5 = p.a1 * p.x0 + p.a2 * p.y0;
    p.a6 = p.a3 * p.x0 + p.a4 * p.y0;
    // Equal slopes: a1/a2 = a3/a4.
    if (p.a1 * p.a4 == p.a3 * p.a2)
        return false;
    if (std::abs(p.a5) > 5 * std::abs(p.a2) || std::abs(p.a6) > 5 * std::abs(p.a4))
        return false;
    // Rejects 0 and ±1 in either number, so x0 and y0 are each ±2, ±3 or ±4.
    if (p.x0 == 0 || p.y0 == 0 || std::abs(p.x0) == 1 || std::abs(p.y0) == 1)
        return false;
    // Because a2 is 1, this rejects a4 = -1.
    if (p.a2 + p.a4 == 0)
        return false;
    if (p.a5 == 0 || p.a6 <= 0)
        return false;
    return std::abs(p.a4) >= 2 && std::abs(p.a1) >= 2;
}

void generateSystem(Problem &p)
{
    p.attempts = 0;
    do {
        ++p.attempts;
        p.x0 = systems::drawBelow(9) - 4;
        p.y0 = systems::drawBelow(9) - 4;
        p.a2 = 1;
        p.a4 = systems::drawBelow(9) - 4;
        // With a2 fixed at 1, a1 is just its factor, from -3 to 3; a3 is a4 times its own factor.
        p.a1 = (systems::drawBelow(7) - 3) * p.a2;
        p.a3 = (systems::drawBelow(7) - 3) * p.a4;
    } while (!checkSystem(p));
}

void termTextsAndChoices(Problem &p)
{
    p.eq1 = systems::equationText(p.a1, p.a2, p.a5);
    p.eq2 = systems::equationText(p.a3, p.a4, p.a6);
    p.choices = systems::makePairChoices(p.x0, p.y0, false);
}

Problem generateProblem()
{
    Problem p;
    generateSystem(p);
    termTextsAndChoices(p);
    return p;
}

Problem conceptSystem()
{
    Problem p;
    p.x0 = 2;
    p.y0 = -3;
    p.a1 = 2;
    p.a2 = 1;
    p.a3 = 9;
    p.a4 = 3;
    // The fixed system passes every test; a failing one would be drawn afresh.
    if (!checkSystem(p))
        generateSystem(p);
    termTextsAndChoices(p);
    return p;
}

std::string leadingX(int v)
{
    const std::string t = std::abs(v) > 1 ? NumStr(std::abs(v)) + "x" : "x";
    return v < 0 ? "-" + t : t;
}

std::string laterX(int v)
{
    return (v < 0 ? " - " : " + ") + (std::abs(v) > 1 ? NumStr(std::abs(v)) + "x" : "x");
}

std::string laterConstant(int v)
{
    return (v < 0 ? " - " : " + ") + NumStr(std::abs(v));
}

Explanation explanation(const Problem &p)
{
    Explanation e;
    e.rewritten = "y = " + NumStr(-p.a1) + "x" + (p.a5 > 0 ? "+" : "") + NumStr(p.a5);
    e.substExpr = e.rewritten.substr(4);
    // k is the x coefficient after putting y = -a1 x + a5 into equation 2: a3 x + a4(-a1 x + a5) =
    // a6 becomes k x = a6 - a4 a5. The equal-slope test keeps k non-zero, and the division below
    // is exact because x0 solves it. For the concept system, k = 9 - 3·2 = 3 and x = (9 - 3)/3 =
    // 2.
    const int k = p.a3 - p.a4 * p.a1;
    e.substituted = leadingX(p.a3) + (p.a4 < 0 ? " - " : " + ") + NumStr(std::abs(p.a4)) + "(" +
                    e.substExpr + ") = " + NumStr(p.a6);
    // The later x term always shows its number.
    const int second = -p.a4 * p.a1;
    e.multipliedOut = leadingX(p.a3) + (second < 0 ? " - " : " + ") + NumStr(std::abs(second)) +
                      "x" + laterConstant(p.a4 * p.a5) + " = " + NumStr(p.a6);
    e.combined = leadingX(k) + laterConstant(p.a4 * p.a5) + " = " + NumStr(p.a6);
    e.adding = -p.a4 * p.a5;
    e.added = leadingX(k) + " = " + NumStr(p.a6 - p.a4 * p.a5);
    e.xValue = (p.a6 - p.a4 * p.a5) / k;
    e.xLine = "x = " + NumStr(e.xValue);
    e.factor = std::string("(") + (k < 0 ? "-" : "") + "1/" + NumStr(std::abs(k)) + ")";
    const std::string inParens = "(" + NumStr(e.xValue) + ")";
    e.withX = replaceAll(p.eq1, "x", inParens);
    // Collapses "a1(x)" into its product, for example "2(2)" into "4", which gives "4 + y = 1".
    e.product = replaceAll(e.withX, NumStr(p.a1) + inParens, NumStr(p.a1 * e.xValue));
    e.yLine = "y = " + NumStr(p.a5 - p.a1 * e.xValue);
    e.addingForY = -p.a1 * e.xValue;
    return e;
}

int EquationColumn(const Explanation &e)
{
    std::size_t column = 0;
    // find('=') + 1 is the 1-based column of '='. For the concept system the substituted line
    // gives 15, multipliedOut 13 and xLine 3, so the result is 15.
    for (const std::string *line : {&e.substituted, &e.multipliedOut, &e.combined, &e.added, &e.xLine})
        column = std::max(column, line->find('=') + 1);
    return static_cast<int>(column);
}

} // namespace solving_systems_by_substitution
