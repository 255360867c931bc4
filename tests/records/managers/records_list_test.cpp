// The records list: the line shown for each record, grades and passes, topics of tests and of
// other courses, the four sort orders in both directions, and what the window shows.

#include "records/records_list.h"

#include "records/activity_records.h"
#include "records/records_manager.h"

#include "records_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <malloc.h>
#include <sys/resource.h>

using namespace recordstest;

namespace {

class RecordsListTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        writeRoster({{"Ann Lee", 1}, {"Zoe Park", 2}, {"Bob Stone", 3}});
    }

    std::string shown(const std::string &record, const std::string &name = "Ann Lee")
    {
        return FormatRecordLine(MakeRecordListLine(record, name));
    }

    // The list the window shows after a load, by the minutes column (which the fixtures use to
    // tell records apart).
    std::vector<int> minutesShown()
    {
        std::vector<int> out;
        for (const std::string &line : listEntries(frmDisplay().lstRecords))
            out.push_back(std::stoi(line.substr(106)));
        return out;
    }
};

TEST_F(RecordsListTest, ShownLineHasItsHundredAndNineColumns)
{
    EXPECT_EQ(shown(activity("Q5", 1, "011524", 1, 1, 5, 4, 7)),
              "Ann Lee           011524  Order of Operations                  Practice      5     4"
              "    80     B            7");
    gTestPassingPercent = 70;
    // 139 of 200 is 69.5 percent, shown as 70, which passes at 70.
    EXPECT_EQ(shown(activity("Q5", 1, "011524", 54, 4, 200, 139, 42)),
              "Ann Lee           011524  Unit 4: Solving Word Problems        Unit Test   200   139"
              "    70           Yes   42");
}

TEST_F(RecordsListTest, PercentGradeAndPassColumns)
{
    struct Case {
        int unit, entry, attempted, correct, passing;
        const char *percent; // columns 87-90
        const char *verdict; // columns 93-106
    };
    const Case cases[] = {
        {1, 1, 4, 4, 60, " 100", "              "},  // fewer than 5: no grade
        {1, 1, 5, 4, 60, "  80", "   B          "},
        {1, 1, 10, 9, 60, "  90", "   A          "},
        {1, 1, 3, 2, 60, "  67", "              "},
        {1, 1, 10, 7, 60, "  70", "   C          "},
        {1, 1, 10, 6, 60, "  60", "   D          "},
        {1, 1, 0, 0, 60, " 100", "              "},  // nothing attempted counts as 100
        {1, 53, 5, 3, 60, "  60", "         Yes  "}, // lesson test at the passing percent
        {1, 53, 5, 3, 70, "  60", "         No   "},
        {51, 4, 8, 1, 60, "  13", "         No   "}, // unit test; 12.5 rounds up
    };
    for (const Case &c : cases) {
        gTestPassingPercent = c.passing;
        const std::string line = shown(activity("Q5", 1, "011524", c.unit, c.entry, c.attempted,
                                                c.correct));
        SCOPED_TRACE(line);
        ASSERT_EQ(line.size(), 109u);
        EXPECT_EQ(line.substr(86, 4), c.percent);
        EXPECT_EQ(line.substr(92, 14), c.verdict);
    }
}

TEST_F(RecordsListTest, KindsAndTopicsByCourse)
{
    struct Case {
        std::string record;
        std::string topic;    // from column 27, padded to 35 columns, never cut
        const char *activity; // two columns after the topic
    };
    const Case cases[] = {
        {activity("Q5", 1, "011524", 3, 53, 5, 5), "Lesson 3.3", "Lesson Test"},
        {activity("Q5", 1, "011524", 54, 4, 9, 9), "Unit 4: Solving Word Problems", "Unit Test  "},
        {activity("Q5", 1, "011524", 3, 1, 5, 5), "Like Terms", "Practice   "},
        // The sibling course: its own title and numbers, never this course's lesson titles.
        {activity("Q6", 1, "011524", 3, 2, 5, 5), "U3 L2 Basic Math - Fendrix Series",
         "Practice   "},
        {activity("Q6", 1, "011524", 2, 51, 5, 5), "U2 L1 Basic Math - Fendrix Series",
         "Lesson Test"},
        {activity("Q6", 1, "011524", 57, 6, 5, 5), "U7 Basic Math - Fendrix Series", "Unit Test  "},
        // Other course families carry no test markers; 99 in the unit is their mixed test.
        {activity("M2", 1, "011524", 99, 3, 5, 5), "Test...various prob types", "Practice   "},
        {activity("M2", 1, "011524", 4, 53, 5, 5), "", "Practice   "},
        // A unit beyond the catalogue is named by its numbers instead of ending the program; the
        // name is longer than the column and widens its line.
        {activity("Q5", 1, "011524", 25, 1, 5, 5), "U25 L1 First-Year Algebra - Fendrix Series",
         "Practice   "},
    };
    for (const Case &c : cases) {
        const std::string line = shown(c.record);
        SCOPED_TRACE(line);
        std::string topic = c.topic;
        if (topic.size() < 35)
            topic.resize(35, ' ');
        EXPECT_EQ(line.substr(26, topic.size() + 2), topic + "  ");
        EXPECT_EQ(line.substr(26 + topic.size() + 2, 11), c.activity);
        EXPECT_EQ(line.size(), 109 + topic.size() - 35);
    }
}

