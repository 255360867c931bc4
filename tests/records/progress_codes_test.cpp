// Progress codes: what the student's records in RECORDS.DAT make of the menu's codes, how a
// station that is writing the file is waited for, and how the codes are drawn.

#include "records/progress_codes.h"

#include "records/activity_records.h"

#include "tests/records/records_fixture.h"

#include "platform/forms.h"

#include <cstring>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using recordstest::activity;

class ProgressCodesTest : public recordstest::RecordsFixture {
protected:
    // Every non-empty code of units 1 to 6, as "unit.entry=code".
    std::map<std::string, std::string> codes() const
    {
        std::map<std::string, std::string> all;
        for (int u = 1; u <= 6; ++u)
            for (int e = 0; e <= 20; ++e)
                if (!gProgressCode(u, e).empty())
                    all[std::to_string(u) + "." + std::to_string(e)] = gProgressCode(u, e);
        return all;
    }
    void load(int cls, int student)
    {
        LoadProgressCodes(cls, student);
    }
};

TEST_F(ProgressCodesTest, LaterRecordsOfTheStudentDecideTheLessonsCodes)
{
    std::string file;
    // Lesson 3.2: practice, a failed test, practice again, then a passed test.
    file += activity("Q5", 99, 7, 3, 2, 4, 2);
    file += activity("Q5", 99, 7, 3, 52, 5, 1);
    // Lesson 3.3: practice, then a failed test: practice does not turn a "T" back into "W".
    file += activity("Q5", 99, 7, 3, 53, 5, 2);
    file += activity("Q5", 99, 7, 3, 3, 6, 6);
    // Lesson 4.1: passed, then a failed retake.
    file += activity("Q5", 99, 7, 4, 51, 5, 5);
    file += activity("Q5", 99, 7, 4, 51, 5, 0);
    // The unit test of unit 6, whose "Unit Test" line is entry 5.
    file += activity("Q5", 99, 7, 56, 5, 12, 9);
    // Lesson 3.2 passed at last.
    file += activity("Q5", 99, 7, 3, 52, 5, 3);
    // Only practice on 5.1.
    file += activity("Q5", 99, 7, 5, 1, 2, 0);
    putFile("RECORDS.DAT", file);

    load(99, 7);
    EXPECT_EQ(codes(), (std::map<std::string, std::string>{{"3.0", "W"},
                                                           {"3.2", "C"},
                                                           {"3.3", "T"},
                                                           {"4.0", "W"},
                                                           {"4.1", "T"},
                                                           {"5.0", "W"},
                                                           {"5.1", "W"},
                                                           {"6.0", "W"},
                                                           {"6.5", "C"}}));
}

TEST_F(ProgressCodesTest, OnlyThisCoursesRecordsOfTheStudentCount)
{
    struct Case {
        const char *what;
        int loginClass;
        std::string record;
        bool counts;
    };
    const Case cases[] = {
        {"single-user, own record", 99, activity("Q5", 99, 7, 2, 1, 3, 3), true},
        {"single-user, another student", 99, activity("Q5", 99, 8, 2, 1, 3, 3), false},
        {"single-user, the sibling course", 99, activity("Q6", 99, 7, 2, 1, 3, 3), false},
        {"single-user, a class record of the same number", 99, activity("Q5", 12, 7, 2, 1, 3, 3),
         false},
        {"network, own record", 12, activity("Q5", 12, 7, 2, 1, 3, 3), true},
        {"network, same number in another class", 12, activity("Q5", 13, 7, 2, 1, 3, 3), false},
        {"network, the sibling course", 12, activity("Q6", 12, 7, 2, 1, 3, 3), false},
        {"network, a single-user record", 12, activity("Q5", 99, 7, 2, 1, 3, 3), false},
    };
    for (const Case &c : cases) {
        putFile("RECORDS.DAT", c.record);
        load(c.loginClass, 7);
        EXPECT_EQ(gProgressCode(2, 1), c.counts ? "W" : "") << c.what;
    }
}

TEST_F(ProgressCodesTest, RecordsTheWritersNeverMakeAreNotCountedAndReportedOnce)
{
    std::string file = activity("Q5", 99, 7, 1, 1, 3, 3);
    file += activity("Q5", 99, 7, 77, 1, 3, 3);  // unit 27 after the test marker
    file += activity("Q5", 99, 7, 1, 21, 3, 3);  // entry 21
    file += activity("Q5", 99, 7, 1, 0, 3, 3);   // entry 0 is no lesson line
    file += activity("Q5", 99, 7, 1, 52, 0, 0);  // a test without problems
    file += "Q5990701152401530050"; // a record cut short by a failed write: not a record
    putFile("RECORDS.DAT", file);
    dialogs.answerMessage(platform::MsgResult::Ok, DamagedRecordsMessage);
    load(99, 7);
    EXPECT_EQ(codes(), (std::map<std::string, std::string>{{"1.0", "W"}, {"1.1", "W"}}));
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(fileBytes("RECORDS.DAT"), file);
}

