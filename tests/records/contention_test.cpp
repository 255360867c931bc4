// Several stations share one records folder. These tests start real processes (this test program
// again, running only the child test below) that write RECORDS.DAT at the same moment, or hold
// it until they are told to let go, and check that every record arrives whole and exactly once
// and that readers and writers wait for one another. Stations and tests signal each other with
// files in the records folder, never by a length of real time.

#include "records/activity_records.h"
#include "records/diagnostic_records.h"
#include "records/diagnostics_manager.h"
#include "records/login.h"
#include "records/network_login.h"
#include "records/progress_codes.h"
#include "records/records_manager.h"
#include "records/roster.h"
#include "shell/info_windows.h"

#include "tests/records/records_fixture.h"
#include "tests/support/processes.h"
#include "tests/support/test_output.h"

#include "platform/runtime.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using recordstest::activity;

const char *const RoleVariable = "RECORDS_CONTENTION_ROLE";
const char *const FolderVariable = "RECORDS_CONTENTION_FOLDER";
const char *const IdVariable = "RECORDS_CONTENTION_ID";
const char *const CountVariable = "RECORDS_CONTENTION_COUNT";
const char *const PauseVariable = "RECORDS_CONTENTION_PAUSE_MS";
const char *const FileVariable = "RECORDS_CONTENTION_FILE";

// A diagnostic record of the single-user class: student, then the 30 chosen and 30 right
// letters all `letter`.
std::string diagnosticRecord(int student, char letter)
{
    return "Q599" + std::string{char('0' + student / 10 % 10), char('0' + student % 10)} +
        "011524" + std::string(60, letter);
}

bool exists(const std::string &path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

void touch(const std::string &path)
{
    recordstest::writeBytes(path, "");
}

// Waits until the file exists; false when the process that was to make it ended first.
bool waitForFile(const std::string &path, const std::function<bool()> &gone)
{
    return testsupport::waitForSign([&path] { return exists(path); }, gone);
}

// In a station: waits for its test's file; false when the test program has ended.
bool waitForTest(const std::string &path)
{
    static const testsupport::ParentWatch test;
    return waitForFile(path, [] { return test.parentHasEnded(); });
}

// In a test: waits for the station's file; false when the station ended without making it.
bool waitForStation(const std::string &path, pid_t station)
{
    return waitForFile(path, [station] { return testsupport::childHasEnded(station); });
}

// True when `record` has the shape of `pattern`, in which '#' stands for any digit. (A plain
// loop: GCC 12 reports a false maybe-uninitialized inside std::regex at -O2 with the sanitizers.)
bool hasShape(const std::string &record, const std::string &pattern)
{
    if (record.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = record[i] >= '0' && record[i] <= '9';
        if (pattern[i] == '#' ? !digit : record[i] != pattern[i])
            return false;
    }
    return true;
}

std::string env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? v : "";
}

