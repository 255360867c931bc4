/*
 * Holds the unit's shared random draws and text builders. makePairChoices builds the four answer
 * pairs from pairText and from draws taken in a fixed order.
 */
#include "lessons/unit09/systems.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace systems {

int drawBelow(int n)
{
    // Scales one generator value by n and floors it, giving 0 to n - 1.
    return static_cast<int>(std::floor(platform::random().next() * static_cast<float>(n)));
}

int drawSigned(int n)
{
    // The sign is drawn before the size, and a size of 0 gives 0 whatever the sign.
    const int sign = drawBelow(2) == 0 ? 1 : -1;
    return sign * drawBelow(n);
}

std::string leadingXTerm(int a)
{
    std::string t = std::abs(a) > 1 ? NumStr(std::abs(a)) : "";
    return a < 0 ? "-" + t : t;
}

std::string followingYTerm(int b)
{
    const std::string t = std::abs(b) > 1 ? NumStr(std::abs(b)) : "";
    return (b < 0 ? " - " : " + ") + t;
}

std::string equationText(int a, int b, int c)
{
    return leadingXTerm(a) + "x" + followingYTerm(b) + "y = " + NumStr(c);
}

std::string pairText(int x, int y)
{
    return "(" + NumStr(x) + "," + NumStr(y) + ")";
}

PairChoices makePairChoices(int x, int y, bool unusedDraw)
{
    PairChoices c;
    c.pair[1] = pairText(x, y);
    c.pair[2] = pairText(y, x);
    c.wrongX = drawSigned(10);
    do {
        c.wrongY = drawSigned(7);
    } while ((c.wrongX == x && c.wrongY == y) || (c.wrongX == y && c.wrongY == x));
    c.pair[3] = pairText(c.wrongX, c.wrongY);
    c.pair[4] = pairText(c.wrongY, c.wrongX);
    // A repeated text is replaced and the scan starts over, so the four always differ.
    for (bool repeated = true; repeated;) {
        repeated = false;
        for (int j = 1; j <= 3 && !repeated; ++j)
            for (int i = j + 1; i <= 4 && !repeated; ++i)
                if (c.pair[j] == c.pair[i]) {
                    const int p = drawBelow(7);
                    const int q = drawBelow(7);
                    c.pair[i] = pairText(p, q);
                    repeated = true;
                }
    }
    if (unusedDraw)
        drawBelow(2);
    int shuffled[4] = {};
    ShuffleInto(4, 4, shuffled);
    for (int k = 1; k <= 4; ++k) {
        c.order[k] = shuffled[k - 1];
        c.choice[c.order[k]] = c.pair[k];
    }
    // pair[1] is the solution, so the box it went to, order[1], is the right choice.
    c.rightChoice = c.order[1];
    return c;
}

} // namespace systems
