// Runtime services: waits that sleep, timed pauses, the random generator, program end and the
// start of the series menu program.

#include "platform/runtime.h"
#include "tests/support/processes.h"
#include "tests/support/services.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <ctime>
#include <set>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void post(std::function<void()> f)
{
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

// Runs the test without a wait hook and puts the test defaults back afterwards.
class Waits : public ::testing::Test {
protected:
    void SetUp() override { testsupport::installDefaults(); }
    void TearDown() override { testsupport::installDefaults(); }
};

TEST_F(Waits, WaitUntilReturnsWhenAnEventSetsTheFlag)
{
    bool flag = false;
    post([&] { flag = true; });
    platform::waitUntil([&] { return flag; });
    EXPECT_TRUE(flag);

    bool late = false;
    QTimer::singleShot(30, qApp, [&] { late = true; });
    const auto start = Clock::now();
    platform::waitUntil([&] { return late; });
    EXPECT_TRUE(late);
    EXPECT_GE(secondsSince(start), 0.025);
}

TEST_F(Waits, AWaitWithNothingToDoSleeps)
{
    bool done = false;
    QTimer::singleShot(200, qApp, [&] { done = true; });
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    platform::waitUntil([&] { return done; });
    const double cpu = cpuSeconds() - cpuStart;
    EXPECT_GE(secondsSince(start), 0.19);
    // A spinning wait would burn the whole 200 ms.
    EXPECT_LT(cpu, 0.03) << "the wait used " << cpu * 1000 << " ms of processor time";
}

TEST_F(Waits, EveryWaitAndPumpCallsTheHook)
{
    int calls = 0;
    bool flag = false;
    platform::setWaitHook([&] {
        if (++calls == 3)
            flag = true;
    });
    // Nothing but the hook can end this wait: a hooked wait must not sleep for ever.
    platform::waitUntil([&] { return flag; });
    EXPECT_EQ(calls, 3);
    platform::doEvents();
    EXPECT_EQ(calls, 4);
    platform::pause(0.0);
    EXPECT_EQ(calls, 5);
}

TEST_F(Waits, PauseWithScaleZeroStillDeliversEvents)
{
    platform::setDelayScale(0.0);
    bool delivered = false;
    post([&] { delivered = true; });
    const auto start = Clock::now();
    // Far from the unscaled time, so that no load on the machine can make it look taken.
    platform::pause(100.0);
    EXPECT_TRUE(delivered);
    EXPECT_LT(secondsSince(start), 50.0);
}

TEST_F(Waits, PauseSleepsItsScaledTimeWhileDeliveringEvents)
{
    platform::setDelayScale(1.0);
    bool delivered = false;
    QTimer::singleShot(20, qApp, [&] { delivered = true; });
    auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    platform::pause(0.15);
    const double cpu = cpuSeconds() - cpuStart;
    EXPECT_GE(secondsSince(start), 0.15);
    EXPECT_TRUE(delivered) << "an event due during the pause was not delivered";
    EXPECT_LT(cpu, 0.05) << "the pause used " << cpu * 1000 << " ms of processor time";

    // A tenth of a second of 100: at least that, and far from the unscaled time, so that no load
    // on the machine can make it look unscaled.
    platform::setDelayScale(0.001);
    start = Clock::now();
    platform::pause(100.0);
    const double scaled = secondsSince(start);
    EXPECT_GE(scaled, 0.1);
    EXPECT_LT(scaled, 50.0);
}

TEST(Random, RestartGivesTheSameDrawsWhateverCameBefore)
{
    platform::Random &r = platform::random();
    r.restart(7);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(r.next());

    for (int i = 0; i < 13; ++i)
        r.next();
    r.seedFromClock();
    r.restart(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r.next(), first[static_cast<std::size_t>(i)]) << "draw " << i;

    r.restart(8);
    EXPECT_NE(r.next(), first[0]);
}

TEST(Random, EverySixteenBitSeedGivesItsOwnSequence)
{
    platform::Random r;
    std::set<std::uint64_t> sequences;
    for (int seed = -32768; seed <= 32767; ++seed) {
        r.restart(seed);
        std::uint64_t key = 0;
        for (int i = 0; i < 3; ++i)
            key = key * 16777216u + static_cast<std::uint64_t>(r.next() * 16777216.0f);
        sequences.insert(key);
    }
    EXPECT_EQ(sequences.size(), 65536u);
}

TEST(Random, DrawsAreSpreadOverZeroToOne)
{
    platform::Random r;
    r.restart(1234);
    int buckets[10] = {};
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float x = r.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ++buckets[static_cast<int>(x * 10)];
    }
    for (int b = 0; b < 10; ++b) {
        EXPECT_GT(buckets[b], n / 10 * 95 / 100) << "bucket " << b;
        EXPECT_LT(buckets[b], n / 10 * 105 / 100) << "bucket " << b;
    }
}