// Starts this test program as a child that runs only RecordsStationAsChild.Run with the given
// settings in its environment.
pid_t startChild(const std::map<std::string, std::string> &settings)
{
    std::vector<std::string> envStrings;
    for (char **e = environ; *e; ++e)
        if (std::string(*e).rfind("RECORDS_CONTENTION_", 0) != 0)
            envStrings.emplace_back(*e);
    for (const auto &[name, value] : settings)
        envStrings.push_back(name + "=" + value);
    envStrings.push_back(std::string(testsupport::ChildVariable) + "=1");
    std::vector<char *> envp;
    for (std::string &s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=RecordsStationAsChild.Run";
    char *argv[] = {program.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    return pid;
}

// The child's exit status; -1 when it did not exit normally.
int finish(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// ---- the child ------------------------------------------------------------------------------

// Keeps a file it holds until the test makes the "release" file; makes "letgo" just before it
// lets go, so that the test can tell whether its own access came after.
void holdUntilReleased(platform::RecordFile &file)
{
    touch(gRecordsPath + "held");
    ASSERT_TRUE(waitForTest(gRecordsPath + "release"));
    touch(gRecordsPath + "letgo");
    file.close();
}

// One station. "append": waits for the go file, then saves COUNT practice records as student
// ID. "hold": takes the file for writing, appends its record, says so with the "held" file, and
// keeps the file until released. "read": loads student 9's progress codes until the "done" file
// appears, checking every time that they are what the file says.
TEST(RecordsStationAsChild, Run)
{
    const std::string role = env(RoleVariable);
    ASSERT_FALSE(role.empty()) << "started without a role by the contention tests";
    resetRecordsState();
    resetShellState();
    platform::setDelayScale(1); // real pauses between attempts, as on a station
    gRecordsPath = env(FolderVariable);
    gRecordKeepingEnabled = 1;
    gversion = 3;
    gClassName = "Algebra 1";
    gStudentName = "Station";
    gClassNum = 12;
    gChapterCount = 2;
    gLessonCount(1) = 3;
    gLessonCount(2) = 3;
    ASSERT_TRUE(waitForTest(gRecordsPath + "go"));

    if (role == "append") {
        gStudentNum = std::atoi(env(IdVariable).c_str());
        gChapter = 1;
        gLesson = 1;
        gLessonStartTime = static_cast<int>(platform::timer());
        gLessonRunStartSeconds = platform::monotonicSeconds();
        const int count = std::atoi(env(CountVariable).c_str());
        for (int seq = 1; seq <= count; ++seq) {
            gProbsAttempted = seq;
            SavePracticeRecord();
        }
    } else if (role == "hold") {
        auto file = platform::RecordFile::open(gRecordsPath, "RECORDS.DAT", 25,
                                               platform::OpenMode::WriteExclusive);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->append(activity("Q5", 12, 20, 1, 2, 3, 3)));
        holdUntilReleased(*file);
    } else if (role == "holdfile") {
        // Holds FILE for writing until released, as a station in the middle of its write does.
        auto file = platform::RecordFile::open(gRecordsPath, env(FileVariable), 1,
                                               platform::OpenMode::WriteExclusive);
        ASSERT_TRUE(file);
        holdUntilReleased(*file);
    } else if (role == "retake") {
        // Student 57 takes the diagnostic test again and again, until the station is killed.
        for (long n = 0;; ++n) {
            std::string record = diagnosticRecord(57, n % 2 == 0 ? 'C' : 'A');
            int recordNum = 57;
            WriteDiagnosticRecord(record, recordNum);
            ASSERT_EQ(recordNum, 57);
            if (n == 0)
                touch(gRecordsPath + "retaking");
        }
    } else if (role == "retakes") {
        // Student 57 takes the diagnostic test COUNT times, the answers alternating.
        const int count = std::atoi(env(CountVariable).c_str());
        int recordNum = -1;
        for (int n = 0; n < count; ++n) {
            std::string record = diagnosticRecord(57, n % 2 == 0 ? 'C' : 'A');
            WriteDiagnosticRecord(record, recordNum);
        }
    } else if (role == "erase") {
        // The teacher erases the diagnostic results of students ID to ID + COUNT - 1, one by
        // one; each erasure must report that it was done.
        const int first = std::atoi(env(IdVariable).c_str());
        const int count = std::atoi(env(CountVariable).c_str());
        for (int student = first; student < first + count; ++student) {
            int number = student;
            ASSERT_TRUE(EraseDiagnosticResults(number)) << student;
        }
    } else if (role == "firsttests") {
        // COUNT students from 61 on take their first test, PAUSE_MS milliseconds apart.
        const int count = std::atoi(env(CountVariable).c_str());
        const int pause = std::atoi(env(PauseVariable).c_str());
        for (int student = 61; student < 61 + count; ++student) {
            std::string record = diagnosticRecord(student, 'D');
            int recordNum = -1;
            WriteDiagnosticRecord(record, recordNum);
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
    } else if (role == "read") {
        int loads = 0;
        while (!exists(gRecordsPath + "done") || loads == 0) {
            gStudentNum = 9;
            LoadProgressCodes(gClassNum, gStudentNum);
            ASSERT_EQ(gProgressCode(2, 1), "C");
            ASSERT_EQ(gProgressCode(2, 0), "W");
            ASSERT_EQ(gProgressCode(1, 1), "");
            ++loads;
        }
        std::cerr << "station read the codes " << loads << " times\n";
    } else {
        FAIL() << "unknown role " << role;
    }
}

// ---- the tests -------------------------------------------------------------------------------

class ContentionTest : public recordstest::RecordsFixture {
protected:
    std::map<std::string, std::string> station(const std::string &role) const
    {
        return {{RoleVariable, role}, {FolderVariable, folder}};
    }

    // Starts a station that takes a file (RECORDS.DAT unless `file` names another) when told to
    // go and keeps it until release(); returns once it holds the file.
    void startHolder(pid_t &holder, const char *file = nullptr)
    {
        for (const char *signal : {"held", "go", "release", "letgo"})
            std::remove((folder + signal).c_str());
        auto settings = station(file ? "holdfile" : "hold");
        if (file)
            settings[FileVariable] = file;
        holder = startChild(settings);
        ASSERT_GT(holder, 0);
        touch(folder + "go");
        ASSERT_TRUE(waitForStation(folder + "held", holder));
    }

    // Tells the holder to let go.
    void release() const { touch(folder + "release"); }

    // Once this program's access has returned: tells the holder to let go (in any case, so that
    // it ends) and waits for its end. True when the holder had begun to let go before: the
    // access waited for it.
    bool endHolder(pid_t holder) const
    {
        const bool accessCameAfter = exists(folder + "letgo");
        release();
        EXPECT_EQ(finish(holder), 0);
        return accessCameAfter;
    }

    // Without a scripted student: releases the holder as soon as this program shows that it
    // waits for it (the wait cursor of a record access that was refused); programWaited tells.
    void releaseWhenWaiting()
    {
        programWaited = false;
        platform::setWaitHook([this] {
            if (!programWaited && QGuiApplication::overrideCursor() != nullptr) {
                programWaited = true;
                release();
            }
        });
    }

    bool programWaited = false;
};

TEST_F(ContentionTest, EightStationsAppendingAtOnceLoseNothing)
{
    constexpr int Stations = 8;
    constexpr int PerStation = 200;
    // Student 9 of the class passed a test before; a reading station keeps loading its codes.
    putFile("RECORDS.DAT", activity("Q5", 12, 9, 2, 51, 5, 4));

    std::vector<pid_t> children;
    for (int id = 1; id <= Stations; ++id) {
        auto settings = station("append");
        settings[IdVariable] = std::to_string(id);
        settings[CountVariable] = std::to_string(PerStation);
        children.push_back(startChild(settings));
        ASSERT_GT(children.back(), 0);
    }
    const pid_t reader = startChild(station("read"));
    ASSERT_GT(reader, 0);
    touch(folder + "go"); // all start together
    for (pid_t child : children)
        EXPECT_EQ(finish(child), 0);
    touch(folder + "done");
    EXPECT_EQ(finish(reader), 0);

    const std::string bytes = fileBytes("RECORDS.DAT");
    ASSERT_EQ(bytes.size(), (1 + Stations * PerStation) * 25u);
    // Every record whole, every station's records all there, once each, in the station's order.
    std::map<int, std::vector<int>> seen;
    for (std::size_t at = 25; at < bytes.size(); at += 25) {
        const std::string record = bytes.substr(at, 25);
        ASSERT_FALSE(hasShape(record, "Q51209######0251005004###"))
            << "the old record appears again: " << record;
        ASSERT_TRUE(hasShape(record, "Q512########0101###000001"))
            << "record " << at / 25 + 1 << ": " << record;
        const int id = std::stoi(record.substr(4, 2));
        ASSERT_TRUE(id >= 1 && id <= Stations) << "record " << at / 25 + 1 << ": " << record;
        seen[id].push_back(std::stoi(record.substr(16, 3)));
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(Stations));
    std::vector<int> expected(PerStation);
    for (int i = 0; i < PerStation; ++i)
        expected[i] = i + 1;
    for (const auto &[id, attempts] : seen)
        EXPECT_EQ(attempts, expected) << "station " << id;
}

TEST_F(ContentionTest, WritersAndReadersWaitForAStationThatHoldsTheFile)
{
    // Real time and real pauses here: the other station keeps the file until this program
    // shows that it waits.
    student.uninstall();
    platform::setClock(nullptr);
    platform::setDelayScale(1);
    gversion = 3;
    gClassName = "Algebra 1";
    gClassNum = 12;
    gStudentNum = 20;
    gChapter = 1;
    gLesson = 1;

    for (const std::string what : {"write", "read"}) {
        std::remove((folder + "RECORDS.DAT").c_str());
        pid_t holder = 0;
        ASSERT_NO_FATAL_FAILURE(startHolder(holder));
        releaseWhenWaiting();

        if (what == "write") {
            gLessonStartTime = static_cast<int>(std::lround(platform::timer()));
            gLessonRunStartSeconds = platform::monotonicSeconds();
            gProbsAttempted = 4;
            gProbsCorrect = 2;
            SavePracticeRecord();
        } else {
            LoadProgressCodes(gClassNum, gStudentNum);
        }
        const bool afterTheHolder = endHolder(holder);
        EXPECT_TRUE(programWaited) << what << ": it did not wait for the other station";
        EXPECT_TRUE(afterTheHolder) << what << ": it went on before the other station let go";

        const std::string bytes = fileBytes("RECORDS.DAT");
        if (what == "write") {
            ASSERT_EQ(bytes.size(), 50u);
            EXPECT_EQ(bytes.substr(0, 25), activity("Q5", 12, 20, 1, 2, 3, 3));
            EXPECT_EQ(bytes.substr(25, 6), "Q51220");
            EXPECT_EQ(bytes.substr(37, 10), "0101004002");
        } else {
            EXPECT_EQ(bytes.size(), 25u);
            EXPECT_EQ(gProgressCode(1, 2), "W"); // the record the other station wrote
        }
    }
}

TEST_F(ContentionTest, LoginWindowStaysShownWhileAnotherStationHoldsTheRecords)
{
    // Real pauses: the other station keeps RECORDS.DAT while a student of its class logs in
    // here, until the student has seen the login window wait.
    platform::setClock(nullptr);
    platform::setDelayScale(1);
    gversion = 3;
    gRecordKeepingEnabled = 1;
    putFile("classes.dat", std::string("Algebra 1") + std::string(16, ' ') + "zz 6012");
    putFile("students.dat", std::string("Sam Reed") + std::string(13, ' ') + "2012" +
                                std::string(6, ' '));
    pid_t holder = 0;
    ASSERT_NO_FATAL_FAILURE(startHolder(holder));

    student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                 [] { testsupport::click(frmLogo().Command1); }, "close the splash");
    student.when([] { return frmNetworkLoginLoaded() && frmNetworkLogin().visible(); },
                 [] {
                     FrmNetworkLogin &w = frmNetworkLogin();
                     testsupport::clickListItem(w.lstClasses, 0);
                     testsupport::clickListItem(w.lstStudents, 0);
                     testsupport::click(w.cmdLogin);
                 },
                 "log in");
    bool sawWait = false;
    student.when([] { return QGuiApplication::overrideCursor() != nullptr; },
                 [&sawWait] {
                     // Waiting for the other station: the login window is still there, under
                     // the wait cursor, and says why.
                     sawWait = true;
                     FrmNetworkLogin &w = frmNetworkLogin();
                     EXPECT_TRUE(w.visible());
                     EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
                     EXPECT_TRUE(w.lblWaiting.visible());
                     EXPECT_EQ(w.lblWaiting.caption(), "Waiting for another station\x85");
                     EXPECT_FALSE(w.Label1.visible());
                     // Nothing can be chosen meanwhile, and the close box waits too.
                     EXPECT_FALSE(w.cmdSkip.enabled());
                     EXPECT_FALSE(w.lstStudents.enabled());
                     w.closeByUser();
                     EXPECT_TRUE(w.visible());
                     testsupport::savePng(w, "login_waiting.png");
                 },
                 "look at the login window while it waits");
    student.now([this] { release(); }, "let the other station go");
    frmNetworkLogin().showModal();
    const bool afterTheHolder = endHolder(holder);
    EXPECT_TRUE(sawWait);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(afterTheHolder) << "it did not wait for the other station";
    EXPECT_EQ(gStudentNum, 20);
    EXPECT_EQ(gClassNum, 12);
    // The student's records were read after the other station let go: its record counts.
    EXPECT_EQ(gProgressCode(1, 2), "W");
}

TEST_F(ContentionTest, SingleUserLoginWindowStaysShownWhileAnotherProgramHoldsTheRecords)
{
    platform::setClock(nullptr);
    platform::setDelayScale(1);
    gversion = 2;
    gRecordKeepingEnabled = 1;
    putFile("STUDENTS.DAT", MakeRosterRecord("Sam Reed", 20));
    putFile("RECORDS.DAT", activity("Q5", 99, 20, 3, 1, 5, 4));
    pid_t holder = 0;
    ASSERT_NO_FATAL_FAILURE(startHolder(holder));

    student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                 [] { testsupport::click(frmLogo().Command1); }, "close the splash");
    student.when([] { return frmLoginLoaded() && frmLogin().visible(); },
                 [] {
                     testsupport::clickListItem(frmLogin().lstStudents, 0);
                     testsupport::click(frmLogin().cmdLogin);
                 },
                 "log in");
    bool sawWait = false;
    student.when([] { return QGuiApplication::overrideCursor() != nullptr; },
                 [&sawWait] {
                     sawWait = true;
                     FrmLogin &w = frmLogin();
                     EXPECT_TRUE(w.visible());
                     EXPECT_TRUE(w.lblWaiting.visible());
                     EXPECT_FALSE(w.lblInstructions.visible());
                     EXPECT_FALSE(w.cmdSkip.enabled());
                     testsupport::savePng(w, "login_single_waiting.png");
                 },
                 "look at the login window while it waits");
    student.now([this] { release(); }, "let the other program go");
    frmLogin().showModal();
    const bool afterTheHolder = endHolder(holder);
    EXPECT_TRUE(sawWait);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(afterTheHolder) << "it did not wait for the other program";
    EXPECT_EQ(gStudentNum, 20);
    EXPECT_EQ(gProgressCode(3, 1), "W");
}

} // namespace

