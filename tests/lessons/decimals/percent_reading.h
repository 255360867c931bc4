#pragma once

// Reading a percent-equation question as a student does and answering it in exact decimal
// arithmetic: "What number is 25% of 80?" -> "20", "20 is what percent of 80?" -> "25",
// "25% of what number is 20?" -> "80".

#include "tests/lessons/decimals/decimal_text.h"

#include <regex>
#include <string>

namespace percent_reading {

inline std::string rightAnswer(const std::string &question)
{
    std::smatch m;
    static const std::regex amountQ(R"(What number is ([\d.]+)% of (\d+)\?)");
    static const std::regex percentQ(R"((\d+) is what percent of (\d+)\?)");
    static const std::regex baseQ(R"(([\d.]+)% of what number is (\d+)\?)");
    if (std::regex_search(question, m, amountQ)) {
        const decimal_text::Scaled P = decimal_text::read(m.str(1));
        const long long b = std::stoll(m.str(2));
        return decimal_text::write(P.units * b, P.scale + 2);
    }
    if (std::regex_search(question, m, percentQ)) {
        const long long a = std::stoll(m.str(1)), b = std::stoll(m.str(2));
        if (10000 * a % b != 0)
            return "?";
        return decimal_text::write(10000 * a / b, 2);
    }
    if (std::regex_search(question, m, baseQ)) {
        const decimal_text::Scaled P = decimal_text::read(m.str(1));
        long long scaledA = std::stoll(m.str(2)) * 100;
        for (int i = 0; i < P.scale; ++i)
            scaledA *= 10;
        if (scaledA % P.units != 0)
            return "?";
        return decimal_text::write(scaledA / P.units, 0);
    }
    return {};
}

} // namespace percent_reading
