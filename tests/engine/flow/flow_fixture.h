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

using testsupport::Text;
using testsupport::texts;

using testsupport::resetAllState;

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