namespace {

TEST_F(ContentionTest, ErasingWaitsForAStationThatIsWriting)
{
    // Real pauses here: the other station keeps the file until this program shows that it waits.
    student.uninstall();
    platform::setClock(nullptr);
    platform::setDelayScale(1);
    const std::string diag = diagnosticRecord(7, 'A') + diagnosticRecord(8, 'B');
    struct Case {
        const char *file;
        std::function<bool()> erase;
        std::string left; // what the file holds afterwards
    };
    const Case cases[] = {
        {"RECORDS.DAT", [] { return EraseStudentRecords(7, 1); }, activity("Q5", 99, 8, 1, 1, 3, 3)},
        {"Diag.dat", [] { int s = 7; return EraseDiagnosticResults(s); }, diagnosticRecord(8, 'B')},
        {"Diag.dat", [] { return EraseCourseDiagnosticResults(7); }, diagnosticRecord(8, 'B')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        putFile("RECORDS.DAT", activity("Q5", 99, 7, 1, 1, 3, 3) + activity("Q5", 99, 8, 1, 1, 3, 3));
        putFile("Diag.dat", diag);
        pid_t holder = 0;
        ASSERT_NO_FATAL_FAILURE(startHolder(holder, c.file));
        releaseWhenWaiting();

        EXPECT_TRUE(c.erase());
        const bool afterTheHolder = endHolder(holder);
        EXPECT_TRUE(programWaited) << "it did not wait for the other station";
        EXPECT_TRUE(afterTheHolder) << "it went on before the other station let go";
        EXPECT_EQ(fileBytes(c.file), c.left);
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(ContentionTest, AStationKilledDuringARetakeLeavesTheOldRecordOrTheNewOne)
{
    // Sixty students have taken the test; record 57 spans a page boundary of the file. One
    // station rewrites student 57's record over and over and is killed at a random moment, a
    // dozen times, while another station appends the first tests of other students.
    std::string before;
    for (int n = 1; n <= 60; ++n)
        before += diagnosticRecord(n, 'B');
    putFile("Diag.dat", before);
    constexpr int FirstTests = 40;
    auto appendSettings = station("firsttests");
    appendSettings[CountVariable] = std::to_string(FirstTests);
    appendSettings[PauseVariable] = "50";
    const pid_t appender = startChild(appendSettings);
    ASSERT_GT(appender, 0);
    touch(folder + "go");

    std::srand(20261214);
    for (int kill = 1; kill <= 12; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::remove((folder + "retaking").c_str());
        const pid_t retaker = startChild(station("retake"));
        ASSERT_GT(retaker, 0);
        ASSERT_TRUE(waitForStation(folder + "retaking", retaker));
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 20000));
        ::kill(retaker, SIGKILL);
        ::waitpid(retaker, nullptr, 0);

        // Read as a station reads: under the shared lock, so no append is half done.
        auto file = platform::RecordFile::open(folder, "Diag.dat", 72,
                                               platform::OpenMode::ReadDenyWrite,
                                               platform::Create::Never);
        // The appender lets go after each record, however long the machine takes for it.
        while (!file && file.error() == platform::FileErrc::Locked) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            file = platform::RecordFile::open(folder, "Diag.dat", 72,
                                              platform::OpenMode::ReadDenyWrite,
                                              platform::Create::Never);
        }
        ASSERT_TRUE(file);
        const std::vector<std::string> records = *file->readAll();
        ASSERT_GE(records.size(), 60u);
        for (int n = 1; n <= 60; ++n) {
            const std::string &r = records[std::size_t(n - 1)];
            if (n == 57)
                ASSERT_TRUE(r == diagnosticRecord(57, 'A') || r == diagnosticRecord(57, 'C'))
                    << "record 57 is torn: " << r;
            else
                ASSERT_EQ(r, diagnosticRecord(n, 'B'));
        }
    }
    EXPECT_EQ(finish(appender), 0);

    // Every first test arrived once, whole, in its order.
    const std::string bytes = fileBytes("Diag.dat");
    ASSERT_EQ(bytes.size(), (60u + FirstTests) * 72);
    for (int i = 0; i < FirstTests; ++i)
        EXPECT_EQ(bytes.substr((60 + i) * 72u, 72), diagnosticRecord(61 + i, 'D'));
}

} // namespace

