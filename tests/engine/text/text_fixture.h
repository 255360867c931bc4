#pragma once

// The lesson window shown headless with every global at its start value and the lesson panel
// as the screen start leaves it, for the text-engine tests; and readers of what the panel says.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "records/state.h"
#include "shell/state.h"

#include "platform/forms.h"
#include "platform/runtime.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace texttest {

constexpr platform::Color Blue = platform::rgb(0, 0, 255);
constexpr platform::Color White = platform::rgb(255, 255, 255);

using testsupport::Text;
using testsupport::texts;

inline platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

// Number of pixels of colour c inside the rectangle [x0, x1) x [y0, y1) of the panel.
inline int countColor(int x0, int y0, int x1, int y1, platform::Color c)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (panel().pixel(x, y) == c)
                ++n;
    return n;
}

class TextTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        testsupport::AppTest::SetUp();
        testsupport::resetAllState();
        frmPR().show();
        platform::doEvents();
        // What the screen start leaves: a clear blue panel, the lesson font, the cursor at the
        // top line.
        panel().cls();
        RestoreZemboFont();
        ResetAnimEraseColor();
        SetEraseBackground();
        gMeasureOnly = 0;
        Locate(2, 1);
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        testsupport::AppTest::TearDown();
    }
};

} // namespace texttest
