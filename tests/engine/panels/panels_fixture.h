#pragma once

// The lesson window shown headless, with the panels' and the text engine's globals at their
// start values, for the panel tests.

#include "engine/panels/panels.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panelstest {

struct Text {
    std::string text;
    int x;
    int y;
    platform::Color color;
    bool operator==(const Text &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Text &t)
{
    return os << "{\"" << t.text << "\", " << t.x << ", " << t.y << ", 0x" << std::hex << t.color
              << std::dec << "}";
}

// What a surface says, in the order it was written.
inline std::vector<Text> texts(const platform::Surface &s)
{
    std::vector<Text> out;
    for (const platform::TextRecord &r : s.transcript())
        out.push_back({r.text, r.x, r.y, r.color});
    return out;
}

class PanelsTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetTextState();
        resetPanelsState();
        frmPR().show();
        gAnimDelay = 0.005;
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        resetPanelsState();
        AppTest::TearDown();
    }

    // A control's place in pixels of the window's client area, and its outer size.
    static double pxLeft(const platform::Control &c) { return c.left() / platform::screen::twipsPerPixelX(); }
    static double pxTop(const platform::Control &c) { return c.top() / platform::screen::twipsPerPixelY(); }
    static double pxWidth(const platform::Control &c) { return c.width() / platform::screen::twipsPerPixelX(); }
    static double pxHeight(const platform::Control &c) { return c.height() / platform::screen::twipsPerPixelY(); }
    // Offsets from the lesson panel's top-left corner, in pixels.
    static double fromPanelLeft(const platform::Control &c) { return pxLeft(c) - pxLeft(frmPR().pnlLesson); }
    static double fromPanelTop(const platform::Control &c) { return pxTop(c) - pxTop(frmPR().pnlLesson); }
};

} // namespace panelstest