TEST_F(RecordsListTest, SortOrdersInBothDirections)
{
    // Minutes tell the records apart: 1 Zoe 0 right, 2 Ann 3 of 5, 3 Bob 5 of 5 in 1999,
    // 4 Ann 1 of 5 (same day as 2), 5 Zoe 4 of 5 in a unit test.
    write("RECORDS.DAT",
          join({activity("Q5", 2, "030100", 1, 2, 5, 0, 1), activity("Q5", 1, "011524", 3, 1, 5, 3, 2),
                activity("Q5", 3, "123199", 2, 2, 5, 5, 3), activity("Q5", 1, "011524", 1, 1, 5, 1, 4),
                activity("Q5", 2, "061523", 53, 4, 5, 4, 5)}));
    struct Case {
        int field, direction;
        std::vector<int> minutes;
    };
    const Case cases[] = {
        {1, 1, {2, 4, 3, 1, 5}}, // Name, then date, then place in the file
        {1, 2, {5, 1, 3, 4, 2}},
        {2, 1, {1, 4, 2, 5, 3}}, // Percent: no right answer sorts before "020"
        {2, 2, {3, 5, 2, 4, 1}},
        {3, 1, {3, 1, 5, 2, 4}}, // Date: 1999 before 2000 before 2023, 2024
        {3, 2, {4, 2, 5, 1, 3}},
        {4, 1, {1, 3, 2, 4, 5}}, // Lesson: by topic text ("Lesson 1.2" ... "Unit Test: ...")
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " direction " +
                     std::to_string(c.direction));
        gRecordSortField = c.field;
        gRecordSortDirection = c.direction;
        LoadRecordList(-1);
        EXPECT_EQ(minutesShown(), c.minutes);
        testsupport::closeAllForms();
    }
}

