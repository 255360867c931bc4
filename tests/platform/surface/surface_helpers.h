#pragma once

// Small readers over a surface's pixels for the drawing tests.

#include "platform/runtime.h"
#include "platform/surface.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <set>
#include <utility>

namespace surfacetest {

using platform::Color;
using platform::Surface;

// Coordinates of every pixel of the colour.
inline std::set<std::pair<int, int>> pixelsOf(const Surface &s, Color c)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == c)
                out.insert({x, y});
    return out;
}

// Coordinates of every pixel that differs from the colour.
inline std::set<std::pair<int, int>> pixelsNot(const Surface &s, Color c)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != c)
                out.insert({x, y});
    return out;
}

// Smallest rectangle holding every pixel that differs from the colour (null when none).
inline QRect boundsNot(const Surface &s, Color c)
{
    QRect r;
    for (const auto &[x, y] : pixelsNot(s, c))
        r |= QRect(x, y, 1, 1);
    return r;
}

inline int countOf(const Surface &s, Color c) { return int(pixelsOf(s, c).size()); }

// A surface filled with a pattern in which every pixel differs from its neighbours, so that
// shifted or mirrored copies are caught.
inline void fillPattern(Surface &s, unsigned seed = 1)
{
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, platform::rgb(int((x * 7 + seed) & 0xFF), int((y * 13 + seed) & 0xFF),
                                           int((x * y + seed * 3) & 0xFF)));
}

// Death tests end through platform::endProgram, which shows its message: answer it at once.
class OkDialogs : public platform::Dialogs {
public:
    platform::MsgResult message(const platform::MessageRequest &) override { return platform::MsgResult::Ok; }
    std::optional<std::string> input(const platform::InputRequest &) override { return std::nullopt; }
};
inline void quietDialogs() { platform::setDialogs(std::make_unique<OkDialogs>()); }

} // namespace surfacetest