TEST_F(ProgressCodesTest, NumberFieldsThatAreNoNumbersMakeADamagedRecord)
{
    // Lesson 2.1 passed its test; a damaged record after it would change that if it were read
    // as Val reads it.
    const std::string passed = activity("Q5", 99, 7, 2, 51, 5, 5);
    auto damage = [](std::string record, int at, const char *with) {
        return record.replace(std::size_t(at - 1), std::strlen(with), with);
    };
    struct Case {
        const char *what;
        std::string record;
    };
    const Case cases[] = {
        {"correct 00O: a failed test if read as 0", damage(activity("Q5", 99, 7, 2, 51, 5, 5), 20, "00O")},
        {"student \" A\"", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 5, " A")},
        {"unit 0A", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 13, "0A")},
        {"entry blank", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 15, "  ")},
        {"class 9-", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 3, "9-")},
        {"attempted 0x5", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 17, "0x5")},
        {"minutes 1.5", damage(activity("Q5", 99, 7, 2, 51, 5, 0), 23, "1.5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = passed + c.record + c.record; // twice, said once
        putFile("RECORDS.DAT", file);
        dialogs.answerMessage(platform::MsgResult::Ok, DamagedRecordsMessage);
        const std::size_t before = dialogs.requests().size();
        load(99, 7);
        EXPECT_EQ(gProgressCode(2, 1), "C");
        EXPECT_EQ(dialogs.requests().size(), before + 1);
        EXPECT_EQ(fileBytes("RECORDS.DAT"), file) << "the file was rewritten";
    }

    // Blanks around the digits are no damage: readers take a field by its value.
    putFile("RECORDS.DAT", passed + damage(activity("Q5", 99, 7, 2, 1, 5, 0), 17, " 5 "));
    load(99, 7);
    EXPECT_EQ(gProgressCode(2, 1), "C");
    EXPECT_EQ(gProgressCode(2, 0), "W");
}

TEST_F(ProgressCodesTest, AFileThatCannotBeReadAtAllIsReportedAtOnce)
{
    // A folder where the file should be, or a file beyond any class's size: no station will
    // ever let go of it, so there is nothing to wait for.
    ASSERT_EQ(::mkdir((folder + "RECORDS.DAT").c_str(), 0755), 0);
    dialogs.answerMessage(platform::MsgResult::Ok, "Failed in attempt to read file RECORDS.DAT");
    double before = clock.pausedSeconds();
    gProgressCode(1, 1) = "C";
    load(99, 7);
    EXPECT_LT(clock.pausedSeconds() - before, 0.01);
    EXPECT_TRUE(codes().empty());
    ASSERT_EQ(::rmdir((folder + "RECORDS.DAT").c_str()), 0);

    putFile("RECORDS.DAT", activity("Q5", 99, 7, 1, 1, 3, 3));
    ASSERT_EQ(::truncate((folder + "RECORDS.DAT").c_str(), 3LL * 1024 * 1024 * 1024), 0); // sparse
    dialogs.answerMessage(platform::MsgResult::Ok, "File too large");
    before = clock.pausedSeconds();
    load(99, 7);
    EXPECT_LT(clock.pausedSeconds() - before, 0.01);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(dialogs.requests().size(), 2u);
}

TEST_F(ProgressCodesTest, ThePassingPercentInForceJudgesEveryTestAgain)
{
    putFile("RECORDS.DAT", activity("Q5", 99, 7, 2, 53, 5, 3) + activity("Q5", 99, 7, 52, 4, 10, 7));
    struct Case {
        double percent;
        const char *lesson, *unitTest;
    };
    for (const Case &c : {Case{60, "C", "C"}, Case{70, "T", "C"}, Case{80, "T", "T"}}) {
        gTestPassingPercent = c.percent;
        load(99, 7);
        EXPECT_EQ(gProgressCode(2, 3), c.lesson) << c.percent;
        EXPECT_EQ(gProgressCode(2, 4), c.unitTest) << c.percent;
    }
}

