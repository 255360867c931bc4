/*
 * Builds the text and column positions for one signed-number problem. drawSigned gives a value
 * from -20 to -1 or 1 to 20. problemText joins two such values with raised minus signs. The digit
 * columns are measured from the start column that centres that whole text on column 20.
 */
#include "lessons/wholenumbers/signed_numbers_model.h"

#include "lessons/wholenumbers/draws.h"

#include "engine/flow/utilities.h"
#include "platform/chars.h"

#include <cmath>
#include <cstdlib>

namespace signed_numbers {

using wholenumbers::Rnd;

int drawSigned()
{
    // Int(2r) is 0 or 1, so each sign is equally likely; the size is 1 to 20, so the value is
    // never 0.
    const int sign = int(std::floor(2 * Rnd())) == 0 ? -1 : 1;
    const int size = int(std::floor(20 * Rnd() + 1));
    return sign * size;
}

namespace {

std::string digits(int v)
{
    return NumStr(double(std::abs(v)));
}

int startColumn(int a, int b, const std::string &op)
{
    // Steps back from column 20 by half the problem text's length, rounded down by integer
    // division.
    return 20 - int(problemText(a, b, op).size()) / 2;
}

} // namespace

std::string problemText(int a, int b, const std::string &op)
{
    return (a < 0 ? platform::chars::RaisedMinus : "") + digits(a) + op +
        (b < 0 ? platform::chars::RaisedMinus : "") + digits(b);
}

std::string signedText(int v)
{
    return (v > 0 ? platform::chars::RaisedPlus : platform::chars::RaisedMinus) + digits(v);
}

int digitsColumnA(int a, int b, const std::string &op)
{
    return startColumn(a, b, op) + (a < 0 ? 1 : 0);
}

int digitsColumnB(int a, int b, const std::string &op)
{
    // NumStr(a) keeps the minus of a negative a, which stands for its raised sign.
    return startColumn(a, b, op) + 3 + int(NumStr(double(a)).size()) + (b < 0 ? 1 : 0);
}

} // namespace signed_numbers
