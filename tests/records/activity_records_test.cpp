// The activity and diagnostic records: the exact bytes written, the session list, the progress
// codes, the minutes and the failures.

#include "records/activity_records.h"
#include "records/retry.h"
#include "records/state.h"
#include "shell/state.h"

#include "platform/recordfile.h"

#include "tests/records/records_fixture.h"
#include "tests/support/services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using recordstest::readBytes;

// A records folder of its own, Pat Doe (7) logged in, on 15 January 2024 at 10:00.
class RecordsTest : public recordstest::RecordsFixture {
protected:
    // The whole activity file as one string; each record in it is 25 characters, so record k
    // starts at byte 25 × (k − 1).
    std::string activityFile() const { return fileBytes("records.dat"); }
};

TEST_F(RecordsTest, PracticeRecordIsTwentyFiveCharactersOfFixedFields)
{
    gChapter = 3;
    gLesson = 2;
    gProbsAttempted = 3;
    gProbsCorrect = 2;
    // 90 seconds of run time is at least 60 and under 120, so the minutes field comes out as 002.
    clock.advance(90);
    SavePracticeRecord();
    // Fields as grouped here: Q5, class 99, student 07, the date field, chapter 03, lesson 02,
    // attempted 003, correct 002 and minutes 002.
    EXPECT_EQ(activityFile(), "Q5" "99" "07" "011524" "03" "02" "003" "002" "002");
    EXPECT_EQ(gSessionRecordCount, 1);
    // The session entry repeats the 25 bytes and adds a kind marker, P for practice and T for a
    // test, followed by more digits.
    EXPECT_EQ(gSessionRecords(1), "Q599070115240302003002002P36090");
    // A practice save marks the lesson W, and the unit summary kept at lesson 0 becomes W too.
    EXPECT_EQ(gProgressCode(3, 2), "W");
    EXPECT_EQ(gProgressCode(3, 0), "W");
    // Each save resets both counters, so the next stretch starts from zero.
    EXPECT_EQ(gProbsAttempted, 0);
    EXPECT_EQ(gProbsCorrect, 0);

    // A second stretch is appended after the first.
    gProbsAttempted = 1;
    gProbsCorrect = 1;
    SavePracticeRecord();
    // The second save is appended rather than rewriting the first, giving two records of 25 bytes.
    EXPECT_EQ(activityFile().size(), 50u);
    EXPECT_EQ(activityFile().substr(25, 16), "Q599070115240302");
}

TEST_F(RecordsTest, TestRecordsCarryTheirMarkersAndSetTheProgressCode)
{
    gChapter = 6;
    gLesson = 4;
    gLessonTestMode = 1;
    gProbsAttempted = 5;
    gProbsCorrect = 3;
    SaveTestRecord();
    // Offset 12 skips the Q5, class, student and date fields. For a lesson test the lesson field 4
    // is written as 54 (50 added) and the chapter stays 06. The counts are 005 and 003, and the
    // minutes are 001 because the clock has not moved.
    EXPECT_EQ(activityFile().substr(12, 13), "06" "54" "005" "003" "001");
    EXPECT_EQ(gProgressCode(6, 4), "C"); // 3 of 5 reaches 60 %
    EXPECT_EQ(gSessionRecords(1).substr(25, 1), "T");

    gLessonTestMode = 0;
    gChapterTestMode = 1;
    gLesson = 5;
    gProbsAttempted = 10;
    gProbsCorrect = 6;
    gTestPassingPercent = 70;
    SaveTestRecord();
    // A unit test adds 50 to the chapter field instead (6 becomes 56) and writes the lesson
    // plainly as 05.
    EXPECT_EQ(activityFile().substr(25 + 12, 13), "56" "05" "010" "006" "001");
    // With a passing percent of 70, 6 of 10 (60 %) gives T, while 7 of 10 (70 %) gives C: reaching
    // the percent exactly is a pass.
    EXPECT_EQ(gProgressCode(6, 5), "T");
    gProbsAttempted = 10;
    gProbsCorrect = 7;
    SaveTestRecord();
    EXPECT_EQ(gProgressCode(6, 5), "C");
}

TEST_F(RecordsTest, NothingAttemptedWritesNothing)
{
    gChapter = 1;
    gLesson = 1;
    SavePracticeRecord();
    gLessonTestMode = 1;
    SaveTestRecord();
    // With zero attempts neither save writes a record, adds a session entry or sets a code, even
    // though a test mode is set.
    EXPECT_FALSE(platform::findFile(folder, "records.dat"));
    EXPECT_EQ(gSessionRecordCount, 0);
    EXPECT_EQ(gProgressCode(1, 1), "");
}