// Stored seeds replay their problems only while the generator stays the same on every build:
// these draws are pinned, and changing them changes every problem of the course.
TEST(Random, SequenceIsPinned)
{
    platform::Random r;
    r.restart(0);
    EXPECT_EQ(r.state(), 0x50000u);
    EXPECT_EQ(r.next(), static_cast<float>(0xB49EC3u) / 16777216.0f);

    r.restart(7);
    EXPECT_EQ(r.state(), 0x50700u);
    const std::uint32_t pinned[] = {0x9089C3u, 0x60CD7Au, 0xC79E55u};
    for (std::uint32_t s : pinned) {
        const float x = r.next();
        EXPECT_EQ(r.state(), s);
        EXPECT_EQ(x, static_cast<float>(s) / 16777216.0f);
    }
}

TEST(Random, SeedsFromTheClockDifferInQuickSuccession)
{
    testsupport::installDefaults(); // the system clock
    platform::Random a;
    platform::Random b;
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(a.state(), b.state());
    std::set<std::uint32_t> states;
    platform::Random c;
    for (int i = 0; i < 50; ++i) {
        c.seedFromClock();
        states.insert(c.state());
    }
    EXPECT_EQ(states.size(), 50u);
}

TEST(RandomDeathTest, ASeedOutsideSixteenBitsEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(platform::random().restart(32768), ::testing::ExitedWithCode(1), "32768");
    EXPECT_EXIT(platform::random().restart(-32769), ::testing::ExitedWithCode(1), "-32769");
}

// Writes what the program-end path shows through the dialogs service, so the parent process of
// a death test can see it.
class EchoingDialogs : public platform::Dialogs {
public:
    platform::MsgResult message(const platform::MessageRequest &request) override
    {
        std::fprintf(stderr, "[box title=%s] %s\n",
                     request.title ? request.title->c_str() : "(program)", request.text.c_str());
        return platform::MsgResult::Ok;
    }
    std::optional<std::string> input(const platform::InputRequest &) override
    {
        return std::nullopt;
    }
};

TEST(EndProgramDeathTest, ShowsTheMessageWritesItAndExitsWithTheStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endWith = [](const std::string &message, int status) {
        platform::setDialogs(std::make_unique<EchoingDialogs>());
        std::fputs("ending\n", stderr);
        platform::endProgram(message, status);
    };
    EXPECT_EXIT(endWith("Parameters for Rand() are not integers", 1),
                ::testing::ExitedWithCode(1),
                "Parameters for Rand\\(\\) are not integers\n"
                "\\[box title=\\(program\\)\\] Parameters for Rand\\(\\) are not integers");
    EXPECT_EXIT(endWith("Incorrect Record Length.", 3), ::testing::ExitedWithCode(3),
                "Incorrect Record Length");
    // A normal exit: status 0, nothing shown or written.
    EXPECT_EXIT(endWith("", 0), ::testing::ExitedWithCode(0), "ending\n$");
}

class SeriesMenu : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string path(const QString &name) const { return m_dir.filePath(name).toStdString(); }

    // A script that adds `says` to the file "marker" of the folder it is started in (its own).
    std::string writeScript(const QString &name, mode_t mode, const char *says = "started")
    {
        const QString file = m_dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\necho ") + says + " >> marker\n");
        f.close();
        ::chmod(QFile::encodeName(file).constData(), mode);
        return file.toStdString();
    }

    std::vector<std::string> markerLines() const
    {
        QFile f(m_dir.filePath(QStringLiteral("marker")));
        std::vector<std::string> lines;
        if (!f.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty())
                lines.push_back(line.toStdString());
        return lines;
    }

    // Once every start is made: whether the marker is there when all started programs ended.
    bool markerLeft()
    {
        EXPECT_TRUE(m_started.waitForAllToEnd());
        return QFile::exists(m_dir.filePath(QStringLiteral("marker")));
    }

    // Every program the test starts, so that it can wait for their end instead of a while.
    testsupport::StartedPrograms m_started;
    QTemporaryDir m_dir;
};

