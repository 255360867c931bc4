#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace slope_of_a_line {

namespace {

// Int(Rnd * n): 0 to n - 1, one draw.
int drawBelow(int n)
{
    return static_cast<int>(std::floor(double(platform::random().next()) * n));
}

const std::string Undefined = "Undefined";

// The choice a candidate pair gives: an upright line has no slope.
std::string pairChoice(int num, int den)
{
    return den == 0 ? Undefined : slopeText(num, den);
}

bool anyAlike(const Problem &p)
{
    for (std::size_t i = 1; i <= 4; ++i)
        for (std::size_t j = i + 1; j <= 4; ++j)
            if (p.choice[i] == p.choice[j])
                return true;
    return false;
}

} // namespace

std::string slopeText(int num, int den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int g = std::gcd(std::abs(num), den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (den == 1)
        return NumStr(num);
    return NumStr(num) + "/" + NumStr(den);
}

Problem generateProblem()
{
    Problem p;
    int &x1 = p.coord[1], &y1 = p.coord[2], &x2 = p.coord[3], &y2 = p.coord[4];
    for (;;) {
        // The kind: 0 or 2, a 1 drawn again.
        int k = drawBelow(3);
        while (k == 1)
            k = drawBelow(3);
        p.kind = k;
        bool level = false;
        for (;;) {
            x1 = drawBelow(11) - 5;
            y1 = drawBelow(7) - 3;
            x2 = drawBelow(11) - 5;
            y2 = drawBelow(7) - 3;
            if (x1 == x2 || y1 == y2) {
                level = true;
                break;
            }
            // A graph question's points lie off the axes, with an even number of negatives.
            if (k == GraphQuestion && x1 * x2 * y1 * y2 <= 0)
                continue;
            break;
        }
        if (!level)
            break;
    }
    const int dy = y2 - y1, dx = x2 - x1;
    const int g = std::gcd(std::abs(dy), std::abs(dx));
    p.slopeNum = (dx < 0 ? -dy : dy) / g;
    p.slopeDen = std::abs(dx) / g;
    p.slopeText = slopeText(dy, dx);
    for (std::size_t i = 1; i <= 4; ++i)
        p.coordText[i] = NumStr(p.coord[i]);
    p.answerText = p.slopeText;
    if (p.kind == MissingCoordinate) {
        p.hiddenCoord = drawBelow(4) + 1;
        p.answerText = p.coordText[static_cast<std::size_t>(p.hiddenCoord)];
        p.coordText[static_cast<std::size_t>(p.hiddenCoord)] = "a";
    }
    return p;
}

void makeChoices(Problem &p)
{
    const int x1 = p.coord[1], y1 = p.coord[2], x2 = p.coord[3], y2 = p.coord[4];
    p.choice = {};
    p.choice[1] = p.answerText;
    p.rightAnswer = p.choice[1];
    p.rightChoice = 1;
    if (platform::random().next() < 0.2f)
        p.rightChoice = 5;

    if (p.kind == GraphQuestion) {
        int pairNum[4] = {0, -p.slopeNum, y2 - y1, 0};
        int pairDen[4] = {0, p.slopeDen, x1 - x2, 0};
        if (p.rightChoice == 5) {
            // The mixed-coordinate quotient (x2 - y1) / (y2 - x1) takes the slope's place.
            const int d = y2 - x1;
            if (d == 0) {
                p.choice[5] = Undefined;
            } else {
                p.choice[5] = slopeText(x2 - y1, d);
                pairNum[1] = -(x2 - y1);
                pairDen[1] = d;
            }
        }
        for (int j = 1; j <= 3; ++j)
            p.choice[static_cast<std::size_t>(j + 1)] = pairChoice(pairNum[j], pairDen[j]);
        if (p.rightChoice == 5) {
            // Every other graph question shows a filler k/(k+1) beside its opposite pair: this one
            // does too, in place of the slope's negative, so that nothing on the screen tells a
            // "None of the above" problem from the others.
            const int t = drawBelow(5) + 1;
            p.choice[3] = NumStr(t) + "/" + NumStr(t + 1);
        }
    } else {
        // Three distinct wrong values from -5 to 5 (the first of the four picks is not used).
        int picks[4];
        ShuffleInto(11, 4, picks);
        for (std::size_t i = 2; i <= 4; ++i)
            p.choice[i] = NumStr(picks[i - 1] - 6);
    }

    // Two choices alike: the later one becomes a filler, and the scan starts again.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 1; i <= 4 && !again; ++i)
            for (std::size_t j = i + 1; j <= 4 && !again; ++j)
                if (p.choice[i] == p.choice[j]) {
                    const int t = drawBelow(5) + 1;
                    p.choice[j] = p.kind == MissingCoordinate
                        ? NumStr(t)
                        : NumStr(t) + "/" + NumStr(t + 1);
                    again = true;
                }
    }

    if (p.rightChoice == 5) {
        if (p.kind == MissingCoordinate) {
            // Another wrong value from the same range takes the answer's place, so that nothing
            // on the screen tells a "None of the above" problem from the others.
            std::string v;
            do
                v = NumStr(drawBelow(11) - 5);
            while (v == p.choice[1] || v == p.choice[2] || v == p.choice[3] || v == p.choice[4]);
            p.choice[5] = v;
        }
        p.choice[1] = p.choice[5];
    }
    p.choice[5] = "None of the above";
}