TEST_F(RecordsTest, AnonymousActivityChangesOnlyTheSessionAndTheCodes)
{
    gChapter = 1;
    gLesson = 1;
    // First record keeping is off with a name given, then it is on with an empty name. Neither
    // pass writes the file, yet both count in the session list and set the code.
    for (int enabled : {0, 1}) {
        gRecordKeepingEnabled = enabled;
        gStudentName = enabled ? "" : "Pat";
        gProbsAttempted = 2;
        SavePracticeRecord();
    }
    EXPECT_FALSE(platform::findFile(folder, "records.dat"));
    EXPECT_EQ(gSessionRecordCount, 2);
    EXPECT_EQ(gProgressCode(1, 1), "W");
}

TEST_F(RecordsTest, PracticeNeverDowngradesATestResult)
{
    gChapter = 2;
    gLesson = 1;
    gLessonTestMode = 1;
    gProbsAttempted = 5;
    // 1 of 5 is 20 %, below the pass mark, so the lesson gets T; the later practice save leaves T
    // in place rather than setting W.
    gProbsCorrect = 1;
    SaveTestRecord();
    EXPECT_EQ(gProgressCode(2, 1), "T");
    gProbsAttempted = 4;
    SavePracticeRecord();
    EXPECT_EQ(gProgressCode(2, 1), "T");
}

TEST_F(RecordsTest, MinutesCountFromTheStartOfTheRun)
{
    // Seconds of the run, then the minutes recorded.
    const std::pair<double, int> cases[] = {{0, 1},     {59, 1},          {60, 2},
                                            {119.4, 2}, {120, 3},         {999 * 60.0, 999},
                                            {1200 * 60.0, 999}};
    // Minutes are the whole minutes elapsed plus one, capped at 999: 59 s gives 1, 60 s gives 2,
    // 119.4 s gives 2, and 1200 minutes gives 999.
    for (const auto &[seconds, minutes] : cases) {
        clock.setCounterStepPerRead(0);
        gLessonRunStartSeconds = platform::monotonicSeconds();
        clock.advance(seconds);
        EXPECT_EQ(ActivityMinutes(), minutes) << seconds;
    }
}

TEST_F(RecordsTest, MinutesIgnoreTheClockBeingSet)
{
    // Five minutes of practice during which the time of day passes midnight, is set back two
    // seconds, or jumps an hour (a daylight-saving change), either way.
    clock.setCounterStepPerRead(0);
    for (const double jump : {0.0, -2.0, -3600.0, 3600.0}) {
        SCOPED_TRACE(jump);
        // 86300 seconds is 100 seconds before midnight, so the 150 seconds that follow cross into
        // the next day.
        clock.setSecondsSinceMidnight(86300);
        gLessonRunStartSeconds = platform::monotonicSeconds();
        clock.advance(150);
        // The jump moves only the time of day. The run start is taken from the monotonic clock, so
        // 300 seconds still give 300 / 60 + 1 = 6 minutes.
        clock.setSecondsSinceMidnight(platform::timer() + jump);
        clock.advance(150);
        EXPECT_EQ(ActivityMinutes(), 6);
        gChapter = 1;
        gLesson = 1;
        gProbsAttempted = 3;
        SavePracticeRecord();
        // Each pass appends a record; the last three bytes of the file are the minutes field of
        // the newest one.
        EXPECT_EQ(fileBytes("RECORDS.DAT").substr(fileBytes("RECORDS.DAT").size() - 3), "006");
    }
}

TEST_F(RecordsTest, TheWaitForAnotherStationIgnoresTheClockBeingSet)
{
    // Another station holds the file; after a second of waiting the clock is set back two
    // seconds, or forward an hour. The writer still waits its 45 seconds.
    student.uninstall(); // some 45000 attempts, each a short pause
    for (const double jump : {-2.0, 3600.0, -36000.0}) {
        SCOPED_TRACE(jump);
        int attempts = 0;
        const double start = platform::monotonicSeconds();
        // The callback always reports Locked, so RetryRecordFileAccess keeps calling it until its
        // wait is used up and then returns that last Locked status.
        const platform::FileStatus status = RetryRecordFileAccess([&] {
            // The time of day jumps partway through the wait, yet the total still falls between 45
            // and 46 monotonic seconds.
            if (++attempts == 500)
                clock.setSecondsSinceMidnight(platform::timer() + jump);
            platform::FileStatus locked;
            locked.code = platform::FileErrc::Locked;
            return locked;
        });
        const double waited = platform::monotonicSeconds() - start;
        EXPECT_EQ(status.code, platform::FileErrc::Locked);
        EXPECT_GE(waited, 45.0);
        EXPECT_LT(waited, 46.0);
    }
}

