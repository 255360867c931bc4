/*
 * Draws a multiplication problem as digit strings, with its product and five answer choices.
 */
#include "lessons/wholenumbers/multiplying_by_whole_numbers_model.h"

#include "lessons/wholenumbers/draws.h"

#include "engine/flow/utilities.h"

#include <cmath>
#include <cstdlib>

namespace multiplying_by_whole_numbers {

using wholenumbers::Rnd;

long Problem::product() const
{
    return std::atol(multiplicand.c_str()) * std::atol(multiplier.c_str());
}

Problem generateProblem()
{
    Problem p;
    p.numDigits = int(std::floor(2 * Rnd())) + 2;
    p.multiplicand = std::string(std::size_t(p.numDigits), ' ');
    p.multiplier = "  ";
    for (char &c : p.multiplicand)
        c = char('0' + int(std::floor(10 * Rnd())));
    for (char &c : p.multiplier)
        c = char('1' + int(std::floor(9 * Rnd())));
    // A leading 0 becomes 1 rather than being redrawn, so 07 turns into 17.
    if (p.multiplicand[0] == '0')
        p.multiplicand[0] = '1';
    return p;
}

void makeChoices(Problem &p)
{
    p.choice = {};
    p.rightChoice = 1;
    p.choice[1] = NumStr(double(p.product()));
    const double right = double(p.product());
    do {
        for (std::size_t i = 2; i <= 5; ++i) {
            double v = 0;
            do
                v = right - std::floor(102 * Rnd()) + 50;
            while (v <= 0);
            p.choice[i] = NumStr(v);
        }
    } while (AllDifferent(5, std::vector<std::string>(p.choice.begin(), p.choice.end())) == 0);
}

} // namespace multiplying_by_whole_numbers
