// The test harness's service doubles behave as the tests of the whole program rely on.

#include "platform/runtime.h"
#include "tests/support/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

class Harness : public testsupport::AppTest {};

TEST_F(Harness, ScriptedDialogsAnswerInOrderAndRecordEveryRequest)
{
    dialogs.answerMessage(MsgResult::Yes, "end the test");
    dialogs.answerInput(std::string("4"));
    dialogs.answerInput(std::nullopt);
    dialogs.answerMessage(MsgResult::Retry);

    EXPECT_EQ(platform::msgBox("Do you want to end the test?", MsgButtons::YesNo,
                               MsgIcon::Question, std::string("Test")),
              MsgResult::Yes);
    EXPECT_EQ(platform::inputBox("Problems per lesson?", std::nullopt, "2"), "4");
    EXPECT_EQ(platform::inputBox("Seed?"), "");
    EXPECT_EQ(platform::msgBox("Printer not ready", MsgButtons::RetryCancel), MsgResult::Retry);
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);

    const auto &r = dialogs.requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, testsupport::DialogRequest::Kind::Message);
    EXPECT_EQ(r[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(r[0].icon, MsgIcon::Question);
    EXPECT_EQ(r[0].title, std::optional<std::string>("Test"));
    EXPECT_EQ(r[1].kind, testsupport::DialogRequest::Kind::Input);
    EXPECT_EQ(r[1].text, "Problems per lesson?");
    EXPECT_EQ(r[1].defaultText, "2");
    EXPECT_EQ(r[1].title, std::nullopt);
    EXPECT_EQ(dialogs.lastText(), "Printer not ready");
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Do you want to end the test?", "Problems per lesson?",
                                        "Seed?", "Printer not ready"}));
}

TEST_F(Harness, AnUnscriptedOrMismatchedDialogFailsTheTestAndGetsTheDefault)
{
    MsgResult result = MsgResult::No;
    EXPECT_NONFATAL_FAILURE(result = platform::msgBox("Surprise", MsgButtons::YesNo),
                            "Unexpected message box (Yes/No): \"Surprise\"");
    EXPECT_EQ(result, MsgResult::Yes);
    // Retry/Cancel is cancelled, so a retry loop under test cannot run on.
    EXPECT_NONFATAL_FAILURE(result = platform::msgBox("Device timeout", MsgButtons::RetryCancel),
                            "Device timeout");
    EXPECT_EQ(result, MsgResult::Cancel);

    std::string typed;
    EXPECT_NONFATAL_FAILURE(typed = platform::inputBox("Name?", std::nullopt, "Ann"),
                            "Unexpected input box: \"Name?\"");
    EXPECT_EQ(typed, "Ann");

    dialogs.answerMessage(MsgResult::Ok, "Record Length");
    EXPECT_NONFATAL_FAILURE(platform::msgBox("Something else"),
                            "does not contain \"Record Length\"");

    dialogs.answerInput(std::string("x"));
    EXPECT_NONFATAL_FAILURE(platform::msgBox("A box"), "while an input box was scripted");
    dialogs.clear();
}

TEST_F(Harness, FakeClockMovesOnlyWhenTold)
{
    clock.setTime(23, 59, 58.0);
    clock.setToday(QDate(2026, 12, 31));
    EXPECT_DOUBLE_EQ(platform::timer(), 86398.0);
    EXPECT_DOUBLE_EQ(platform::timer(), 86398.0);

    // A pause moves the clock by its nominal time although the delay scale is 0, and over
    // midnight into the next day.
    platform::pause(3.5);
    EXPECT_DOUBLE_EQ(platform::timer(), 1.5);
    EXPECT_EQ(platform::dateMMDDYY(), "010127");
    EXPECT_EQ(platform::year(), 2027);
    EXPECT_DOUBLE_EQ(clock.pausedSeconds(), 3.5);
}