// Whatever the records, the list is in the order of the text keys it sorts by (see the
// header), each line as FormatRecordLine shows its list line: equal names and dates keep their
// place in the file (reversed when decreasing), a year below 80 is in this century, no right
// answer sorts before any percent, names compare by character code, and in the Lesson sort a
// topic and name that begin another's go by the date against the other's further characters.
TEST_F(RecordsListTest, EveryOrderIsTheOrderOfItsTextKeys)
{
    const std::vector<std::pair<std::string, int>> roster = {
        {"Ann Lee", 1}, {"Ann Lee", 2}, {"\xC9mile Roy", 3}, {"Zoe Park", 4},
        {"Like TermsAnn Lee", 5}};
    writeRoster(roster);
    std::string padded = activity("Q5", 2, "011524", 3, 2, 5, 3, 11);
    padded.replace(12, 2, " 3");  // unit
    padded.replace(16, 3, " 5 "); // attempted
    const std::vector<std::string> records = {
        activity("Q5", 1, "011524", 3, 1, 5, 4, 1),
        activity("Q5", 2, "011524", 3, 1, 5, 4, 2), // same name, topic and date as the first
        activity("Q5", 1, "011524", 1, 1, 5, 0, 3),
        activity("Q5", 3, "123199", 2, 53, 5, 5, 4),
        activity("Q5", 4, "061500", 54, 1, 8, 1, 5),
        activity("Q5", 4, "0615A0", 1, 2, 0, 0, 6),
        activity("Q5", 1, "011524", 2, 2, 1, 999, 7),
        activity("Q6", 3, "011524", 2, 51, 5, 5, 8),
        activity("M2", 9, "011524", 99, 3, 5, 5, 9), // a student no longer on the roster
        activity("M2", 4, "011524", 4, 99, 5, 5, 10),
        padded,
        activity("B1", 2, "011524", 55, 52, 5, 5, 12),
        // No sort topic: "Like TermsAnn Lee" begins "Like Terms" + "Ann Lee".
        activity("M2", 5, "011524", 1, 1, 5, 5, 13),
    };
    auto nameOf = [&](int number) {
        for (const auto &[name, n] : roster)
            if (n == number)
                return name;
        return "(Student " + std::to_string(number) + ")";
    };
    auto keyOf = [](const std::string &line, int field, int place) {
        const RecordLineParts p = SplitRecordListLine(line);
        const std::string name = line.substr(0, 21);
        const std::string date = SortableDate(line.substr(21, 6));
        const std::string percent =
            p.correct == 0 ? "   " : platform::Format(std::min(999, p.percent), "000");
        const std::string topic = RecordTopic(line.substr(27, 2), line.substr(29, 2),
                                              line.substr(31, 2), line.substr(42, 1));
        const std::string sequence = platform::Format(place, "000000000");
        switch (field) {
        case 2: return percent + name + date + sequence;
        case 3: return date + name + sequence;
        case 4: return topic + name + date + sequence;
        default: return name + date + sequence;
        }
    };

    for (const std::size_t listed : {records.size(), records.size() - 1}) {
        const std::vector<std::string> file(records.begin(),
                                            records.begin() + std::ptrdiff_t(listed));
        write("RECORDS.DAT", join(file));
        for (const int selector : {-1, 1}) {
            for (int field = 1; field <= 4; ++field) {
                for (int direction = 1; direction <= 2; ++direction) {
                    SCOPED_TRACE(std::to_string(listed) + " records, student " +
                                 std::to_string(selector) + ", field " + std::to_string(field) +
                                 ", direction " + std::to_string(direction));
                    gRecordSortField = field;
                    gRecordSortDirection = direction;
                    LoadRecordList(selector);
                    // One student's list turns to the Date sort as it opens.
                    const int sortedBy = gRecordSortField;

                    std::vector<std::pair<std::string, std::string>> expected; // key, line
                    for (const std::string &record : file) {
                        const int student = std::stoi(record.substr(4, 2));
                        if (selector != -1 && student != selector)
                            continue;
                        const std::string line = MakeRecordListLine(record, nameOf(student));
                        const int place = int(expected.size()) + 1;
                        expected.emplace_back(keyOf(line, sortedBy, place), line);
                    }
                    std::sort(expected.begin(), expected.end());
                    if (direction == 2)
                        std::reverse(expected.begin(), expected.end());
                    std::vector<std::string> lines, shown;
                    for (const auto &[key, line] : expected) {
                        lines.push_back(line);
                        shown.push_back(FormatRecordLine(line));
                    }

                    ASSERT_EQ(gRecordListCount, int(expected.size()));
                    std::vector<std::string> listLines;
                    for (int i = 1; i <= gRecordListCount; ++i)
                        listLines.push_back(gRecordListLines(i));
                    EXPECT_EQ(listLines, lines);
                    EXPECT_EQ(listEntries(frmDisplay().lstRecords), shown);
                    testsupport::closeAllForms();
                }
            }
        }
    }
}

TEST_F(RecordsListTest, OneStudentOpensByDateWithNameDisabled)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 1, 5, 3, 1),
                               activity("Q5", 2, "011024", 1, 1, 5, 3, 2),
                               activity("Q5", 1, "121523", 1, 2, 5, 3, 3)}));
    gRecordSortField = 1;
    LoadRecordList(1);
    FrmDisplay &w = frmDisplay();
    EXPECT_TRUE(w.optSort(3).value());
    EXPECT_FALSE(w.optSort(1).enabled());
    EXPECT_EQ(gRecordSortField, 3);
    EXPECT_EQ(minutesShown(), (std::vector<int>{3, 1}));

    // A new direction reloads the same student.
    w.show();
    testsupport::click(w.optSortDir(2));
    EXPECT_EQ(minutesShown(), (std::vector<int>{1, 3}));

    testsupport::closeAllForms();
    gRecordSortField = 1;
    gRecordSortDirection = 1;
    LoadRecordList(-1);
    EXPECT_TRUE(frmDisplay().optSort(1).enabled());
    EXPECT_TRUE(frmDisplay().optSort(1).value());
}

