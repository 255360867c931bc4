/*
 * Draws an even division and its five choices, using wholenumbers::Rnd for every draw.
 */
#include "lessons/wholenumbers/dividing_by_whole_numbers_model.h"

#include "lessons/wholenumbers/draws.h"

#include "engine/flow/utilities.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace dividing_by_whole_numbers {

using wholenumbers::Rnd;

Problem generateProblem()
{
    Problem p;
    for (;;) {
        // The divisor has two or three digits, with equal odds. q runs from 10 to 999 and is kept
        // only if it has no 0 digit and the dividend stays within five digits; for example, 23 ×
        // 145 = 3335.
        if (Rnd() < 0.5)
            p.divisorValue = long(std::floor(Rnd() * 90)) + 10;
        else
            p.divisorValue = long(std::floor(Rnd() * 900)) + 100;
        const long q = long(std::floor(Rnd() * 990)) + 10;
        p.dividendValue = q * p.divisorValue;
        if (NumStr(double(q)).find('0') == std::string::npos && p.dividendValue <= 99999)
            break;
    }
    p.divisor = NumStr(double(p.divisorValue));
    p.dividend = NumStr(double(p.dividendValue));
    return p;
}

void makeChoices(Problem &p)
{
    p.choice = {};
    p.rightChoice = 1;
    p.choice[1] = NumStr(double(p.quotient()));
    do {
        // All four wrong choices are redrawn together whenever AnyEqual reports a match among the
        // entries.
        for (std::size_t i = 2; i <= 5; ++i) {
            // The candidate's text without its first character: the sign place of a positive
            // number, the minus of a negative one.
            do {
                // The candidate spans p.quotient() - 51 to + 50. A negative candidate shows its
                // size: 12 - 101 + 50 = -39 becomes "39". A 0 is drawn again.
                const long candidate = p.quotient() - long(std::floor(Rnd() * 102)) + 50;
                p.choice[i] = NumStr(double(std::labs(candidate)));
            } while (std::atol(p.choice[i].c_str()) <= 0);
        }
    } while (AnyEqual(5, std::vector<std::string>(p.choice.begin(), p.choice.end())) != 0);
}

} // namespace dividing_by_whole_numbers
