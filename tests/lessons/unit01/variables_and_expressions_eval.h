#pragma once

// The value of a Variables and Expressions expression worked out here from its text, as a
// student would: every blank-separated word of "- 3xm + 7 - bm " is a sign or a term (digits,
// then letters), and each letter stands for its value.

#include <cctype>
#include <map>
#include <sstream>
#include <string>

namespace varexpr_eval {

inline long long evaluate(const std::string &text, const std::map<char, int> &values)
{
    std::istringstream words(text);
    std::string w;
    long long sum = 0;
    int sign = 1;
    while (words >> w) {
        if (w == "+" || w == "-") {
            sign = w == "-" ? -1 : 1;
            continue;
        }
        std::size_t i = 0;
        long long term = 1;
        if (std::isdigit(static_cast<unsigned char>(w[0]))) {
            term = 0;
            while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i])))
                term = term * 10 + (w[i++] - '0');
        }
        for (; i < w.size(); ++i)
            term *= values.at(w[i]);
        sum += sign * term;
        sign = 1;
    }
    return sum;
}

// A value line as the lesson lists it, "x =  5" or "b = -3", into the map.
inline void readValueLine(const std::string &line, std::map<char, int> &values)
{
    const auto eq = line.find('=');
    if (line.empty() || eq == std::string::npos)
        return;
    values[line[0]] = std::stoi(line.substr(eq + 1));
}

} // namespace varexpr_eval
