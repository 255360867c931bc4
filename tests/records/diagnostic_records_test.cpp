// The diagnostic record file: one 72-character record per student, appended for a first test,
// rewritten in its own slot for a retake, erased per student or all at once.

#include "records/diagnostic_records.h"

#include "tests/records/records_fixture.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A diagnostic record: course, class, student, date, 30 chosen and 30 right letters.
std::string diagRecord(const char *course, int cls, int student, const char *date, char chosen,
                       char right)
{
    char head[16];
    std::snprintf(head, sizeof head, "%s%02d%02d%s", course, cls, student, date);
    return head + std::string(30, chosen) + std::string(30, right);
}

class DiagnosticRecordsTest : public recordstest::RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        gStudentNum = 3;
    }
    // The finished test: the student chose `chosen` for every item; the right letter is "B".
    void answerAll(char chosen)
    {
        for (int i = 1; i <= 30; ++i) {
            gDiagnosticItems(i, 3) = std::string(1, chosen);
            gDiagnosticItems(i, 4) = "B";
        }
    }
    std::vector<std::string> records(const std::string &name) const
    {
        const std::string bytes = fileBytes(name);
        std::vector<std::string> out;
        for (std::size_t at = 0; at + 72 <= bytes.size(); at += 72)
            out.push_back(bytes.substr(at, 72));
        return out;
    }
};

TEST_F(DiagnosticRecordsTest, AFirstTestIsAppendedAndARetakeRewritesItInPlace)
{
    const std::string other1 = diagRecord("Q5", 99, 1, "010224", 'A', 'A');
    const std::string other2 = diagRecord("Q5", 99, 2, "010324", 'C', 'C');
    putFile("Diag.dat", other1 + other2);

    answerAll('B');
    gProbsAttempted = 4;
    int recordNum = -1;
    SaveDiagnosticRecord(recordNum);
    const std::string first = diagRecord("Q5", 99, 3, "011524", 'B', 'B');
    EXPECT_EQ(records("diag.dat"), (std::vector<std::string>{other1, other2, first}));
    EXPECT_EQ(recordNum, 3);
    EXPECT_EQ(gProbsAttempted, 0);

    // A week later, the retake found the record at 3.
    clock.setToday(QDate(2024, 1, 22));
    answerAll('D');
    recordNum = 3;
    SaveDiagnosticRecord(recordNum);
    EXPECT_EQ(records("diag.dat"), (std::vector<std::string>{
                                       other1, other2, diagRecord("Q5", 99, 3, "012224", 'D', 'B')}));
    EXPECT_EQ(fileBytes("diag.dat").size(), 3u * 72);
}

TEST_F(DiagnosticRecordsTest, ARetakeNeverWritesIntoTheOldFile)
{
    // Record 57 spans a page boundary of the file (bytes 4032 to 4103). Whatever moment a
    // program is killed at, the file under the name must hold the old record or the new one:
    // so the new file is made beside it and put in its place, and the old one is never
    // written into.
    std::string bytes;
    for (int n = 1; n <= 60; ++n)
        bytes += diagRecord("Q5", 99, n, "010224", 'A', 'B');
    putFile("Diag.dat", bytes);
    const int before = ::open((folder + "Diag.dat").c_str(), O_RDONLY);
    ASSERT_GE(before, 0);

    gStudentNum = 57;
    answerAll('C');
    int recordNum = 57;
    SaveDiagnosticRecord(recordNum);

    std::string oldFile(bytes.size() + 10, '\0');
    const ssize_t got = ::pread(before, oldFile.data(), oldFile.size(), 0);
    ::close(before);
    EXPECT_EQ(std::string(oldFile.data(), std::size_t(std::max<ssize_t>(got, 0))), bytes)
        << "the old file was written into";
    std::string expected = bytes;
    expected.replace(56 * 72, 72, diagRecord("Q5", 99, 57, "011524", 'C', 'B'));
    EXPECT_EQ(fileBytes("Diag.dat"), expected);
    EXPECT_EQ(recordNum, 57);
    EXPECT_FALSE(fileExists("Diag.TMP"));
}

