#pragma once

// Reading a row of the lesson panel back as text, cell by cell, after the explanations have
// moved its pieces around with animations (which the panel's text transcript does not follow):
// each cell is compared with the cells of the characters a polynomial is made of, drawn once by
// the lesson panel's own routines on a spare row. Animations move whole cells, from 4 pixels below
// a row's top, so only that part of a cell is compared.

#include "engine/text/frmpr.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"

#include "platform/surface.h"

#include <map>
#include <string>
#include <vector>

namespace screenread {

using Cell = std::vector<platform::Color>;

inline Cell cellAt(double row, int column)
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    Cell out;
    const int y0 = gridPixelY(row) + 4;
    const int x0 = gridPixelX(column);
    // White is text; every other colour (the panel, yellow frames and marks) counts as ground.
    for (int y = y0; y <= y0 + 20; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            out.push_back(s.pixel(x, y) == platform::rgb(255, 255, 255) ? 1 : 0);
    return out;
}

// Character -> its cell, white on the blue panel; a raised digit d is the superscript code 143 + d.
inline const std::map<std::string, Cell> &glyphs()
{
    static std::map<std::string, Cell> table;
    if (!table.empty())
        return table;
    platform::Surface &s = frmPR().pnlLesson.surface();
    const double row = 24;
    const int y0 = gridPixelY(row), y1 = y0 + 30;
    std::vector<platform::Color> saved;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s.width(); ++x)
            saved.push_back(s.pixel(x, y));
    const platform::Color blue = platform::rgb(0, 0, 255);
    SetColor(platform::rgb(255, 255, 255));
    SetEraseBackground();
    auto draw = [&](const std::string &markup) {
        s.fillRect(0, y0, s.width(), y1, blue);
        Locate(row, 2);
        WordWraps(markup);
    };
    for (char ch : std::string("0123456789abcdefghijklmnopqrstuvwxyzZ+-()= \xF8/.")) {
        draw(std::string(1, ch));
        table[std::string(1, ch)] = cellAt(row, 2);
    }
    for (int d = 0; d <= 9; ++d) {
        draw("x^" + std::to_string(d) + "^");
        table[std::string(1, static_cast<char>(143 + d))] = cellAt(row, 3);
    }
    std::size_t i = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, saved[i++]);
    return table;
}

// Columns 1 to 40 of a row as text ("?" for a cell that is no known character), blanks kept.
inline std::string readRow(double row)
{
    const auto &g = glyphs();
    std::string out;
    for (int c = 1; c <= 40; ++c) {
        const Cell here = cellAt(row, c);
        std::string found = "?";
        for (const auto &[ch, cell] : g)
            if (cell == here) {
                found = ch;
                break;
            }
        out += found;
    }
    return out;
}

// The row without its trailing blanks.
inline std::string readRowTrimmed(double row)
{
    std::string s = readRow(row);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The polynomial on a row between frame lines, arrows and labels: from its first character to
// the first cell that is no known character.
inline std::string readFramedRow(double row)
{
    std::string s = readRow(row);
    const auto from = s.find_first_not_of(" ?");
    if (from == std::string::npos)
        return {};
    s = s.substr(from);
    s = s.substr(0, s.find('?'));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace screenread
