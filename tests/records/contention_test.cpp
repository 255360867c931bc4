// Several stations share one records folder. These tests start real processes (this test program
// again, running only the child test below) that write RECORDS.DAT at the same moment, or hold
// it for a while, and check that every record arrives whole and exactly once and that readers
// and writers wait for one another.

#include "records/activity_records.h"
#include "records/network_login.h"
#include "records/login.h"
#include "records/progress_codes.h"
#include "records/roster.h"
#include "shell/info_windows.h"

#include "tests/records/records_fixture.h"

#include "platform/runtime.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <map>
#include <regex>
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
const char *const HoldVariable = "RECORDS_CONTENTION_HOLD_MS";

bool exists(const std::string &path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

void touch(const std::string &path)
{
    recordstest::writeBytes(path, "");
}

// Waits in real time until the file exists; false after `seconds`.
bool waitForFile(const std::string &path, double seconds = 60)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!exists(path)) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? v : "";
}

// Starts this test program as a child that runs only RecordsChildProcess.Run with the given
// settings in its environment.
pid_t startChild(const std::map<std::string, std::string> &settings)
{
    std::vector<std::string> envStrings;
    for (char **e = environ; *e; ++e)
        if (std::string(*e).rfind("RECORDS_CONTENTION_", 0) != 0)
            envStrings.emplace_back(*e);
    for (const auto &[name, value] : settings)
        envStrings.push_back(name + "=" + value);
    std::vector<char *> envp;
    for (std::string &s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=RecordsChildProcess.Run";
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

// One station. "append": waits for the go file, then saves COUNT practice records as student
// ID. "hold": takes the file for writing, appends its record, says so with the "held" file, and
// keeps the file HOLD_MS milliseconds. "read": loads student 9's progress codes until the
// "done" file appears, checking every time that they are what the file says.
TEST(RecordsChildProcess, Run)
{
    const std::string role = env(RoleVariable);
    if (role.empty())
        GTEST_SKIP() << "runs only as a station started by the contention tests";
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
    ASSERT_TRUE(waitForFile(gRecordsPath + "go"));

    if (role == "append") {
        gStudentNum = std::atoi(env(IdVariable).c_str());
        gChapter = 1;
        gLesson = 1;
        gLessonStartTime = static_cast<int>(platform::timer());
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
        touch(gRecordsPath + "held");
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(env(HoldVariable).c_str())));
        file->close();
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
    const std::regex shape("Q51209\\d{6}0251005004\\d{3}|Q512(0[1-8])\\d{6}0101(\\d{3})000001");
    std::map<int, std::vector<int>> seen;
    for (std::size_t at = 25; at < bytes.size(); at += 25) {
        const std::string record = bytes.substr(at, 25);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(record, m, shape)) << "record " << at / 25 + 1 << ": " << record;
        ASSERT_TRUE(m[1].matched) << "the old record appears again: " << record;
        seen[std::stoi(m[1])].push_back(std::stoi(m[2]));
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
    // Real time here: the other station keeps the file for a second and a half.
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
        std::remove((folder + "held").c_str());
        std::remove((folder + "go").c_str());
        auto settings = station("hold");
        settings[HoldVariable] = "1500";
        const pid_t holder = startChild(settings);
        ASSERT_GT(holder, 0);
        touch(folder + "go");
        ASSERT_TRUE(waitForFile(folder + "held"));

        QElapsedTimer waited;
        waited.start();
        if (what == "write") {
            gLessonStartTime = static_cast<int>(std::lround(platform::timer()));
            gProbsAttempted = 4;
            gProbsCorrect = 2;
            SavePracticeRecord();
        } else {
            LoadProgressCodes(gClassNum, gStudentNum);
        }
        const qint64 ms = waited.elapsed();
        EXPECT_EQ(finish(holder), 0);
        EXPECT_GE(ms, 1000) << what << ": it did not wait for the other station";
        EXPECT_LT(ms, 30000) << what;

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
    // Real time: the other station keeps RECORDS.DAT for a second and a half while a student of
    // its class logs in here.
    platform::setClock(nullptr);
    platform::setDelayScale(1);
    gversion = 3;
    gRecordKeepingEnabled = 1;
    putFile("classes.dat", std::string("Algebra 1") + std::string(16, ' ') + "zz 6012");
    putFile("students.dat", std::string("Sam Reed") + std::string(13, ' ') + "2012" +
                                std::string(6, ' '));
    auto settings = station("hold");
    settings[HoldVariable] = "1500";
    const pid_t holder = startChild(settings);
    ASSERT_GT(holder, 0);
    touch(folder + "go");
    ASSERT_TRUE(waitForFile(folder + "held"));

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
                     testsupport::savePng(w, "/tmp/login_waiting.png");
                 },
                 "look at the login window while it waits");
    QElapsedTimer waited;
    waited.start();
    frmNetworkLogin().showModal();
    const qint64 ms = waited.elapsed();
    EXPECT_EQ(finish(holder), 0);
    EXPECT_TRUE(sawWait);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GE(ms, 1000) << "it did not wait for the other station";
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
    auto settings = station("hold");
    settings[HoldVariable] = "1500";
    const pid_t holder = startChild(settings);
    ASSERT_GT(holder, 0);
    touch(folder + "go");
    ASSERT_TRUE(waitForFile(folder + "held"));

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
                     testsupport::savePng(w, "/tmp/login_single_waiting.png");
                 },
                 "look at the login window while it waits");
    QElapsedTimer waited;
    waited.start();
    frmLogin().showModal();
    const qint64 ms = waited.elapsed();
    EXPECT_EQ(finish(holder), 0);
    EXPECT_TRUE(sawWait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GE(ms, 1000) << "it did not wait for the other program";
    EXPECT_EQ(gStudentNum, 20);
    EXPECT_EQ(gProgressCode(3, 1), "W");
}

} // namespace