TEST_F(DiagnosticRecordsTest, TheRecordGoesToTheStudentsOwnSlotWhereverItIsNow)
{
    const std::string other = diagRecord("Q5", 99, 1, "010224", 'A', 'A');
    const std::string sibling = diagRecord("Q6", 99, 3, "010224", 'E', 'E'); // another course
    const std::string old = diagRecord("Q5", 99, 3, "010524", 'C', 'B');
    answerAll('A');
    const std::string fresh = diagRecord("Q5", 99, 3, "011524", 'A', 'B');

    struct Case {
        const char *what;
        int recordNum;
        std::vector<std::string> before, after;
        int writtenAt;
    };
    const Case cases[] = {
        {"slot taken by another student", 1, {other, old}, {other, fresh}, 2},
        {"slot beyond the end of the file", 5, {other, old}, {other, fresh}, 2},
        {"written meanwhile by another station", -1, {old, other}, {fresh, other}, 1},
        {"no record of this course yet", -1, {sibling}, {sibling, fresh}, 2},
        {"no file yet", -1, {}, {fresh}, 1},
    };
    for (const Case &c : cases) {
        std::string bytes;
        for (const std::string &r : c.before)
            bytes += r;
        if (c.before.empty())
            std::remove((folder + "Diag.dat").c_str());
        else
            putFile("Diag.dat", bytes);
        int recordNum = c.recordNum;
        SaveDiagnosticRecord(recordNum);
        EXPECT_EQ(records("Diag.dat"), c.after) << c.what;
        EXPECT_EQ(recordNum, c.writtenAt) << c.what;
    }
}

TEST_F(DiagnosticRecordsTest, NothingIsWrittenWithoutALoggedInStudent)
{
    answerAll('C');
    gProbsAttempted = 2;
    gProbsCorrect = 1;
    gRecordKeepingEnabled = 0;
    int recordNum = -1;
    SaveDiagnosticRecord(recordNum);
    gRecordKeepingEnabled = 1;
    gversion = 3; // network: a class name is needed too
    gClassName.clear();
    SaveDiagnosticRecord(recordNum);
    EXPECT_FALSE(fileExists("diag.dat"));
    EXPECT_EQ(recordNum, -1);
    EXPECT_EQ(gProbsAttempted, 0);
    EXPECT_EQ(gProbsCorrect, 0);
}

TEST_F(DiagnosticRecordsTest, ErasingGoesByTheStudentNumberAlone)
{
    const std::string a = diagRecord("Q5", 99, 1, "010224", 'A', 'A');
    const std::string b = diagRecord("Q5", 99, 3, "010324", 'B', 'B');
    const std::string c = diagRecord("Q6", 99, 3, "010424", 'C', 'C');
    const std::string d = diagRecord("Q5", 12, 3, "010524", 'D', 'D');
    const std::string e = diagRecord("Q5", 99, 13, "010624", 'E', 'E');
    struct Case {
        int student;
        std::vector<std::string> left;
    };
    const Case cases[] = {{3, {a, e}}, {5, {a, b, c, d, e}}, {13, {a, b, c, d}}, {-1, {}}};
    for (const Case &cs : cases) {
        putFile("Diag.dat", a + b + c + d + e);
        int student = cs.student;
        EraseDiagnosticResults(student);
        EXPECT_EQ(records("Diag.dat"), cs.left) << cs.student;
        EXPECT_EQ(records("Diag.TMP"), cs.left) << cs.student;
    }
    EXPECT_EQ(fileBytes("Diag.dat").size(), 0u);
    EXPECT_TRUE(fileExists("Diag.dat"));
}