namespace {

TEST_F(ContentionTest, StationsErasingRetakingAndTestingAtOnceLoseNothing)
{
    // At once, on one Diag.dat: two teachers' stations erase twelve students' results between
    // them, one student retakes the test again and again (each retake replaces the record
    // through the work file) and another station's students take their first tests. Every
    // erasure that reported success stays done, and every record written is there.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string before;
        for (int n = 1; n <= 12; ++n)
            before += diagnosticRecord(n, 'B');
        before += diagnosticRecord(57, 'B');
        putFile("Diag.dat", before);
        std::remove((folder + "go").c_str());

        std::vector<pid_t> stations;
        for (const int first : {1, 7}) {
            auto settings = station("erase");
            settings[IdVariable] = std::to_string(first);
            settings[CountVariable] = "6";
            stations.push_back(startChild(settings));
        }
        auto retakes = station("retakes");
        retakes[CountVariable] = "15";
        stations.push_back(startChild(retakes));
        auto firstTests = station("firsttests");
        firstTests[CountVariable] = "10";
        firstTests[PauseVariable] = "0";
        stations.push_back(startChild(firstTests));
        for (pid_t pid : stations)
            ASSERT_GT(pid, 0);
        touch(folder + "go");
        for (pid_t pid : stations)
            EXPECT_EQ(finish(pid), 0);

        std::vector<std::string> expected = {diagnosticRecord(57, 'C')}; // the 15th retake
        for (int n = 61; n < 71; ++n)
            expected.push_back(diagnosticRecord(n, 'D'));
        const std::string bytes = fileBytes("Diag.dat");
        std::vector<std::string> records;
        for (std::size_t at = 0; at + 72 <= bytes.size(); at += 72)
            records.push_back(bytes.substr(at, 72));
        EXPECT_EQ(bytes.size() % 72, 0u);
        std::sort(records.begin(), records.end());
        ASSERT_EQ(records, expected);
    }
}

} // namespace
