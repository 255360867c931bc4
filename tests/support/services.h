#pragma once

// Test doubles for the runtime services: scripted message and input boxes, a fake clock, the
// delay scale and a scripted student that acts inside every wait. testsupport::AppTest installs
// them all for one test and puts the defaults back afterwards.
//
//   class MyTest : public testsupport::AppTest {};
//   TEST_F(MyTest, AsksBeforeEndingTheTest) {
//       dialogs.answerMessage(platform::MsgResult::No, "end the test");
//       student.when([&] { return form.visible(); }, [&] { QTest::mouseClick(...); }, "click Exit");
//       ...
//       EXPECT_EQ(dialogs.requests().size(), 1u);
//   }

#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// Every global of the program at its start value.
void resetAllState();

// ---- scripted message and input boxes ------------------------------------------------------

struct DialogRequest {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    std::string text; // the message, or the input box's prompt
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
    platform::MsgIcon icon = platform::MsgIcon::None;
    std::optional<std::string> title;
    std::string defaultText; // input boxes
    std::optional<int> leftTwips, topTwips; // input boxes
};

// Answers message and input boxes from a queue and records every request. A box the test did
// not script (an empty queue, or a message where an input box was scripted and the other way
// round, or a text without the expected part) fails the test, naming the text, and is answered
// with its default: the first button (Cancel for Retry/Cancel, so no retry loop can run on)
// or the input box's default text.
class ScriptedDialogs {
public:
    using MessageAnswer = std::function<platform::MsgResult(const platform::MessageRequest &)>;
    using InputAnswer =
        std::function<std::optional<std::string>(const platform::InputRequest &)>;

    // `expectedText`, when not empty, must occur in the box's text.
    void answerMessage(platform::MsgResult result, std::string expectedText = {});
    void answerMessageWith(MessageAnswer answer, std::string expectedText = {});
    // nullopt: the student cancels.
    void answerInput(std::optional<std::string> text, std::string expectedPrompt = {});
    void answerInputWith(InputAnswer answer, std::string expectedPrompt = {});

    const std::vector<DialogRequest> &requests() const { return m_requests; }
    std::vector<std::string> texts() const; // texts of all requests in order
    std::string lastText() const;           // "" when none
    std::size_t pendingAnswers() const { return m_answers.size(); }
    void clear(); // forgets the answers and the record

    // Installs this object as the program's dialogs service (the object must outlive that).
    void install();

    platform::MsgResult message(const platform::MessageRequest &request);
    std::optional<std::string> input(const platform::InputRequest &request);

private:
    struct Answer {
        DialogRequest::Kind kind;
        MessageAnswer message;
        InputAnswer input;
        std::string expected;
    };
    std::deque<Answer> m_answers;
    std::vector<DialogRequest> m_requests;
};

// ---- fake clock ----------------------------------------------------------------------------

// A clock that stands still unless told: the time of day and the date are set by the test;
// pause() moves both forward by the pause's nominal length (before the delay scale), so loops
// that measure their pauses, like a 45-second retry, end in tests at once. The high-resolution
// counter also moves a little on every read, so a loop that polls it always ends.
class FakeClock : public platform::Clock {
public:
    static constexpr std::int64_t kFrequency = 1'000'000; // counts per second

    void setSecondsSinceMidnight(double seconds);
    void setTime(int hours, int minutes, double seconds);
    void setToday(const QDate &date);
    // Moves time of day (over midnight into the next day), date and counter forward.
    void advance(double seconds);
    void setCounterStepPerRead(std::int64_t counts) { m_counterStep = counts; }
    double pausedSeconds() const { return m_pausedSeconds; } // total of all pauses

    double secondsSinceMidnight() override { return m_seconds; }
    QDate today() override { return m_today; }
    std::int64_t counter() override;
    std::int64_t counterFrequency() override { return kFrequency; }
    void notifyPause(double seconds) override;

    // Installs this object as the program's clock (the object must outlive that).
    void install();

private:
    double m_seconds = 10 * 3600.0; // 10:00:00
    QDate m_today = QDate(2024, 1, 15);
    std::int64_t m_counter = 0;
    std::int64_t m_counterStep = kFrequency / 1000; // 1 ms per read
    double m_pausedSeconds = 0.0;
};

// ---- scripted student ----------------------------------------------------------------------

// Runs queued actions inside the program's waits. Each action returns true when it acted (a
// click, a key); until then it stays at the head of the queue and is offered the next wait. So
// a test says "when the answer boxes are visible, click box 2". An action that opens a modal
// window can be followed by actions that run inside that window's own wait.
//
// Safety limit, in the program's own steps and never in real time (a machine under load makes a
// working program slow, not hung): when the student has not acted for `waitLimit` waits (the
// program slept until an event came) or for `pumpLimit` pumps (it delivered events without
// waiting, as a loop that only pumps does), the test fails with the pending action's description
// and the process ends, rather than hanging. The counts do not depend on the machine's load: a
// program that is only slow is never ended. A loop that only pumps reaches the pump limit in
// about a second; one that sleeps in timed pauses (delay scale 1) pumps at most about a thousand
// times a second, so even it ends within minutes, before ctest's limit for one test.
class ScriptedStudent {
public:
    using Action = std::function<bool()>;

    void add(Action action, std::string what = {});
    void when(std::function<bool()> ready, std::function<void()> act, std::string what = {});
    void now(std::function<void()> act, std::string what = {}); // at the next wait

    bool finished() const { return m_actions.empty(); }
    std::size_t pendingActions() const { return m_actions.size(); }
    std::vector<std::string> pendingDescriptions() const;
    int actionsDone() const { return m_done; }
    void clear();

    void setWaitLimit(std::uint64_t waits) { m_waitLimit = waits; }
    void setPumpLimit(std::uint64_t pumps) { m_pumpLimit = pumps; }

    void install();   // becomes the wait hook
    void uninstall(); // no wait hook

    // The hook itself (public so a test can give the student a turn by hand).
    void onWait();

private:
    struct Entry {
        Action action;
        std::string what;
    };
    void startCounting(); // the program's steps without an action are counted from now
    void giveUp();

    std::deque<Entry> m_actions;
    int m_done = 0;
    std::uint64_t m_waitLimit = 5000;
    // Some nine times the longest stretch without an action of any test today (a retry loop
    // that pauses 22,500 times).
    std::uint64_t m_pumpLimit = 200'000;
    std::uint64_t m_waitsAtLastAction = 0;
    // The wait count at the student's last turn: unchanged at this turn, the program pumped.
    std::uint64_t m_waitsAtLastTurn = 0;
    std::uint64_t m_pumpsSinceAction = 0;
};

// ---- defaults and the fixture --------------------------------------------------------------

// What every test starts from: delay scale 0, no wait hook, the system clock, and scripted
// dialogs without answers (so any box fails the test instead of waiting for a real click).
void installDefaults();
ScriptedDialogs &defaultDialogs();

// Installs scripted dialogs, the fake clock, the scripted student and delay scale 0 for one
// test and restarts the random generator's state; TearDown checks that every scripted answer
// and action was used and restores the defaults.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedDialogs dialogs;
    FakeClock clock;
    ScriptedStudent student;
};

} // namespace testsupport
