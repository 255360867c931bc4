#pragma once

// Reading the two signed-number lessons' screens: the problem line (a raised minus before a
// negative number) as plain text, the answer boxes' signed values, and the answer the worked
// example ends with (the sign written before the copy of the answer's size under the problem).

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <cstdlib>
#include <string>

namespace wholenumbersplay {

// The lesson panel draws a raised sign as a picture of its own (the transcript has no text for
// it): a cell without text but with ink holds one. A raised minus is a bar a few pixel rows
// high, a raised plus stands taller; '\x82' or '\x9D' for the sign in the cell, ' ' for none.
inline char raisedSignAt(double row, int column)
{
    if (cellChar(row, column) != ' ' || !inkAt(row, column, column))
        return ' ';
    int inkRows = 0;
    for (int y = 0; y < 25; ++y)
        inkRows += countPanelInk(cellsOfRow(row, column, column, y, 1)) > 0;
    return inkRows <= 4 ? '\x82' : '\x9D';
}

// A row of the lesson panel as it reads, the raised signs included.
inline std::string lineWithSigns(double row)
{
    std::string line;
    for (int c = 1; c <= 40; ++c) {
        const char ch = cellChar(row, c);
        line += ch != ' ' ? ch : raisedSignAt(row, c);
    }
    return line;
}

// The two numbers of a problem line such as "<raised minus>7 + 12" on `row`; false when none.
inline bool readSignedPair(double row, const std::string &op, int *a, int *b)
{
    const std::string line = lineWithSigns(row);
    const auto at = line.find(op);
    if (at == std::string::npos)
        return false;
    const auto number = [](std::string s) {
        while (!s.empty() && s.front() == ' ')
            s.erase(0, 1);
        const bool negative = !s.empty() && s.front() == '\x82';
        return (negative ? -1 : 1) * std::atoi(s.c_str() + (negative ? 1 : 0));
    };
    *a = number(line.substr(0, at));
    *b = number(line.substr(at + op.size()));
    return *a != 0 && *b != 0;
}

// A value as the boxes give it: the sign (raised) and the digits.
inline std::string boxValueText(int v)
{
    return (v > 0 ? "+" : "-") + std::to_string(std::abs(v));
}

// What a box says, its raised sign shown as "+" or "-".
inline std::string signedBox(int k)
{
    std::string s;
    for (char c : boxText(k))
        s += c == '\x82' ? '-' : c == '\x9D' ? '+' : c;
    return s;
}

// The sign written before the copy of an n-digit answer at `row`, and the answer's digits
// written under the rule at `answerRow`: "+5", "-39"; "" before the sign is written.
inline std::string workedAnswer(double row, double answerRow)
{
    const std::string digits = digitsOf(rowText(answerRow, 5, 8));
    if (digits.empty())
        return {};
    const int n = int(digits.size());
    const char sign = raisedSignAt(row, 20 - n / 2 - 1);
    if (sign != '\x82' && sign != '\x9D')
        return {};
    // The copy of the answer's digits stands beside its sign.
    for (int c = 20 - n / 2; c < 20 - n / 2 + n; ++c)
        EXPECT_TRUE(inkAt(row, c, c)) << "column " << c;
    return std::string(1, sign == '\x82' ? '-' : '+') + digits;
}

} // namespace wholenumbersplay
