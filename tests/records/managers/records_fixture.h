#pragma once

// Shared set-up of the records manager, report, roster and login tests: a records folder of its
// own, a small course catalogue, and writers for the fixed-length records of every file.

#include "records/network_login.h"
#include "records/roster.h"
#include "records/state.h"
#include "shell/settings.h"
#include "shell/state.h"

#include "platform/basic.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace recordstest {

// An activity record: course, class, student, "mmddyy", unit, entry, attempted, correct,
// minutes.
inline std::string activity(const std::string &course, int student, const std::string &date,
                            int unit, int entry, int attempted, int correct, int minutes = 5,
                            int classNumber = 99)
{
    using platform::Format;
    return course + Format(classNumber, "00") + Format(student, "00") + date + Format(unit, "00") +
        Format(entry, "00") + Format(attempted, "000") + Format(correct, "000") +
        Format(minutes, "000");
}

// A diagnostic record: the 30 letters chosen and the 30 right letters.
inline std::string diagnostic(const std::string &course, int student, const std::string &date,
                              const std::string &chosen, const std::string &right)
{
    return course + "99" + platform::Format(student, "00") + date + chosen + right;
}

// The 30 right letters of the fixtures, and the same answers with the given items (1-based)
// answered "E" instead.
inline const std::string RightLetters = "ABCDABCDABCDABCDABCDABCDABCDAB";
inline std::string answersWrongAt(std::vector<int> items)
{
    std::string s = RightLetters;
    for (int i : items)
        s[static_cast<std::size_t>(i - 1)] = 'E';
    return s;
}

inline std::string join(const std::vector<std::string> &records)
{
    std::string s;
    for (const std::string &r : records)
        s += r;
    return s;
}

class RecordsFixture : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetRecordsState();
        resetShellState();
        ResetPasswordAttempts();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString() + "/";
        gRecordsPath = folder;
        gversion = 2;
        gRecordKeepingEnabled = 1;
        SetSettingsFilePath(folder + "course.ini");
        clock.setToday(QDate(2024, 1, 15));

        gChapterCount = 4;
        const char *units[] = {"Review of Arithmetic", "Fundamental Operations", "Equations",
                               "Solving Word Problems"};
        for (int u = 1; u <= 4; ++u) {
            gChapterTitle(u) = units[u - 1];
            gLessonCount(u) = 4;
            for (int e = 1; e <= 3; ++e)
                gLessonShortTitle(u, e) = "Lesson " + std::to_string(u) + "." + std::to_string(e);
            gLessonShortTitle(u, 4) = "Unit Test";
        }
        gLessonShortTitle(1, 1) = "Order of Operations";
        gLessonShortTitle(3, 1) = "Like Terms";
    }

    void TearDown() override
    {
        testsupport::closeAllForms();
        SetSettingsFilePath("");
        AppTest::TearDown();
    }

    void write(const std::string &name, const std::string &bytes)
    {
        std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string read(const std::string &name) const
    {
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool exists(const std::string &name) const
    {
        return std::ifstream(folder + name).good();
    }

    // A roster of (name, number) pairs in file order.
    void writeRoster(const std::vector<std::pair<std::string, int>> &students)
    {
        std::string bytes;
        for (const auto &[name, number] : students)
            bytes += MakeRosterRecord(name, number);
        write("STUDENTS.DAT", bytes);
    }

    std::vector<std::string> listEntries(const platform::ListBox &list) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i)
            out.push_back(list.list(i));
        return out;
    }

    QTemporaryDir dir;
    std::string folder;
};

} // namespace recordstest
