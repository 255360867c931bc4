/*
 * Draws subtraction problems and answer choices from wholenumbers::Rnd. generateProblem redraws
 * both digit strings whole until the subtrahend is smaller and each column above the ones leaves a
 * margin of at least 2. makeChoices then puts the difference in choice 1 and fills choices 2 to 5
 * with distinct near misses. difference() reads both strings as whole numbers.
 */
#include "lessons/wholenumbers/subtracting_whole_numbers_model.h"

#include "lessons/wholenumbers/draws.h"

#include "engine/flow/utilities.h"

#include <cmath>
#include <cstdlib>

namespace subtracting_whole_numbers {

using wholenumbers::Rnd;

long Problem::difference() const
{
    return std::atol(minuend.c_str()) - std::atol(subtrahend.c_str());
}

namespace {

std::string drawDigits(int n)
{
    std::string s(std::size_t(n), ' ');
    for (char &c : s)
        c = char('0' + int(std::floor(10 * Rnd())));
    return s;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    // The number of digits is 2 or 3.
    p.numDigits = 2 + int(std::floor(2 * Rnd()));
    for (;;) {
        p.minuend = drawDigits(p.numDigits);
        p.subtrahend = drawDigits(p.numDigits);
        if (std::atol(p.subtrahend.c_str()) >= std::atol(p.minuend.c_str()))
            continue;
        if (p.minuend[0] == '0')
            p.minuend[0] = '1';
        if (p.subtrahend[0] == '0')
            p.subtrahend[0] = '1';
        // Every column above the ones keeps a margin of 2, so lending 1 never makes it borrow.
        bool fits = true;
        // Skips the ones column. For example, 53 - 28 passes because 5 - 2 = 3, while its ones
        // column, 3 < 8, needs a borrow. The test on the highest column also keeps the minuend
        // larger after leading digits are raised.
        for (int k = 0; k < p.numDigits - 1; ++k)
            fits = fits && p.minuend[std::size_t(k)] - p.subtrahend[std::size_t(k)] >= 2;
        if (fits)
            return p;
    }
}

void makeChoices(Problem &p)
{
    const std::string right = NumStr(double(p.difference()));
    p.choice = {};
    p.choice[1] = right;
    p.rightChoice = 1;
    for (std::size_t i = 2; i <= 5; ++i) {
        for (;;) {
            std::string candidate = right;
            for (std::size_t k = candidate.size(); k-- > 0;) {
                if (Rnd() > 0.5) {
                    // Adds -1, 0 or 1 to the digit. abs and % 10 send 0 - 1 to 1 and 9 + 1 to 0.
                    const int d = int(std::floor(3 * Rnd())) + (candidate[k] - '0') - 1;
                    candidate[k] = char('0' + std::abs(d) % 10);
                }
            }
            // Keeps a candidate from starting with 0 by putting an 8 there.
            if (candidate[0] == '0')
                candidate[0] = '8';
            bool repeats = false;
            // Checks against every earlier choice, including choice 1, so an unchanged copy of the
            // difference is always drawn again.
            for (std::size_t j = 1; j < i; ++j)
                repeats = repeats || p.choice[j] == candidate;
            if (!repeats) {
                p.choice[i] = candidate;
                break;
            }
        }
    }
}

} // namespace subtracting_whole_numbers
