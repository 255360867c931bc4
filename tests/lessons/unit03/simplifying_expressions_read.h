#pragma once

// Reading a Simplifying Expressions problem as the student does: a sum of terms in one letter
// ("2x + 5 + 4x - 2", "-6x - 3", "x + 7") as its coefficient of the letter and its constant,
// added up here term by term (never through the lesson's model).

#include <optional>
#include <sstream>
#include <string>

namespace simpread {

struct Linear {
    int k = 0; // coefficient of the letter
    int m = 0; // constant
    char letter = 0;
    bool operator==(const Linear &) const = default;
};

// The value of the text; nullopt when it is no such sum.
inline std::optional<Linear> read(const std::string &text)
{
    std::istringstream in(text);
    std::string word;
    Linear r;
    int sign = 1;
    bool expectTerm = true;
    bool any = false;
    while (in >> word) {
        if (!expectTerm) {
            if (word != "+" && word != "-")
                return std::nullopt;
            sign = word == "-" ? -1 : 1;
            expectTerm = true;
            continue;
        }
        int s = sign;
        std::size_t i = 0;
        if (!any && word[0] == '-') {
            s = -1;
            i = 1;
        }
        std::size_t j = i;
        while (j < word.size() && word[j] >= '0' && word[j] <= '9')
            ++j;
        const std::string digits = word.substr(i, j - i);
        const std::string rest = word.substr(j);
        if (rest.empty()) {
            if (digits.empty())
                return std::nullopt;
            r.m += s * std::stoi(digits);
        } else {
            if (rest.size() != 1 || (r.letter != 0 && r.letter != rest[0]))
                return std::nullopt;
            r.letter = rest[0];
            r.k += s * (digits.empty() ? 1 : std::stoi(digits));
        }
        any = true;
        expectTerm = false;
    }
    if (expectTerm)
        return std::nullopt;
    return r;
}

} // namespace simpread