bool choicesClash(const Problem &p)
{
    if (anyAlike(p) || (p.rightChoice == 5 && p.choice[1] == p.rightAnswer))
        return true;
    // A graph question with "None of the above" right must keep its opposite pair, as every
    // other graph question does: a negative of the stand-in equal to the slope became a filler.
    if (p.kind == GraphQuestion && p.rightChoice == 5) {
        const std::string &w = p.choice[1];
        return p.choice[2] != (w.rfind('-', 0) == 0 ? w.substr(1) : "-" + w);
    }
    return false;
}

Problem drawProblem()
{
    for (;;) {
        Problem p = generateProblem();
        makeChoices(p);
        if (!choicesClash(p))
            return p;
    }
}

Problem conceptProblem()
{
    Problem p;
    p.kind = GraphQuestion;
    p.coord = {0, -4, 2, 3, -1};
    for (std::size_t i = 1; i <= 4; ++i)
        p.coordText[i] = NumStr(p.coord[i]);
    p.slopeNum = -3;
    p.slopeDen = 7;
    p.slopeText = slopeText(-3, 7);
    p.answerText = p.slopeText;
    return p;
}

std::vector<std::string> questionRows(const Problem &p)
{
    const auto &t = p.coordText;
    const std::string points =
        "(" + t[1] + "," + t[2] + ") and (" + t[3] + "," + t[4] + ")";
    if (p.kind == GraphQuestion)
        return {"What is the slope of the line shown?", "", "The line passes through the points",
                "", points + "."};
    return {"The slope of the line connecting the", "",
            "points " + points + " is " + p.slopeText + ".", "", "What is a?"};
}

std::string subtraction(const Problem &p, int later, int earlier)
{
    const auto e = static_cast<std::size_t>(earlier);
    const std::string &laterText = p.coordText[static_cast<std::size_t>(later)];
    // Taking away a negative number is written as adding its size.
    if (!p.hidden(earlier) && p.coord[e] < 0)
        return laterText + "+" + NumStr(-p.coord[e]);
    return laterText + "-" + p.coordText[e];
}

int deltaX(const Problem &p)
{
    return p.coord[3] - p.coord[1];
}

int deltaY(const Problem &p)
{
    return p.coord[4] - p.coord[2];
}

std::string changeInX(const Problem &p)
{
    if (p.hidden(1) || p.hidden(3))
        return subtraction(p, 3, 1);
    return NumStr(deltaX(p));
}

std::string changeInY(const Problem &p)
{
    if (p.hidden(2) || p.hidden(4))
        return subtraction(p, 4, 2);
    return NumStr(deltaY(p));
}

} // namespace slope_of_a_line