TEST_F(SeriesMenu, RefusesWhatIsNotASafeExecutableFile)
{
    EXPECT_FALSE(platform::startSeriesMenu(path(QStringLiteral("QuillonaMenu"))));
    EXPECT_FALSE(platform::startSeriesMenu(""));

    ASSERT_TRUE(QDir(QString::fromStdString(path({}))).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(platform::startSeriesMenu(path(QStringLiteral("folder"))));

    EXPECT_FALSE(platform::startSeriesMenu(writeScript(QStringLiteral("groupw"), 0775)));
    EXPECT_FALSE(platform::startSeriesMenu(writeScript(QStringLiteral("otherw"), 0757)));
    EXPECT_FALSE(platform::startSeriesMenu(writeScript(QStringLiteral("noexec"), 0644)));
    // A program started all the same would have left its mark by its end.
    EXPECT_FALSE(markerLeft()) << "a refused program was started";
}

TEST_F(SeriesMenu, StartsAGoodProgramDirectlyWithoutAShell)
{
    // With a shell, the name would run a second command and create "injected".
    const std::string script = writeScript(QStringLiteral("Menu; touch injected"), 0755);
    EXPECT_TRUE(platform::startSeriesMenu(script));
    EXPECT_TRUE(markerLeft());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("injected"))));
}

TEST_F(SeriesMenu, StartsTheFileItCheckedWhileAnotherUserSwapsFilesUnderItsName)
{
    // Another user keeps putting a file of their own (writable by others, so never to be
    // started) and a good one under the name, each in one rename, as fast as they can.
    const std::string good = writeScript(QStringLiteral("good"), 0755, "good");
    const std::string bad = writeScript(QStringLiteral("bad"), 0777, "bad");
    const std::string menu = path(QStringLiteral("QuillonaMenu"));
    const std::string spare = path(QStringLiteral("swap"));
    ASSERT_EQ(::link(good.c_str(), menu.c_str()), 0);
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        for (;;) {
            for (const std::string *from : {&bad, &good}) {
                ::unlink(spare.c_str());
                if (::link(from->c_str(), spare.c_str()) == 0)
                    ::rename(spare.c_str(), menu.c_str());
            }
        }
    }

    // Under load the swapper may sleep for a while with its own file under the name: every
    // start is then refused, rightly. Go on until some starts have been made.
    int started = 0;
    for (int i = 0; (i < 200 || started < 10) && !testsupport::childHasEnded(swapper); ++i)
        started += platform::startSeriesMenu(menu) ? 1 : 0;
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);

    EXPECT_GT(started, 0);
    EXPECT_TRUE(m_started.waitForAllToEnd());
    const std::vector<std::string> lines = markerLines();
    EXPECT_EQ(lines.size(), std::size_t(started));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "bad"), 0)
        << "a file that failed the check was started";
}

TEST(ClockService, DatesAndTimesComeFromTheInstalledClock)
{
    testsupport::FakeClock fake;
    fake.install();
    fake.setToday(QDate(2026, 12, 14));
    fake.setTime(23, 59, 59.5);
    EXPECT_EQ(platform::dateMMDDYY(), "121426");
    EXPECT_EQ(platform::year(), 2026);
    EXPECT_DOUBLE_EQ(platform::timer(), 86399.5);
    fake.setToday(QDate(2001, 3, 7));
    EXPECT_EQ(platform::dateMMDDYY(), "030701");
    testsupport::installDefaults();

    // The system clock: seconds since midnight with fractions.
    const double t = platform::timer();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    EXPECT_EQ(platform::dateMMDDYY().size(), 6u);
    EXPECT_GT(platform::clock().counterFrequency(), 0);
    const auto c1 = platform::clock().counter();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(platform::clock().counter(), c1);
}

} // namespace

namespace {

TEST(WaitCursor, ShowsTheHourglassUntilTurnedOffWhateverTheNumberOfCalls)
{
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::setWaitCursor(true);
    platform::setWaitCursor(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform::setWaitCursor(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::setWaitCursor(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
