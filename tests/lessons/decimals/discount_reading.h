#pragma once

// Reading a discount word problem as a student does and answering it in whole cents: the price
// paid ("$38.25") or the percent saved ("15%"). Blanks are read loosely, since the prompt may be
// wrapped over several lines.

#include <regex>
#include <string>

namespace discount_reading {

// "$35.70" -> 3570; -1 for a text that is no money amount with two decimals.
inline long cents(const std::string &money)
{
    std::smatch m;
    static const std::regex form(R"(\$(\d+)\.(\d\d))");
    if (!std::regex_match(money, m, form))
        return -1;
    return std::stol(m.str(1)) * 100 + std::stol(m.str(2));
}

inline std::string money(long c)
{
    const std::string two = std::to_string(c % 100);
    return "$" + std::to_string(c / 100) + "." + (two.size() == 1 ? "0" + two : two);
}

struct Reading {
    int kind = -1; // 0 price paid, 1 percent saved
    std::string buyer, item, right;
};

inline Reading read(std::string prompt)
{
    prompt = std::regex_replace(prompt, std::regex(R"(\s+)"), " ");
    Reading r;
    std::smatch m;
    static const std::regex paid(R"(A new (\w+) is usually priced at (\$[\d.]+)\. But (\w+) bought it when it was marked (\d+)% off\. How much did (\w+) pay for it\?)");
    static const std::regex saved(R"((\w+) buys a (\w+) for the sale price of (\$[\d.]+)\. The (\w+) normally costs (\$[\d.]+)\. What percent is being saved\?)");
    if (std::regex_search(prompt, m, paid)) {
        r.kind = 0;
        r.item = m.str(1);
        r.buyer = m.str(3);
        if (m.str(5) != r.buyer)
            return {};
        const long regular = cents(m.str(2));
        const long off = regular * std::stol(m.str(4));
        if (regular < 0 || off % 100 != 0)
            return {};
        r.right = money(regular - off / 100);
    } else if (std::regex_search(prompt, m, saved)) {
        r.kind = 1;
        r.buyer = m.str(1);
        r.item = m.str(2);
        if (m.str(4) != r.item)
            return {};
        const long sale = cents(m.str(3)), regular = cents(m.str(5));
        if (sale < 0 || regular < 0 || 100 * (regular - sale) % regular != 0)
            return {};
        r.right = std::to_string(100 * (regular - sale) / regular) + "%";
    }
    return r;
}

} // namespace discount_reading
