#pragma once

// The test's own reading of an age problem of "Simple Word Problems": the two sentences read,
// and P1's age worked out from them as the answer boxes write it (a whole number, or the age
// and the letter with the operation between them).

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace unit04test {

// P1's age as the answer boxes write it, from the problem text alone.
inline std::string answerOf(const std::string &text)
{
    static const std::regex form(R"( (\w{4}) is (\w) (times|years) (younger|older) than (\w{4})\.)"
                                 "\r"
                                 R"( (\w{4})'s age is (\d+)\.  What is (\w{4})'s age\?)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return "unreadable: " + text;
    EXPECT_NE(m[1].str(), m[5].str());
    EXPECT_EQ(m[5].str(), m[6].str());
    EXPECT_EQ(m[1].str(), m[8].str());
    const std::string n = m[2].str();
    const long a = std::stol(m[7].str());
    const bool times = m[3].str() == "times", younger = m[4].str() == "younger";
    if (n[0] >= 'A' && n[0] <= 'Z') {
        const std::string as = m[7].str();
        if (times)
            return younger ? as + " / " + n : as + n;
        return younger ? as + " - " + n : as + " + " + n;
    }
    const long k = n[0] - '0';
    if (times && younger) {
        EXPECT_EQ(a % k, 0) << "a whole number of years: " << text;
        return std::to_string(a / k);
    }
    if (times)
        return std::to_string(a * k);
    return std::to_string(younger ? a - k : a + k);
}

} // namespace unit04test
