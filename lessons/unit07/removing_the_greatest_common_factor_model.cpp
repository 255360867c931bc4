#include "lessons/unit07/removing_the_greatest_common_factor_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <cmath>
#include <utility>

namespace removing_the_greatest_common_factor {

namespace {

int drawInt(double n)
{
    return static_cast<int>(std::floor(platform::random().next() * n));
}

std::string raised(int e)
{
    return std::string(1, static_cast<char>(143 + e));
}

// A coefficient and its prime factors into num(at) and num(at + 10 + 1...): draws 4 (one prime,
// then three factors each 1, 2, 3, 5 or 7).
void drawCoefficient(Problem &p, int valueAt, int countAt)
{
    int count = 1;
    int value = p.n(drawInt(4) + 2);
    p.n(countAt + 1) = value;
    for (int t = 0; t < 3; ++t) {
        const int k = drawInt(5) + 1;
        value *= p.n(k);
        if (k > 1) {
            ++count;
            p.n(countAt + count) = p.n(k);
        }
    }
    for (int i = 1; i <= count - 1; ++i)
        for (int j = count; j >= i + 1; --j)
            if (p.n(countAt + i) > p.n(countAt + j))
                std::swap(p.n(countAt + i), p.n(countAt + j));
    p.n(valueAt) = value;
    p.n(countAt) = count;
}

} // namespace

Problem generateOnce()
{
    Problem p;
    p.n(1) = 1;
    p.n(2) = 2;
    p.n(3) = 3;
    p.n(4) = 5;
    p.n(5) = 7;
    p.exp1 = drawInt(5) + 1;
    p.exp2 = static_cast<int>(std::floor(platform::random().next() * (6.0 - p.exp1) + 1 + p.exp1));
    p.signCode = 2 * drawInt(2) + 43;
    drawCoefficient(p, 6, 10);
    drawCoefficient(p, 7, 20);
    // The shared factors: walk both ascending lists together.
    int i = 1, j = 1, shared = 0, g = 1;
    while (i <= p.n(10) && j <= p.n(20)) {
        const int a = p.n(10 + i), b = p.n(20 + j);
        if (a == b) {
            ++shared;
            p.n(25 + shared) = a;
            g *= a;
            ++i;
            ++j;
        } else if (a < b) {
            ++i;
        } else {
            ++j;
        }
    }
    p.n(25) = shared;
    p.n(8) = g;
    return p;
}

Problem generateProblem()
{
    for (;;) {
        Problem p = generateOnce();
        if (!(p.n(25) == 4 && p.exp1 == 5) && answersFitTheirBoxes(p))
            return p;
    }
}

std::string factoredText(int outer, int outerExp, int first, int secondExp, int second,
                         int signCode)
{
    std::string s;
    if (outer != 1)
        s += NumStr(outer);
    s += "a";
    if (outerExp != 1)
        s += raised(outerExp);
    s += "(" + NumStr(first) + " " + std::string(1, static_cast<char>(signCode)) + " ";
    if (second != 1)
        s += NumStr(second);
    s += "a";
    if (secondExp != 1)
        s += raised(secondExp);
    return s + ")";
}

std::string rightText(const Problem &p)
{
    const int g = p.g();
    return factoredText(g, p.exp1, p.c1() / g, p.exp2 - p.exp1, p.c2() / g, p.signCode);
}

bool answersFitTheirBoxes(const Problem &p)
{
    const int g = p.g(), a = p.c1() / g, b = p.c2() / g, d = p.exp2 - p.exp1;
    // Every text the boxes may show: the five, and the fourth's other form. An exponent code
    // takes one cell like any character.
    for (const std::string &t :
         {factoredText(g, p.exp1, a, d, b, p.signCode), factoredText(a, p.exp1, g, d, b, p.signCode),
          factoredText(g, p.exp1, b, d, a, p.signCode), factoredText(g, p.exp1, a, p.exp2, b, p.signCode),
          factoredText(g, p.exp1, b, d, a, p.otherSign()), factoredText(g, p.exp1, a, d, b, p.otherSign()),
          factoredText(g, p.exp1, a, p.exp2, b, p.otherSign())})
        if (!picAnswerTextFits(t, AnswerBoxWidth))
            return false;
    return true;
}

Choices makeChoices(const Problem &p)
{
    const int g = p.g(), a = p.c1() / g, b = p.c2() / g, d = p.exp2 - p.exp1;
    const int s = p.signCode, t = p.otherSign();
    Choices c;
    c.text[1] = factoredText(g, p.exp1, a, d, b, s);
    c.text[2] = factoredText(a, p.exp1, g, d, b, s);
    c.text[3] = factoredText(g, p.exp1, a, p.exp2, b, s);
    // Exchanging g and c1/g changes nothing when they are equal: the inner terms change places.
    if (g == a)
        c.text[2] = factoredText(g, p.exp1, b, d, a, s);
    c.text[4] = factoredText(g, p.exp1, b, d, a, t);
    c.text[5] = factoredText(g, p.exp1, a, d, b, t);
    c.right = 1;
    if (platform::random().next() < 0.2f) {
        c.text[1] = c.text[5];
        c.right = 5;
        // Equal coefficients make texts 4 and 5 one text; the fourth box then shows the operator
        // changed with the exponent not reduced instead, so that no two boxes read alike.
        if (c.text[4] == c.text[5])
            c.text[4] = factoredText(g, p.exp1, a, p.exp2, b, t);
    }
    return c;
}

std::string problemText(const Problem &p)
{
    std::string s = p.exp1 == 1 ? " " : "";
    s += NumStr(p.c1()) + "a";
    if (p.exp1 > 1)
        s += raised(p.exp1);
    s += " " + std::string(1, static_cast<char>(p.signCode)) + " " + NumStr(p.c2()) + "a" +
        raised(p.exp2);
    return s;
}

} // namespace removing_the_greatest_common_factor