TEST_F(RecordsTest, AnAppendOverwritesAPartialRecordAtTheEnd)
{
    {
        std::ofstream out(folder + "RECORDS.DAT", std::ios::binary);
        // The file holds 35 bytes. The append starts at the last whole-record boundary (35 / 25 =
        // 1 record, so byte 25), which replaces the ten stray bytes and leaves 50.
        out << "Q5990701152401010010010011234567890"; // one record and ten stray bytes
    }
    gChapter = 1;
    gLesson = 1;
    gProbsAttempted = 1;
    SavePracticeRecord();
    const std::string bytes = readBytes(folder + "RECORDS.DAT");
    EXPECT_EQ(bytes.size(), 50u);
    // 1 attempted, 0 correct, and minutes 001 because the clock did not move.
    EXPECT_EQ(bytes.substr(25), "Q599070115240101001000001");
}

TEST_F(RecordsTest, SummariesMarkAUnitDoneOnlyWhenEveryLineIsPassed)
{
    // Unit 1 has five lesson slots; its summary at slot 0 is C only when slots 1 to 5 are all C,
    // otherwise W.
    gLessonCount(1) = 5;
    for (int e = 1; e <= 4; ++e)
        gProgressCode(1, e) = "C";
    SummarizeUnitProgress();
    EXPECT_EQ(gProgressCode(1, 0), "W");
    gProgressCode(1, 5) = "C";
    SummarizeUnitProgress();
    EXPECT_EQ(gProgressCode(1, 0), "C");
    gProgressCode(1, 3) = "T";
    SummarizeUnitProgress();
    EXPECT_EQ(gProgressCode(1, 0), "W");
    // Unit 2 has no codes, so its summary stays empty.
    EXPECT_EQ(gProgressCode(2, 0), "");
}

TEST_F(RecordsTest, SessionListKeepsTheLatestHundred)
{
    gChapter = 1;
    for (int i = 1; i <= 101; ++i) {
        // Attempts run 2, 3, … so each save can be told apart by the attempted field at offset 16.
        gLesson = 1 + i % 4;
        gProbsAttempted = i % 50 + 1;
        SavePracticeRecord();
    }
    // The list holds at most 100 entries, so the 101st save drops the oldest. Entry 1 is then save
    // 2 (2 % 50 + 1 = 3) and entry 100 is save 101.
    EXPECT_EQ(gSessionRecordCount, 100);
    EXPECT_EQ(gSessionRecords(100).substr(16, 3), "002"); // the 101st: 101 % 50 + 1
    EXPECT_EQ(gSessionRecords(1).substr(16, 3), "003");   // the 2nd
}

TEST_F(RecordsTest, DiagnosticRecordIsAppendedThenRewrittenInPlace)
{
    for (int i = 1; i <= 30; ++i) {
        // Column 3 holds the chosen letter and column 4 the right one for each of the 30 items.
        gDiagnosticItems(i, 3) = std::string(1, char('A' + i % 5));
        gDiagnosticItems(i, 4) = std::string(1, char('A' + i % 4));
    }
    gProbsAttempted = 3;
    int recordNum = -1;
    // A record number of −1 appends a new record.
    SaveDiagnosticRecord(recordNum);
    std::string chosen, right;
    for (int i = 1; i <= 30; ++i) {
        chosen += char('A' + i % 5);
        right += char('A' + i % 4);
    }
    // The 72-byte record is the 12-byte header, then the 30 chosen letters, then the 30 right
    // ones.
    const std::string first = "Q59907011524" + chosen + right;
    EXPECT_EQ(readBytes(*platform::findFile(folder, "diag.dat")), first);
    EXPECT_EQ(gProbsAttempted, 0);

    gDiagnosticItems(1, 3) = "E";
    // A record number of 1 rewrites that record in place: the size stays 72, and byte 12 (item 1's
    // chosen letter) becomes E.
    recordNum = 1;
    SaveDiagnosticRecord(recordNum);
    const std::string bytes = readBytes(*platform::findFile(folder, "diag.dat"));
    EXPECT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes.substr(12, 1), "E");
}

class RecordsDeathTest : public RecordsTest {
protected:
    void SetUp() override
    {
        // The threadsafe style runs each death statement in a freshly started copy of the test
        // program, which reruns this test from the start; it is set before the fixture's SetUp so
        // the child sets up the same way.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        RecordsTest::SetUp();
    }
};

TEST_F(RecordsDeathTest, RefusesARecordOfTheWrongLength)
{
    // A three-digit class number does not fit the two-character class field, so the built record
    // is not 25 characters and the save exits with code 1.
    gClassNum = 100;
    gChapter = 1;
    gLesson = 1;
    gProbsAttempted = 1;
    EXPECT_EXIT(SavePracticeRecord(), testing::ExitedWithCode(1), "Incorrect Record Length\\.");
}

