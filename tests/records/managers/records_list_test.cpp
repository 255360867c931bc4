// The records list: the line shown for each record, grades and passes, topics of tests and of
// other courses, the four sort orders in both directions, and what the window shows.

#include "records/records_list.h"

#include "records_fixture.h"

#include <filesystem>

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
            out.push_back(std::stoi(line.substr(95)));
        return out;
    }
};

TEST_F(RecordsListTest, ShownLineHasItsNinetyEightColumns)
{
    EXPECT_EQ(shown(activity("Q5", 1, "011524", 1, 1, 5, 4, 7)),
              "Ann Lee           011524  Order of Operations       Practice      5     4    80     "
              "B            7");
    gTestPassingPercent = 70;
    // 139 of 200 is 69.5 percent, shown as 70, which passes at 70.
    EXPECT_EQ(shown(activity("Q5", 1, "011524", 54, 4, 200, 139, 42)),
              "Ann Lee           011524  Unit 4: Solving Word Pro  Unit Test   200   139    70     "
              "      Yes   42");
}

TEST_F(RecordsListTest, PercentGradeAndPassColumns)
{
    struct Case {
        int unit, entry, attempted, correct, passing;
        const char *percent; // columns 76-79
        const char *verdict; // columns 82-95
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
        ASSERT_EQ(line.size(), 98u);
        EXPECT_EQ(line.substr(75, 4), c.percent);
        EXPECT_EQ(line.substr(81, 14), c.verdict);
    }
}

TEST_F(RecordsListTest, KindsAndTopicsByCourse)
{
    struct Case {
        std::string record;
        const char *topic;    // columns 27-50
        const char *activity; // columns 53-63
    };
    const Case cases[] = {
        {activity("Q5", 1, "011524", 3, 53, 5, 5), "Lesson 3.3              ", "Lesson Test"},
        {activity("Q5", 1, "011524", 54, 4, 9, 9), "Unit 4: Solving Word Pro", "Unit Test  "},
        {activity("Q5", 1, "011524", 3, 1, 5, 5), "Like Terms              ", "Practice   "},
        // The sibling course: its own title and numbers, never this course's lesson titles.
        {activity("Q6", 1, "011524", 3, 2, 5, 5), "U3 L2 Basic Math - Fendr", "Practice   "},
        {activity("Q6", 1, "011524", 2, 51, 5, 5), "U2 L1 Basic Math - Fendr", "Lesson Test"},
        {activity("Q6", 1, "011524", 57, 6, 5, 5), "U7 Basic Math - Fendrix ", "Unit Test  "},
        // Other course families carry no test markers; 99 in the unit is their mixed test.
        {activity("M2", 1, "011524", 99, 3, 5, 5), "Test...various prob type", "Practice   "},
        {activity("M2", 1, "011524", 4, 53, 5, 5), "                        ", "Practice   "},
        // A unit beyond the catalogue is named by its numbers instead of ending the program.
        {activity("Q5", 1, "011524", 25, 1, 5, 5), "U25 L1 First-Year Algebr", "Practice   "},
    };
    for (const Case &c : cases) {
        const std::string line = shown(c.record);
        SCOPED_TRACE(c.record);
        EXPECT_EQ(line.substr(26, 24), c.topic);
        EXPECT_EQ(line.substr(52, 11), c.activity);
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

TEST_F(RecordsListTest, DamagedRecordsAreReadAsFarAsTheyGo)
{
    // A record with letters in its attempted field, one of a student who left the roster, and
    // a partial record at the end.
    std::string lettered = activity("Q5", 1, "011524", 1, 1, 5, 4, 1);
    lettered.replace(16, 3, "x5y");
    write("RECORDS.DAT", lettered + activity("Q5", 9, "011524", 1, 1, 5, 4, 2) + "Q59901011524");
    LoadRecordList(-1);
    ASSERT_EQ(gRecordListCount, 2);
    const auto lines = listEntries(frmDisplay().lstRecords);
    EXPECT_EQ(lines[0].substr(0, 16), "(Student 9)     ");
    EXPECT_EQ(lines[1].substr(64, 3), "  0"); // "x5y" has no leading number
    EXPECT_EQ(lines[1].substr(75, 4), " 100");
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
