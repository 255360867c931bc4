#pragma once

// The lesson window shown headless with every global at its start value, for the lesson-flow
// tests; and small readers of what a surface says.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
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

namespace flowtest {

struct Text {
    std::string text;
    int x;
    int y;
    bool operator==(const Text &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Text &t)
{
    return os << "{\"" << t.text << "\", " << t.x << ", " << t.y << "}";
}

// What a surface says, in the order it was written.
inline std::vector<Text> texts(const platform::Surface &s)
{
    std::vector<Text> out;
    for (const platform::TextRecord &r : s.transcript())
        out.push_back({r.text, r.x, r.y});
    return out;
}

inline void resetAllState()
{
    resetFlowState();
    resetTextState();
    resetGraphicsState();
    resetPanelsState();
    resetRecordsState();
    resetShellState();
}

class FlowTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetAllState();
        // A lesson run of unit 1's first lesson.
        gChapter = 1;
        gLesson = 1;
        gChapterCount = 1;
        gLessonCount(1) = 5;
        frmPR().show();
        platform::doEvents();
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        resetAllState();
        AppTest::TearDown();
    }
};

} // namespace flowtest