TEST_F(RecordsListTest, OptionsStartAtNameAndIncreasingAtEveryLoad)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 1, 5, 3, 1),
                               activity("Q5", 2, "011024", 1, 1, 5, 5, 2)}));
    // The list is sorted by the sort in force; the options start at Name and Increasing.
    gRecordSortField = 2;
    gRecordSortDirection = 2;
    LoadRecordList(-1);
    FrmDisplay &w = frmDisplay();
    EXPECT_TRUE(w.optSort(1).value());
    EXPECT_TRUE(w.optSortDir(1).value());
    EXPECT_EQ(gRecordSortField, 2);
    EXPECT_EQ(minutesShown(), (std::vector<int>{2, 1}));
    EXPECT_EQ(w.lblTestPassingGradeComment.caption(),
              " ** - The passing grade for a test is 60 percent ");
    EXPECT_EQ(w.lblPracticeGradeComment.caption(),
              " * - Practice grades are given when 5 or more problems are attempted ");
    // Picking Name then sorts by name, in the direction in force.
    w.show();
    testsupport::click(w.optSort(2));
    testsupport::click(w.optSort(1));
    EXPECT_EQ(gRecordSortField, 1);
    EXPECT_EQ(minutesShown(), (std::vector<int>{2, 1})); // Zoe Park, then Ann Lee
    testsupport::closeAllForms();

    // After one student's list (by date, decreasing), the next list opens at Name and
    // Increasing again.
    gRecordSortField = 1;
    LoadRecordList(1);
    frmDisplay().show();
    testsupport::click(frmDisplay().optSortDir(2));
    EXPECT_TRUE(frmDisplay().optSort(3).value());
    testsupport::closeAllForms();
    LoadRecordList(-1);
    EXPECT_TRUE(frmDisplay().optSort(1).value());
    EXPECT_TRUE(frmDisplay().optSort(1).enabled());
    EXPECT_TRUE(frmDisplay().optSortDir(1).value());
    EXPECT_FALSE(frmDisplay().optSort(3).value());
    EXPECT_FALSE(frmDisplay().optSortDir(2).value());
    EXPECT_EQ(gRecordSortField, 3); // the list itself keeps the last field chosen
}

TEST_F(RecordsListTest, MissingFileIsCreatedAndFindsNothing)
{
    dialogs.answerMessage(platform::MsgResult::Ok, "No records found.");
    LoadRecordList(-1);
    EXPECT_EQ(gRecordListCount, 0);
    EXPECT_TRUE(exists("RECORDS.DAT"));
    EXPECT_FALSE(frmDisplayLoaded());
}

TEST_F(RecordsListTest, MoreThanAThousandRecordsAreAllListed)
{
    std::vector<std::string> records;
    for (int i = 0; i < 1500; ++i)
        records.push_back(activity("Q5", 1 + i % 3, "011524", 1, 1, 5, i % 6, i % 1000));
    write("RECORDS.DAT", join(records));
    LoadRecordList(-1);
    EXPECT_EQ(gRecordListCount, 1500);
    EXPECT_EQ(frmDisplay().lstRecords.listCount(), 1500);
}

TEST_F(RecordsListTest, DamagedRecordsAreNotListedAndReportedOnce)
{
    // Records with letters in a number field, one of a student who left the roster, and a
    // partial record at the end.
    std::string lettered = activity("Q5", 1, "011524", 1, 1, 5, 4, 1);
    lettered.replace(16, 3, "x5y");
    std::string student = activity("Q5", 2, "011524", 1, 51, 5, 4, 1);
    student.replace(4, 2, " A");
    const std::string file = lettered + activity("Q5", 9, "011524", 1, 1, 5, 4, 2) + student +
        "Q59901011524";
    write("RECORDS.DAT", file);
    dialogs.answerMessage(platform::MsgResult::Ok, DamagedRecordsMessage);
    LoadRecordList(-1);
    ASSERT_EQ(gRecordListCount, 1);
    const auto lines = listEntries(frmDisplay().lstRecords);
    EXPECT_EQ(lines[0].substr(0, 16), "(Student 9)     ");
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(read("RECORDS.DAT"), file) << "the file was rewritten";

    // Erasing a student's records takes their damaged ones too, and keeps those whose student
    // field is no number: they are nobody's. (The progress codes read again afterwards say
    // once that the file still holds a damaged record.)
    dialogs.answerMessage(platform::MsgResult::Ok, DamagedRecordsMessage);
    EXPECT_TRUE(EraseStudentRecords(1, 1));
    EXPECT_EQ(read("RECORDS.DAT"), activity("Q5", 9, "011524", 1, 1, 5, 4, 2) + student);
}