TEST_F(ProgressCodesTest, AMissingFileLeavesEveryCodeEmptyAndIsNotCreated)
{
    gProgressCode(1, 1) = "C";
    gProgressCode(1, 0) = "W";
    load(99, 7);
    EXPECT_TRUE(codes().empty());
    EXPECT_FALSE(fileExists("records.dat"));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(ProgressCodesTest, WaitsForAStationThatIsWritingThenReads)
{
    putFile("RECORDS.DAT", activity("Q5", 99, 7, 4, 2, 1, 1));
    auto writer = platform::RecordFile::open(folder, "RECORDS.DAT", 25,
                                             platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(writer);
    // The other station appends its record and closes the file after a few attempts.
    int attempts = 0;
    student.when([&] { return ++attempts > 20; },
                 [&] {
                     ASSERT_TRUE(writer->append(activity("Q5", 99, 7, 4, 53, 5, 5)));
                     writer->close();
                 },
                 "the other station finishes");
    load(99, 7);
    EXPECT_EQ(gProgressCode(4, 2), "W");
    EXPECT_EQ(gProgressCode(4, 3), "C");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(ProgressCodesTest, AFileLockedForFortyFiveSecondsIsReportedAndTheCodesStayEmpty)
{
    putFile("RECORDS.DAT", activity("Q5", 99, 7, 4, 2, 1, 1));
    auto writer = platform::RecordFile::open(folder, "RECORDS.DAT", 25,
                                             platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(writer);
    student.uninstall(); // thousands of short pauses
    clock.setCounterStepPerRead(0); // the pauses alone move the counter on
    // The 45 seconds also hold when the waiting passes midnight.
    for (double start : {36000.0, 86380.0}) {
        clock.setSecondsSinceMidnight(start);
        gProgressCode(4, 2) = "C";
        dialogs.answerMessage(platform::MsgResult::Ok, "Failed in attempt to read file RECORDS.DAT");
        const double before = clock.pausedSeconds();
        load(99, 7);
        EXPECT_GE(clock.pausedSeconds() - before, 44.999) << start;
        EXPECT_LT(clock.pausedSeconds() - before, 46.0) << start;
        EXPECT_TRUE(codes().empty()) << start;
    }
}

// ---- drawing ------------------------------------------------------------------------------------

// Stand-ins for the menu's two progress pictures, 40 pixels wide and 20 pixels per list row, so
// that every point of the marks falls on a whole pixel.
class ProgressPictures : public platform::Form {
public:
    ProgressPictures() : platform::Form("frmProgressPictures"), units(this, "units"), lessons(this, "lessons")
    {
        units.setBorderStyle(0);
        lessons.setBorderStyle(0);
        units.move(0, 0, 40 * 15, 14 * 20 * 15);
        lessons.move(600, 0, 40 * 15, 10 * 20 * 15);
        units.surface().setScale(0, 0, 1, 14);
        lessons.surface().setScale(0, 0, 1, 10);
    }
    platform::PictureBox units;
    platform::PictureBox lessons;
};

TEST_F(ProgressCodesTest, CodesAreDrawnAsCheckMarksAndRedLetters)
{
    ProgressPictures &p = platform::DefaultInstance<ProgressPictures>::get();
    gLessonCount(2) = 5;
    gProgressCode(2, 1) = "C";
    gProgressCode(2, 2) = "T";
    gProgressCode(2, 3) = "W";
    gProgressCode(1, 0) = "C";
    gProgressCode(2, 0) = "W";
    // Something drawn before is cleared first.
    p.lessons.surface().line(0, 4.5, 1, 4.5, platform::colors::Black);

    DrawProgressCodes(p.units, p.lessons, 2);
    testsupport::savePng(p.lessons.surface(), "records_progress_lessons.png");

    const platform::Surface &l = p.lessons.surface();
    const platform::Surface &u = p.units.surface();
    using platform::colors::Blue;
    // Lesson line 1: (0.1, 0.5)-(0.25, 0.9)-(0.55, 0.2): its corners and the middle of the
    // long stroke.
    EXPECT_EQ(l.pixel(4, 10), Blue);
    EXPECT_EQ(l.pixel(10, 18), Blue);
    EXPECT_EQ(l.pixel(16, 11), Blue);
    // Unit 1: (0.2, 0.5)-(0.4, 0.9)-(0.8, 0.1), the wider mark.
    EXPECT_EQ(u.pixel(8, 10), Blue);
    EXPECT_EQ(u.pixel(16, 18), Blue);
    EXPECT_EQ(u.pixel(24, 10), Blue);

    struct Shown {
        std::string text;
        int x, y;
        platform::Color color;
        bool operator==(const Shown &) const = default;
    };
    auto texts = [](const platform::Surface &s) {
        std::vector<Shown> v;
        for (const platform::TextRecord &t : s.transcript())
            v.push_back({t.text, t.x, t.y, t.color});
        return v;
    };
    using platform::colors::Red;
    EXPECT_EQ(texts(l), (std::vector<Shown>{{"T", 6, 20, Red}, {"W", 0, 40, Red}}));
    EXPECT_EQ(texts(u), (std::vector<Shown>{{"W", 0, 20, Red}}));
    // Lines 4 and 5 have no code and nothing of the earlier drawing is left.
    for (int y = 60; y < 100; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(l.pixel(x, y), l.backColor()) << x << "," << y;
}

TEST_F(ProgressCodesTest, AnUnknownCodeStopsTheDrawing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProgressPictures &p = platform::DefaultInstance<ProgressPictures>::get();
    gProgressCode(1, 2) = "X";
    EXPECT_EXIT(DrawProgressCodes(p.units, p.lessons, 1), testing::ExitedWithCode(1), "");
    gProgressCode(1, 2) = "";
    gProgressCode(3, 0) = "T"; // a unit summary is never "T"
    EXPECT_EXIT(DrawProgressCodes(p.units, p.lessons, 1), testing::ExitedWithCode(1), "");
}

} // namespace
