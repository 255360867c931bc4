#pragma once

// Reading a place-value question the way a student does: the digit in a named place of a
// number's text, found from its decimal point, and the place of a digit.

#include <string>

namespace place_reading {

inline const char *const kNames[] = {"thousands", "hundreds",   "tens",       "ones",
                                     "tenths",    "hundredths", "thousandths"};

// The digit of the named place; ' ' when the number has no digit there.
inline char digitIn(const std::string &number, const std::string &placeName)
{
    const std::size_t point = number.find('.');
    long offset = 99;
    for (int i = 0; i < 7; ++i)
        if (placeName == kNames[i])
            offset = i < 4 ? i - 4 : i - 3;
    const long at = long(point) + offset;
    return at >= 0 && at < long(number.size()) ? number[std::size_t(at)] : ' ';
}

// The name of the place of `digit`.
inline std::string placeOf(const std::string &number, char digit)
{
    const long point = long(number.find('.'));
    const long offset = long(number.find(digit)) - point;
    return kNames[offset < 0 ? offset + 4 : offset + 3];
}

// The right answer to a prompt about a number: a digit or a place name; "" for no prompt.
inline std::string rightAnswer(const std::string &prompt, const std::string &number)
{
    const std::string digitQ = "What is the digit in the ";
    const std::string placeQ = "In what place is the digit '";
    if (prompt.rfind(digitQ, 0) == 0)
        return std::string(1, digitIn(number, prompt.substr(digitQ.size(),
                                                            prompt.size() - digitQ.size() - 7)));
    if (prompt.rfind(placeQ, 0) == 0)
        return placeOf(number, prompt[placeQ.size()]);
    return {};
}

} // namespace place_reading