TEST_F(RecordsListTest, AFileBeyondAnyClasssSizeIsRefused)
{
    write("RECORDS.DAT", activity("Q5", 1, "011524", 1, 1, 5, 4, 1));
    // Sparse: one record more than the largest records file is taken to be.
    std::filesystem::resize_file(folder + "RECORDS.DAT", platform::MaxRecordFileBytes + 25);
    dialogs.answerMessage(platform::MsgResult::Ok, "File too large");
    LoadRecordList(-1);
    EXPECT_EQ(gRecordListCount, 0);
    EXPECT_FALSE(frmDisplayLoaded());
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

TEST_F(RecordsListTest, UnreadableFileIsReported)
{
    std::filesystem::create_directory(folder + "RECORDS.DAT");
    dialogs.answerMessage(platform::MsgResult::Ok, "Failed in attempt to read file RECORDS.DAT");
    LoadRecordList(-1);
    EXPECT_EQ(gRecordListCount, 0);
    EXPECT_FALSE(frmDisplayLoaded());
}

TEST_F(RecordsListTest, CourseTitles)
{
    EXPECT_EQ(CourseTitle("Q5"), "First-Year Algebra - Fendrix Series");
    EXPECT_EQ(CourseTitle("q6"), "Basic Math - Fendrix Series");
    EXPECT_EQ(CourseTitle("B1"), "");
}

} // namespace

namespace {

// Bytes the program has taken from the heap now (unused under the sanitizers, which skip the test).
[[maybe_unused]] std::size_t heapInUse()
{
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

TEST_F(RecordsListTest, ALongListCostsLittleMemoryPerRecord)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' own bookkeeping is no measure of the list's";
#else
    // 400,000 records (a file of 10 MB) listed for all students. What the list keeps, and the
    // most it takes while it is made, must stay under 200 bytes a record (the window once kept
    // its own copy of every shown line, some 360 bytes a record in all).
    constexpr int Records = 400000;
    std::string bytes;
    bytes.reserve(std::size_t(Records) * 25);
    for (int i = 0; i < Records; ++i)
        bytes += activity("Q5", i % 3 + 1, "011524", i % 4 + 1, i % 3 + 1, 5 + i % 10, i % 5,
                          i % 60 + 1);
    write("RECORDS.DAT", bytes);
    bytes = std::string();
    frmDisplay(); // the window itself is no part of the cost

    // The peak is measured in a process of its own, which lists once from a fresh start.
    EXPECT_EXIT(
        {
            struct rusage before;
            ::getrusage(RUSAGE_SELF, &before);
            LoadRecordList(-1);
            struct rusage after;
            ::getrusage(RUSAGE_SELF, &after);
            const long perRecord = (after.ru_maxrss - before.ru_maxrss) * 1024 / Records;
            std::fprintf(stderr, "peak %ld bytes a record\n", perRecord);
            std::_Exit(gRecordListCount == Records && perRecord < 190 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "peak [0-9]+ bytes a record");

    const std::size_t start = heapInUse();
    LoadRecordList(-1);
    ASSERT_EQ(gRecordListCount, Records);
    const std::size_t kept = heapInUse() - start;

    // The list lines themselves (gRecordListLines, some 100 bytes each); the window keeps no
    // copy of the shown lines.
    EXPECT_LT(kept / Records, 140u) << kept << " bytes kept";
    // What the window shows is still every record, in order.
    FrmDisplay &w = frmDisplay();
    ASSERT_EQ(w.lstRecords.listCount(), Records);
    EXPECT_EQ(w.lstRecords.list(0), FormatRecordLine(gRecordListLines(1)));
    EXPECT_EQ(w.lstRecords.list(Records - 1), FormatRecordLine(gRecordListLines(Records)));
#endif
}

} // namespace