TEST_F(RecordsDeathTest, ATestSaveNeedsExactlyOneTestMode)
{
    // Five attempts with neither test mode set leaves the save unable to tell whether this is a
    // test, so it stops; having both set stops it the same way.
    gProbsAttempted = 5;
    EXPECT_EXIT(SaveTestRecord(), testing::ExitedWithCode(1),
                "Not clear if you are doing a test or not");
    gLessonTestMode = 1;
    gChapterTestMode = 1;
    EXPECT_EXIT(SaveTestRecord(), testing::ExitedWithCode(1),
                "Not clear if you are doing a test or not");
}

TEST_F(RecordsDeathTest, AnUnknownSettingStopsTheSave)
{
    // The save rejects version 4 and exits with code 1.
    gversion = 4;
    gChapter = 1;
    gLesson = 1;
    gProbsAttempted = 1;
    EXPECT_EXIT(SavePracticeRecord(), testing::ExitedWithCode(1),
                "Incorrect version number detected!");
}

TEST_F(RecordsDeathTest, GivesUpAfterFortyFiveSecondsOfALockedFile)
{
    // Another station holds the file for writing the whole time.
    auto other = platform::RecordFile::open(folder, "RECORDS.DAT", 25,
                                            platform::OpenMode::WriteExclusive);
    // The other handle is opened WriteExclusive with 25-byte records and kept open for the whole
    // test, so every attempt AppendRecord makes finds the file locked.
    ASSERT_TRUE(other);
    student.uninstall(); // some 45000 attempts, each a short pause
    std::string record = "Q599070115240101001001001";
    // The \r?\n parts accept either line ending in the message.
    EXPECT_EXIT(AppendRecord(record), testing::ExitedWithCode(1),
                "We have tried to save your data, \r?\nbut after 45 seconds it is still not possible\\.");
}

TEST_F(RecordsDeathTest, AFileAtItsSizeBoundRefusesTheAppendAndTellsTheTeacherWhatToDo)
{
    // A (sparse) RECORDS.DAT as long as a records file may be: the next record would cross
    // the bound, so it is refused, and the file stays readable for the records list.
    putFile("RECORDS.DAT", "");
    // This is the largest multiple of 25 not above the bound, so the file holds whole records
    // only; a bound of 1010 would give 1000.
    const long long full = platform::MaxRecordFileBytes / 25 * 25;
    // truncate extends the empty file to that size without writing any data.
    ASSERT_EQ(::truncate((folder + "RECORDS.DAT").c_str(), static_cast<off_t>(full)), 0);
    std::string record = "Q599070115240101001001001";
    EXPECT_EXIT(AppendRecord(record), testing::ExitedWithCode(1),
                "We have tried to save your data, \r?\nbut it is not possible\\.\r?\n\r?\n"
                "RECORDS\\.DAT is full\\. Please ask your teacher to print the students' records "
                "and then erase the records that are no longer needed");
    struct stat st;
    ASSERT_EQ(::stat((folder + "RECORDS.DAT").c_str(), &st), 0);
    // The refused append leaves the size unchanged.
    EXPECT_EQ(st.st_size, full);
}

TEST_F(RecordsDeathTest, AFileThatCannotBeWrittenAtAllEndsTheSaveAtOnce)
{
    // A folder where the file should be: no station will ever let go of it, so there is no
    // waiting, and the message does not claim 45 seconds of it.
    ASSERT_EQ(::mkdir((folder + "RECORDS.DAT").c_str(), 0755), 0);
    std::string record = "Q599070115240101001001001";
    // The message ends with the error number and its text, with no mention of 45 seconds, because
    // the failure is not a lock.
    EXPECT_EXIT(
        {
            AppendRecord(record);
        },
        testing::ExitedWithCode(1),
        "We have tried to save your data, \r?\nbut it is not possible\\.\r?\n\r?\nError message: [0-9]+ - ");
    // And no pause at all before giving up.
    const double before = clock.pausedSeconds();
    // Called directly in this process, where the directory still stands, the open fails with an
    // error other than Locked, so the retry returns at once.
    const platform::FileStatus status = RetryRecordFileAccess([] {
        return platform::RecordFile::open(gRecordsPath, "RECORDS.DAT", 25,
                                          platform::OpenMode::WriteExclusive)
            .status();
    });
    EXPECT_FALSE(status.ok());
    // pausedSeconds is unchanged: not a single pause was taken before giving up.
    EXPECT_EQ(clock.pausedSeconds() - before, 0.0);
}

} // namespace