TEST_F(DiagnosticRecordsTest, AnEraseThatCannotGetTheFileChangesNothing)
{
    const std::string a = diagRecord("Q5", 99, 3, "010224", 'A', 'A');
    putFile("Diag.dat", a);
    auto other = platform::RecordFile::open(folder, "Diag.dat", 72, platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(other);
    student.uninstall();
    dialogs.answerMessage(platform::MsgResult::Ok, "could not be erased");
    int student = 3;
    EXPECT_FALSE(EraseDiagnosticResults(student));
    other->close();
    EXPECT_EQ(records("Diag.dat"), std::vector<std::string>{a});
}

TEST_F(DiagnosticRecordsTest, AFileThatCannotBeErasedAtAllIsReportedAtOnce)
{
    // A folder where the file should be: no other station will ever let go of it.
    ASSERT_EQ(::mkdir((folder + "Diag.dat").c_str(), 0755), 0);
    dialogs.answerMessage(platform::MsgResult::Ok, "could not be erased");
    const double before = clock.pausedSeconds();
    int student = 3;
    EXPECT_FALSE(EraseDiagnosticResults(student));
    EXPECT_LT(clock.pausedSeconds() - before, 0.01) << "it waited for a lock nobody holds";
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

class DiagnosticRecordsDeathTest : public DiagnosticRecordsTest {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        DiagnosticRecordsTest::SetUp();
    }
};

TEST_F(DiagnosticRecordsDeathTest, EraseNeedsAStudentNumberOrMinusOne)
{
    for (int bad : {0, -2}) {
        int student = bad;
        EXPECT_EXIT(EraseDiagnosticResults(student), testing::ExitedWithCode(1),
                    "Student number not correct");
    }
}

TEST_F(DiagnosticRecordsDeathTest, GivesUpAfterFortyFiveSecondsNamingTheError)
{
    auto other = platform::RecordFile::open(folder, "Diag.dat", 72, platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(other);
    student.uninstall();
    answerAll('A');
    int recordNum = -1;
    EXPECT_EXIT(SaveDiagnosticRecord(recordNum), testing::ExitedWithCode(1),
                "We have tried to save your data, \r?\nbut after 45 seconds it is still not "
                "possible\\.\r?\n\r?\nError message: [0-9]+ - [A-Za-z]");
}

TEST_F(DiagnosticRecordsDeathTest, AFileThatCannotBeWrittenAtAllEndsAtOnceNamingTheError)
{
    ASSERT_EQ(::mkdir((folder + "Diag.dat").c_str(), 0755), 0);
    student.uninstall();
    answerAll('A');
    int recordNum = -1;
    // Without waiting 45 seconds for a lock that nobody holds, and without claiming it did.
    EXPECT_EXIT(SaveDiagnosticRecord(recordNum), testing::ExitedWithCode(1),
                "We have tried to save your data, \r?\nbut it is not possible\\.\r?\n\r?\n"
                "Error message: [0-9]+ - [A-Za-z]");
}

TEST_F(DiagnosticRecordsDeathTest, AFullDiskIsCalledAFullDisk)
{
    // A new record, of which some bytes fit or none: the message names the full disk, and no
    // partial record is left.
    student.uninstall();
    answerAll('A');
    for (const long long room : {0LL, 30LL}) {
        int recordNum = -1;
        EXPECT_EXIT(
            {
                platform::setDiskRoomForTests(room);
                SaveDiagnosticRecord(recordNum);
            },
            testing::ExitedWithCode(1),
            "We have tried to save your data, \r?\nbut it is not possible\\.\r?\n\r?\n"
            "Error message: 61 - Disk full");
        EXPECT_EQ(fileBytes("Diag.dat"), "");
    }
}

TEST_F(DiagnosticRecordsDeathTest, ARecordOfTheWrongLengthIsRefused)
{
    answerAll('A');
    gDiagnosticItems(30, 3) = ""; // an item without an answer
    int recordNum = -1;
    EXPECT_EXIT(SaveDiagnosticRecord(recordNum), testing::ExitedWithCode(1),
                "Incorrect Record Length\\.");
}

} // namespace
