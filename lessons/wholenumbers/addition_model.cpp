/*
 * Draws a signed addition and its choices through the signed_numbers helpers. For example, a = -7,
 * b = 12 gives the choices 5, -5, -19 and 19.
 */
#include "lessons/wholenumbers/addition_model.h"

#include "lessons/wholenumbers/signed_numbers_model.h"

#include <cstdlib>

namespace addition {

std::string Problem::text() const
{
    return signed_numbers::problemText(a, b, " + ");
}

Problem generateProblem()
{
    Problem p;
    do {
        p.a = signed_numbers::drawSigned();
        p.b = signed_numbers::drawSigned();
    } while ((p.a > 0 && p.b > 0) || std::abs(p.a) == std::abs(p.b));
    return p;
}

void makeChoices(Problem &p)
{
    // Clearing first leaves entries 0 and 5 empty.
    p.choice = {};
    p.choice[1] = signed_numbers::signedText(p.a + p.b);
    p.choice[2] = signed_numbers::signedText(-(p.a + p.b));
    p.choice[3] = signed_numbers::signedText(p.a - p.b);
    p.choice[4] = signed_numbers::signedText(p.b - p.a);
    p.rightChoice = 1;
}

} // namespace addition