TEST_F(Harness, LoopsThatMeasureTimeEnd)
{
    // A retry loop that gives up after 45 seconds of the seconds clock, pausing between tries.
    const double start = platform::timer();
    int tries = 0;
    while (platform::timer() - start < 45.0) {
        ++tries;
        platform::pause(0.002);
    }
    EXPECT_NEAR(tries, 22500, 1);

    // A loop that polls the high-resolution counter.
    platform::Clock &c = platform::clock();
    const auto begin = c.counter();
    int polls = 0;
    while (static_cast<double>(c.counter() - begin) / static_cast<double>(c.counterFrequency()) <
           0.005) {
        ++polls;
        platform::doEvents();
    }
    EXPECT_GT(polls, 0);
    EXPECT_LT(polls, 10);
}

TEST_F(Harness, StudentActsWhenReadyInsideTheWaits)
{
    int shownAfterWaits = 3;
    bool screenShown = false;
    bool clicked = false;
    // Something the program does over several waits, then a click the student makes.
    student.add([&] {
        if (--shownAfterWaits == 0)
            screenShown = true;
        return screenShown;
    }, "wait for the screen");
    student.when([&] { return screenShown; }, [&] { clicked = true; }, "click Continue");
    platform::waitUntil([&] { return clicked; });
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(student.actionsDone(), 2);
}

TEST_F(Harness, StudentActsInsideAModalLoopOpenedByItsOwnAction)
{
    platform::setDialogs(nullptr); // the real message box, with its own modal loop
    MsgResult answer = MsgResult::Ok;
    bool done = false;
    student.now([&] {
        answer = platform::msgBox("Do you want to end the test?", MsgButtons::YesNo);
        done = true;
    }, "click Exit");
    student.when(
        [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(w) != nullptr && w->isVisible())
                    return true;
            return false;
        },
        [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box != nullptr && box->isVisible())
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        },
        "answer No");
    platform::waitUntil([&] { return done; });
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_TRUE(student.finished());
}

TEST(HarnessDeathTest, AStudentWithNothingToDoEndsTheTestInsteadOfHanging)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::ScriptedStudent student;
            student.setWaitLimit(50);
            student.when([] { return false; }, [] {}, "click the answer box that never shows");
            student.install();
            platform::waitUntil([] { return false; });
        },
        ::testing::ExitedWithCode(1),
        "Scripted student gave up \\(waiting to \"click the answer box that never shows\"\\)");
}

TEST(HarnessDeathTest, AStudentCountsTheProgramsStepsNotTheTimeTheyTake)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The test's own work before the program waits, however slow, is not the program waiting:
    // the student acts on the third turn the program gives it.
    EXPECT_EXIT(
        {
            testsupport::ScriptedStudent student;
            int turns = 0;
            student.when([&turns] { return ++turns == 3; }, [] {}, "answer on the third turn");
            student.install();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            while (!student.finished())
                platform::pause(0.0);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // A program that only pumps events (no wait counted) is ended once it has pumped the limit.
    EXPECT_EXIT(
        {
            testsupport::ScriptedStudent student;
            student.setPumpLimit(50);
            student.when([] { return false; }, [] {}, "close the box that never shows");
            student.install();
            for (;;)
                platform::pause(0.0);
        },
        ::testing::ExitedWithCode(1),
        "Scripted student gave up \\(waiting to \"close the box that never shows\"\\)");
    // A program that is only slow is never ended, however long its work between pumps takes: here
    // 32 seconds in all, as a starved machine can make it, before the screen the student waits
    // for comes.
    EXPECT_EXIT(
        {
            testsupport::ScriptedStudent student;
            bool shown = false;
            student.when([&shown] { return shown; }, [] {}, "answer once the screen shows");
            student.install();
            platform::pause(0.0);
            for (int step = 0; step < 4; ++step) {
                std::this_thread::sleep_for(std::chrono::seconds(8)); // a step of its work
                platform::pause(0.0);
            }
            shown = true;
            while (!student.finished())
                platform::pause(0.0);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
