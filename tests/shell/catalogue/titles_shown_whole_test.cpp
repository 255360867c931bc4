// Every topic the catalogue gives the records (a lesson's short title, "Unit n: " and a unit's
// title) is shown whole wherever it is shown narrowest: the session results, the records list,
// the printed records report and the unit test's results, with the columns after it standing
// where they stand for every other topic.

#include "platform/basic.h"
#include "platform/fonts.h"
#include "records/chapter_test.h"
#include "records/records_list.h"
#include "records/report_print.h"
#include "records/session_results.h"
#include "records/state.h"
#include "shell/catalogue.h"
#include "shell/state.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// One activity the records can show for a catalogue entry: practice or a lesson test of a lesson
// (its short title), or the unit test (its unit's name).
struct Activity {
    int unit = 0, entry = 0;
    char kind = ' '; // ' ' practice, 'T' lesson test, 'U' unit test
    std::string topic;
    std::string name; // as the activity column says it
};

class TitlesShownWholeTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetShellState();
        resetRecordsState();
        LoadCourseCatalogue();
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        resetShellState();
        resetRecordsState();
        AppTest::TearDown();
    }

    // Every unit the catalogue defines, listed or not, and every entry of it.
    static std::vector<Activity> everyActivity()
    {
        std::vector<Activity> out;
        for (int u = 1; u <= 20 && gLessonCount(u) > 0; ++u) {
            for (int e = 1; e < gLessonCount(u); ++e) {
                out.push_back({u, e, ' ', gLessonShortTitle(u, e), "Practice"});
                out.push_back({u, e, 'T', gLessonShortTitle(u, e), "Lesson Test"});
            }
            out.push_back({u, gLessonCount(u), 'U',
                           "Unit " + std::to_string(u) + ": " + gChapterTitle(u), "Unit Test"});
        }
        return out;
    }

    // The activity file's record of the activity (tests marked by + 50), by student 1.
    static std::string record(const Activity &a)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "Q50101031224%02d%02d012009007",
                      a.unit + (a.kind == 'U' ? 50 : 0), a.entry + (a.kind == 'T' ? 50 : 0));
        return buf;
    }

    // For every activity the shown line holds its topic whole from column `at` (0-based) with a
    // blank after it, and the activity's name stands in the same column on every line, as does
    // the end of the line.
    static void expectWholeAndAligned(const char *place, std::size_t at,
                                      const std::function<std::string(const Activity &)> &shown)
    {
        SCOPED_TRACE(place);
        std::size_t activityColumn = std::string::npos, length = 0;
        for (const Activity &a : everyActivity()) {
            const std::string line = shown(a);
            SCOPED_TRACE(line);
            ASSERT_GE(line.size(), at + a.topic.size() + 1);
            EXPECT_EQ(line.substr(at, a.topic.size()), a.topic);
            EXPECT_EQ(line[at + a.topic.size()], ' ');
            const std::size_t column = line.find(a.name, at + a.topic.size());
            if (activityColumn == std::string::npos) {
                activityColumn = column;
                length = line.size();
            }
            EXPECT_EQ(column, activityColumn);
            EXPECT_EQ(line.size(), length);
        }
    }
};

TEST_F(TitlesShownWholeTest, SessionResultsRecordsListAndPrintedReport)
{
    expectWholeAndAligned("session results", 0, [](const Activity &a) {
        // The session list line: 27 blanks, the record's fields without the test marker, kind.
        char line[64];
        std::snprintf(line, sizeof line, "%27sQ5%02d%02d012009007%c", "", a.unit, a.entry,
                      a.kind);
        return FormatSessionLine(line);
    });
    expectWholeAndAligned("records list", 26, [](const Activity &a) {
        return FormatRecordLine(MakeRecordListLine(record(a), "Pat Doe"));
    });
    expectWholeAndAligned("printed report", 26, [](const Activity &a) {
        return FormatPrintLine(MakeRecordListLine(record(a), "Pat Doe"));
    });
}

TEST_F(TitlesShownWholeTest, PrintedLinesStayUnderTheirHeadingsAndInsideThePage)
{
    // The report's column rule: the topic's 36 dashes, the activity's 11 from column 65.
    for (const Activity &a : everyActivity()) {
        const std::string line = FormatPrintLine(MakeRecordListLine(record(a), "Pat Doe"));
        SCOPED_TRACE(line);
        EXPECT_EQ(line.size(), 113u);
        EXPECT_EQ(line.substr(64, a.name.size()), a.name);
    }
}

TEST_F(TitlesShownWholeTest, UnitTestResultsShowEveryLessonsShortTitleInItsTwoLines)
{
    // The results window's lesson column wraps a short title into the room of its row.
    gChapter = 1; // the window names the unit when it loads
    platform::Label &desc = frmChapterTestResults().lblLessonDesc(1);
    const int lineHeight = platform::fonts::textHeight(desc.font());
    for (const Activity &a : everyActivity()) {
        if (a.kind != ' ')
            continue;
        desc.setCaption(a.topic);
        const std::vector<std::string> lines = desc.lines();
        std::string joined;
        for (const std::string &l : lines) {
            EXPECT_LE(platform::fonts::textWidth(desc.font(), l), desc.width()) << a.topic;
            joined += (joined.empty() ? "" : " ") + l;
        }
        EXPECT_EQ(joined, a.topic);
        EXPECT_LE(int(lines.size()) * lineHeight, desc.height()) << a.topic;
    }
}

} // namespace
