#pragma once

// The lesson window shown headless with the engine's globals at their start values, a clock
// that records every pause (so animation step counts and waits can be read), and helpers to
// paint test patterns and compare areas of the lesson panel.

#include "engine/flow/state.h"
#include "engine/graphics/graphics.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <initializer_list>
#include <string>
#include <vector>

namespace graphicstest {

constexpr platform::Color Blue = platform::rgb(0, 0, 255);
constexpr platform::Color White = platform::rgb(255, 255, 255);
constexpr platform::Color Yellow = platform::rgb(255, 255, 0);
constexpr platform::Color Red = platform::rgb(255, 0, 0);
constexpr platform::Color Black = platform::rgb(0, 0, 0);
constexpr platform::Color Cyan = platform::rgb(0, 255, 255);

// A fake clock that also keeps every pause, in order.
class RecordingClock : public testsupport::FakeClock {
public:
    void notifyPause(double seconds) override
    {
        pauses.push_back(seconds);
        FakeClock::notifyPause(seconds);
    }
    std::vector<double> pauses;
};

class GraphicsTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        recorder.install();
        resetTextState();
        resetFlowState();
        resetPanelsState();
        resetGraphicsState();
        gPi = 3.14159265359;
        gAnimDelay = 0.005;
        frmPR().show();
        panel().setBackColor(Blue);
        panel().cls();
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        resetGraphicsState();
        AppTest::TearDown();
    }

    static platform::Surface &panel() { return frmPR().pnlLesson.surface(); }
    static platform::Color px(int x, int y) { return panel().pixel(x, y); }
    // One pixel of the lesson panel and the colour it must have (and why, for the failure).
    struct PixelCase {
        int x = 0, y = 0;
        platform::Color color = 0;
        const char *why = "";
    };
    static void expectPixels(std::initializer_list<PixelCase> cases)
    {
        for (const PixelCase &c : cases)
            EXPECT_EQ(px(c.x, c.y), c.color) << "(" << c.x << ", " << c.y << ") " << c.why;
    }

    // A pattern no drawing routine makes: every pixel of the rectangle gets its own colour.
    static platform::Color patternColor(int x, int y) { return platform::rgb(x & 0xFF, y & 0xFF, 77); }
    static void paintPattern(int x, int y, int w, int h)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                panel().setPixel(i, j, patternColor(i, j));
    }
    // True when the w x h area at (x, y) holds the pattern painted at (fromX, fromY).
    static bool holdsPattern(int x, int y, int w, int h, int fromX, int fromY)
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (px(x + i, y + j) != patternColor(fromX + i, fromY + j))
                    return false;
        return true;
    }
    static bool allOf(int x, int y, int w, int h, platform::Color c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (px(i, j) != c)
                    return false;
        return true;
    }
    // Pixels of colour c, counted over the rectangle.
    static int countOf(int x, int y, int w, int h, platform::Color c)
    {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += px(i, j) == c ? 1 : 0;
        return n;
    }
    // The bounding box of the pixels of colour c on the panel (empty when there are none).
    static QRect boundsOf(platform::Color c)
    {
        const platform::Surface &s = panel();
        int l = s.width(), t = s.height(), r = -1, b = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) == c) {
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x);
                    b = std::max(b, y);
                }
        return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
    }
    static QImage snapshot() { return panel().image().copy(); }

    RecordingClock recorder;
};

} // namespace graphicstest
