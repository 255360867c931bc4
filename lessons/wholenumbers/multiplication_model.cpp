/*
 * Draws signed-number multiplication problems and their five answer choices, each written as a
 * raised sign and digits.
 */
#include "lessons/wholenumbers/multiplication_model.h"

#include "lessons/wholenumbers/draws.h"
#include "lessons/wholenumbers/signed_numbers_model.h"

#include "platform/chars.h"

#include <cstdlib>

namespace multiplication {

std::string Problem::text() const
{
    return signed_numbers::problemText(a, b, " " + platform::chars::Dot + " ");
}

Problem generateProblem()
{
    Problem p;
    do {
        p.a = signed_numbers::drawSigned();
        p.b = signed_numbers::drawSigned();
    } while (std::abs(p.a) <= 1 || std::abs(p.b) <= 1);
    return p;
}

void makeChoices(Problem &p)
{
    p.choice = {};
    p.choice[1] = signed_numbers::signedText(p.product());
    for (std::size_t i = 2; i <= 5; ++i) {
        for (;;) {
            int w = 0;
            do
                w = p.product() + signed_numbers::drawSigned();
            while (w == 0);
            p.choice[i] = signed_numbers::signedText(w);
            bool repeats = false;
            // A choice whose text equals an earlier one is redrawn. This also rules out an offset
            // of 0, because it would copy choice 1.
            for (std::size_t j = 1; j < i; ++j)
                repeats = repeats || p.choice[j] == p.choice[i];
            if (!repeats)
                break;
        }
    }
    p.rightChoice = 1;
    // A single draw below 0.1 makes choice 5 right and overwrites choice 1 with it, so the product
    // then appears in no choice.
    if (wholenumbers::Rnd() < 0.1) {
        p.rightChoice = 5;
        p.choice[1] = p.choice[5];
    }
}

} // namespace multiplication
