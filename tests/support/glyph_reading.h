#pragma once

// Reading the special characters that a writer draws itself (lines and marks, not text): they
// leave no text in a surface's transcript, so a line read from the transcript has a gap where
// they stand. The gap's cells are matched, pixel for pixel, against the drawing of each candidate
// code, and the line is given back with the codes in their places.
//
//   std::string s = testsupport::lineWithSpecials(frmPR().picAnswer(1).surface(),
//                                                 glyphs::AnswerBox, boxRecords(1), {131, 132});

#include "engine/text/glyphs.h"

#include "platform/surface.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// The code among `codes` whose drawing (in variant v) fills exactly the dark pixels of the cell
// with origin (x, y) of s; 0 when none does. 
inline int specialCharAt(const platform::Surface &s, const glyphs::Variant &v, int x, int y,
                         std::initializer_list<int> codes)
{
    if (!s.contains(x, y + 4) || !s.contains(x + 15, y + 28))
        return 0;
    // The background is the cell's commonest colour: a drawing covers less than half of it.
    std::map<platform::Color, int> seen;
    for (int dy = 4; dy < 29; ++dy)
        for (int dx = 0; dx < 16; ++dx)
            ++seen[s.pixel(x + dx, y + dy)];
    const platform::Color back =
        std::max_element(seen.begin(), seen.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first;
    for (int code : codes) {
        platform::Surface scratch(16, 30, back);
        scratch.setForeColor(back == 0 ? 0xFFFFFF : 0);
        glyphs::draw({v, scratch, [](int) {}, [] {}}, code, 0, 0);
        bool same = true;
        for (int dy = 4; dy < 29 && same; ++dy)
            for (int dx = 0; dx < 16 && same; ++dx)
                same = (s.pixel(x + dx, y + dy) != back) == (scratch.pixel(dx, dy) != back);
        if (same)
            return code;
    }
    return 0;
}

// The records of one line (one y) joined in the order of their x, with each 16-pixel cell of a
// gap between two records filled by the special code drawn there (a blank where none is).
inline std::string lineWithSpecials(const platform::Surface &s, const glyphs::Variant &v,
                                    std::vector<platform::TextRecord> line,
                                    std::initializer_list<int> codes)
{
    std::stable_sort(line.begin(), line.end(),
                     [](const platform::TextRecord &a, const platform::TextRecord &b) { return a.x < b.x; });
    std::string out;
    int next = line.empty() ? 0 : line.front().x;
    for (const platform::TextRecord &r : line) {
        for (int x = next; x + 16 <= r.x; x += 16) {
            const int code = specialCharAt(s, v, x, r.y, codes);
            out += code ? static_cast<char>(code) : ' ';
        }
        out += r.text;
        next = r.x + 16 * static_cast<int>(r.text.size());
    }
    return out;
}

} // namespace testsupport
