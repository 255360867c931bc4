/*
 * Reads a choice string back into a map from variable part to summed coefficient, after removing
 * every blank.
 */
#include "lessons/unit06/polynomial_reading.h"

#include <cstdlib>
#include <iterator>

namespace unit06 {

std::map<std::string, int> asPolynomial(const std::string &choice)
{
    std::map<std::string, int> poly;
    if (choice == "Zero")
        return poly;
    std::string s;
    for (char ch : choice)
        if (ch != ' ')
            s += ch;
    std::size_t i = 0;
    while (i < s.size()) {
        int sign = 1;
        if (s[i] == '+' || s[i] == '-')
            sign = s[i++] == '-' ? -1 : 1;
        std::string digits;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            digits += s[i++];
        std::string part;
        while (i < s.size() && s[i] != '+' && s[i] != '-')
            part += s[i++];
        // A term with no digits counts as 1, and like parts add, so "3x + x" gives x → 4; totals
        // of zero are erased below, so "x - x" reads the same as "Zero".
        poly[part] += sign * (digits.empty() ? 1 : std::atoi(digits.c_str()));
    }
    for (auto it = poly.begin(); it != poly.end();)
        it = it->second == 0 ? poly.erase(it) : std::next(it);
    return poly;
}

} // namespace unit06
