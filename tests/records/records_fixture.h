#pragma once

// A records folder of its own for each test, a logged-in single-user student (number 7) and a
// small catalogue, with helpers to put bytes into record files and read them back.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "shell/state.h"

#include "platform/recordfile.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace recordstest {

inline std::string readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// An activity record from its fields, as the writers lay it out.
inline std::string activity(const char *course, int cls, int student, int unit, int lesson,
                            int attempted, int correct, int minutes = 1,
                            const char *date = "011524")
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02d%02d%s%02d%02d%03d%03d%03d", course, cls, student, date,
                  unit, lesson, attempted, correct, minutes);
    return buf;
}

class RecordsFixture : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetRecordsState();
        resetShellState();
        resetFlowState();
        resetTextState();
        resetGraphicsState();
        resetPanelsState();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString() + "/";
        gRecordsPath = folder;
        gRecordKeepingEnabled = 1;
        gversion = 2;
        gStudentName = "Pat Doe";
        gClassNum = 99;
        gStudentNum = 7;
        gChapterCount = 6;
        for (int u = 1; u <= 6; ++u)
            gLessonCount(u) = 5;
        clock.setToday(QDate(2024, 1, 15));
        clock.setSecondsSinceMidnight(36000);
        gLessonStartTime = 36000;
        gLessonRunStartSeconds = platform::monotonicSeconds();
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        AppTest::TearDown();
    }

    // The bytes of a file of the folder, found without regard to case; "" when there is none.
    std::string fileBytes(const std::string &name) const
    {
        auto path = platform::findFile(folder, name);
        return path ? readBytes(*path) : std::string();
    }
    bool fileExists(const std::string &name) const
    {
        return platform::findFile(folder, name).has_value();
    }
    void putFile(const std::string &name, const std::string &bytes) const
    {
        writeBytes(folder + name, bytes);
    }

    QTemporaryDir dir;
    std::string folder;
};

} // namespace recordstest
