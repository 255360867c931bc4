/*
 * Builds addition problems and their choices. generateProblem fills digit and total, retrying
 * until the carry pattern is accepted. makeChoices turns total into four choices, and columnName
 * names a column for the explanation. Problem's helpers read digit one column at a time from the
 * left.
 */
#include "lessons/wholenumbers/adding_whole_numbers_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

namespace adding_whole_numbers {

std::string Problem::addend(int r) const
{
    std::string s;
    for (int c = 1; c <= numDigits; ++c)
        s += NumStr(double(digit[std::size_t(r)][std::size_t(c)]));
    return s;
}

long Problem::value(int r) const
{
    long v = 0;
    for (int c = 1; c <= numDigits; ++c)
        v = v * 10 + digit[std::size_t(r)][std::size_t(c)];
    return v;
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.numDigits = static_cast<int>(Rand(2, 3));
        p.total = 0;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= p.numDigits; ++c) {
                p.digit[std::size_t(r)][std::size_t(c)] = static_cast<int>(Rand(1, 9));
                // place is 10 to the power numDigits - c; for example, with three digits, c = 1
                // gives 100.
                long place = 1;
                for (int k = c; k < p.numDigits; ++k)
                    place *= 10;
                p.total += p.digit[std::size_t(r)][std::size_t(c)] * place;
            }
        // ones is the sum of the rightmost column. If it is exactly 10, the whole problem is drawn
        // again.
        const int ones = p.columnSum(p.numDigits);
        if (ones == 10)
            continue;
        bool highCarry = false;
        // A column left of the ones that sums above 9 is allowed only when ones itself is 11 to
        // 18.
        for (int c = 1; c < p.numDigits; ++c)
            highCarry = highCarry || p.columnSum(c) > 9;
        // Either no carrying at all, or the ones column carries (and then any other may).
        if (!highCarry || ones >= 10)
            return p;
    }
}

void makeChoices(Problem &p)
{
    // Example: total 57, u = -1 and place 10 give 57, 56, 67 and 66.
    const long u = Rand(1, 2) == 1 ? 1 : -1;
    long place = 0;
    if (p.numDigits == 2) {
        place = Rand(1, 2) == 1 ? 10 : -10;
    } else {
        static const long offsets[] = {10, -10, 100, -100};
        place = offsets[static_cast<int>(Rand(1, 4)) - 1];
    }
    p.choice[1] = NumStr(double(p.total));
    p.choice[2] = NumStr(double(p.total + u));
    p.choice[3] = NumStr(double(p.total + place));
    p.choice[4] = NumStr(double(p.total + place + u));
    p.rightChoice = 1;
}

std::string columnName(int placesFromRight)
{
    // placesFromRight must be 0, 1 or 2, since names has three entries.
    static const char *names[] = {"ones", "tens", "hundreds"};
    return names[placesFromRight];
}

} // namespace adding_whole_numbers
