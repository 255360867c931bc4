/*
 * Implements the test doubles: scripted dialogs that answer from a queue and record each request,
 * a fake clock, a scripted student driven from the wait hook, and the defaults and fixture. The
 * runtime is given owning forwarders that call into objects the tests own, so those objects must
 * outlive their installation. AppTest::SetUp installs its dialogs, clock and student and restarts
 * the random generator; TearDown checks that every scripted answer and action was used, then
 * installDefaults installs the default dialogs, clears the wait hook and clock, and installs the
 * recording printer when no printer is installed.
 */
#include "tests/support/services.h"
#include "tests/support/recording_printer.h"

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "shell/state.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace testsupport {

void resetAllState()
{
    resetFlowState();
    resetTextState();
    resetGraphicsState();
    resetPanelsState();
    resetRecordsState();
    resetShellState();
}

namespace {

// The runtime owns the services it is given; these hand the calls on to objects the tests own.
class DialogsForwarder : public platform::Dialogs {
public:
    explicit DialogsForwarder(ScriptedDialogs &target) : m_target(target) {}
    platform::MsgResult message(const platform::MessageRequest &request) override
    {
        return m_target.message(request);
    }
    std::optional<std::string> input(const platform::InputRequest &request) override
    {
        return m_target.input(request);
    }

private:
    ScriptedDialogs &m_target;
};

class ClockForwarder : public platform::Clock {
public:
    explicit ClockForwarder(FakeClock &target) : m_target(target) {}
    double secondsSinceMidnight() override { return m_target.secondsSinceMidnight(); }
    QDate today() override { return m_target.today(); }
    std::int64_t counter() override { return m_target.counter(); }
    std::int64_t counterFrequency() override { return m_target.counterFrequency(); }
    void notifyPause(double seconds) override { m_target.notifyPause(seconds); }

private:
    FakeClock &m_target;
};

// Used only to name the box's buttons in the failure message.
const char *buttonsName(platform::MsgButtons b)
{
    switch (b) {
    case platform::MsgButtons::Ok: return "OK";
    case platform::MsgButtons::OkCancel: return "OK/Cancel";
    case platform::MsgButtons::YesNo: return "Yes/No";
    case platform::MsgButtons::YesNoCancel: return "Yes/No/Cancel";
    case platform::MsgButtons::RetryCancel: return "Retry/Cancel";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

// The answer to a box nobody scripted: its first button, except that Retry/Cancel is
// cancelled so that a retry loop cannot run on.
platform::MsgResult unscriptedAnswer(platform::MsgButtons b)
{
    switch (b) {
    case platform::MsgButtons::Ok:
    case platform::MsgButtons::OkCancel: return platform::MsgResult::Ok;
    case platform::MsgButtons::YesNo:
    case platform::MsgButtons::YesNoCancel: return platform::MsgResult::Yes;
    case platform::MsgButtons::RetryCancel: return platform::MsgResult::Cancel;
    }
    return platform::MsgResult::Ok;
}

} // namespace

// ---- ScriptedDialogs -------------------------------------------------------------------------

void ScriptedDialogs::answerMessage(platform::MsgResult result, std::string expectedText)
{
    // The fixed result is captured by value so fixed and computed answers share one queue.
    answerMessageWith([result](const platform::MessageRequest &) { return result; },
                      std::move(expectedText));
}

void ScriptedDialogs::answerMessageWith(MessageAnswer answer, std::string expectedText)
{
    // A message entry carries an empty input function; the kind decides which of the two is
    // called.
    m_answers.push_back(
        Answer{DialogRequest::Kind::Message, std::move(answer), {}, std::move(expectedText)});
}

void ScriptedDialogs::answerInput(std::optional<std::string> text, std::string expectedPrompt)
{
    answerInputWith([text](const platform::InputRequest &) { return text; },
                    std::move(expectedPrompt));
}

void ScriptedDialogs::answerInputWith(InputAnswer answer, std::string expectedPrompt)
{
    m_answers.push_back(
        Answer{DialogRequest::Kind::Input, {}, std::move(answer), std::move(expectedPrompt)});
}

std::vector<std::string> ScriptedDialogs::texts() const
{
    std::vector<std::string> out;
    out.reserve(m_requests.size());
    for (const DialogRequest &r : m_requests)
        out.push_back(r.text);
    return out;
}

std::string ScriptedDialogs::lastText() const
{
    return m_requests.empty() ? std::string() : m_requests.back().text;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_requests.clear();
}

void ScriptedDialogs::install()
{
    // The runtime owns the forwarder, not this object, which is why this object must outlive the
    // installation.
    platform::setDialogs(std::make_unique<DialogsForwarder>(*this));
}

platform::MsgResult ScriptedDialogs::message(const platform::MessageRequest &request)
{
    DialogRequest record;
    record.kind = DialogRequest::Kind::Message;
    record.text = request.text;
    record.buttons = request.buttons;
    record.icon = request.icon;
    record.title = request.title;
    // Recorded before the queue is checked, so unexpected boxes also appear in requests() and
    // texts().
    m_requests.push_back(record);

    // Only the head of the queue is considered; a message box met while an input box is scripted
    // fails and leaves that input answer for the next input box.
    if (m_answers.empty() || m_answers.front().kind != DialogRequest::Kind::Message) {
        ADD_FAILURE() << "Unexpected message box (" << buttonsName(request.buttons)
                      << "): \"" << request.text << "\""
                      << (m_answers.empty() ? "" : " while an input box was scripted");
        return unscriptedAnswer(request.buttons);
    }
    // Popped before the text check, so a box without the expected text still uses up the answer
    // and returns its result.
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (!answer.expected.empty() && request.text.find(answer.expected) == std::string::npos)
        ADD_FAILURE() << "Message box \"" << request.text << "\" does not contain \""
                      << answer.expected << "\"";
    return answer.message(request);
}

std::optional<std::string> ScriptedDialogs::input(const platform::InputRequest &request)
{
    DialogRequest record;
    record.kind = DialogRequest::Kind::Input;
    record.text = request.prompt;
    record.title = request.title;
    record.defaultText = request.defaultText;
    record.leftTwips = request.leftTwips;
    record.topTwips = request.topTwips;
    m_requests.push_back(record);

    if (m_answers.empty() || m_answers.front().kind != DialogRequest::Kind::Input) {
        ADD_FAILURE() << "Unexpected input box: \"" << request.prompt << "\""
                      << (m_answers.empty() ? "" : " while a message box was scripted");
        // An unscripted input box returns its default text rather than nullopt, as if accepted.
        return request.defaultText;
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (!answer.expected.empty() && request.prompt.find(answer.expected) == std::string::npos)
        ADD_FAILURE() << "Input box \"" << request.prompt << "\" does not contain \""
                      << answer.expected << "\"";
    return answer.input(request);
}

// ---- FakeClock -------------------------------------------------------------------------------

void FakeClock::setSecondsSinceMidnight(double seconds)
{
    m_seconds = seconds;
}

void FakeClock::setTime(int hours, int minutes, double seconds)
{
    // setTime(14, 30, 15) gives 50400 + 1800 + 15 = 52215 seconds; no wrap is applied here.
    m_seconds = hours * 3600.0 + minutes * 60.0 + seconds;
}

void FakeClock::setToday(const QDate &date)
{
    m_today = date;
}

void FakeClock::advance(double seconds)
{
    // Zero or negative steps are ignored, so time never runs backwards.
    if (seconds <= 0.0)
        return;
    m_seconds += seconds;
    // The loop covers several days: advance(172810) from 10:00 reaches 208810, loses 86400 twice
    // to 36010 and moves the date on two days.
    while (m_seconds >= 86400.0) {
        m_seconds -= 86400.0;
        m_today = m_today.addDays(1);
    }
    // Truncated to whole counts: 45 seconds adds 45,000,000.
    m_counter += static_cast<std::int64_t>(seconds * static_cast<double>(kFrequency));
}

std::int64_t FakeClock::counter()
{
    // The value before the step is returned; with the default step of 1000, reads give 0, 1000,
    // 2000, and a step of 0 makes the counter stand still.
    const std::int64_t now = m_counter;
    m_counter += m_counterStep;
    return now;
}

void FakeClock::notifyPause(double seconds)
{
    // Only positive pauses add to the total, matching advance, which ignores the rest.
    if (seconds > 0.0)
        m_pausedSeconds += seconds;
    advance(seconds);
}

void FakeClock::install()
{
    platform::setClock(std::make_unique<ClockForwarder>(*this));
}

// ---- ScriptedStudent -------------------------------------------------------------------------

void ScriptedStudent::add(Action action, std::string what)
{
    // The default number counts done and queued actions: with 3 done and 2 queued, the next is
    // "action 6".
    if (what.empty())
        what = "action " + std::to_string(m_done + static_cast<int>(m_actions.size()) + 1);
    m_actions.push_back(Entry{std::move(action), std::move(what)});
}

void ScriptedStudent::when(std::function<bool()> ready, std::function<void()> act,
                           std::string what)
{
    add(
        [ready = std::move(ready), act = std::move(act)] {
            // ready is checked at every wait, and act runs only on the first wait where it returns
            // true.
            if (!ready())
                return false;
            act();
            return true;
        },
        std::move(what));
}

void ScriptedStudent::now(std::function<void()> act, std::string what)
{
    add(
        [act = std::move(act)] {
            act();
            return true;
        },
        std::move(what));
}

std::vector<std::string> ScriptedStudent::pendingDescriptions() const
{
    std::vector<std::string> out;
    for (const Entry &e : m_actions)
        out.push_back(e.what);
    return out;
}

void ScriptedStudent::clear()
{
    m_actions.clear();
    m_done = 0;
}

void ScriptedStudent::install()
{
    startCounting();
    // Counting starts before the hook is set, so the limits are measured from installation.
    platform::setWaitHook([this] { onWait(); });
}

void ScriptedStudent::startCounting()
{
    m_waitsAtLastAction = m_waitsAtLastTurn = platform::waitCount();
    m_pumpsSinceAction = 0;
}

void ScriptedStudent::uninstall()
{
    platform::setWaitHook(nullptr);
}

void ScriptedStudent::onWait()
{
    if (!m_actions.empty()) {
        // Taken off the queue while it runs: a modal window it opens waits inside the action,
        // and those waits belong to the actions after it.
        Entry entry = std::move(m_actions.front());
        m_actions.pop_front();
        // The action may itself wait and so reenter onWait, which then offers the actions behind
        // it.
        const bool acted = entry.action();
        if (acted) {
            ++m_done;
            // Acting resets both the wait and the pump counts, so the limits measure only
            // stretches without an action.
            startCounting();
            return;
        }
        // push_front puts it back at the head even if actions were added while it ran.
        m_actions.push_front(std::move(entry));
    }
    // Every wait gives the student a turn, so a turn without a new wait came from a pump.
    const std::uint64_t waits = platform::waitCount();
    // With 40 waits at the last turn and still 40 now, this turn came from a pump.
    if (waits == m_waitsAtLastTurn)
        ++m_pumpsSinceAction;
    m_waitsAtLastTurn = waits;
    // Unsigned counts; the wait count never drops below the baseline, so the difference does not
    // wrap.
    if (waits - m_waitsAtLastAction > m_waitLimit || m_pumpsSinceAction > m_pumpLimit)
        giveUp();
}

void ScriptedStudent::giveUp()
{
    std::string pending = m_actions.empty() ? std::string("nothing left to do")
                                            : "waiting to \"" + m_actions.front().what + "\"";
    ADD_FAILURE() << "Scripted student gave up after "
                  << (platform::waitCount() - m_waitsAtLastAction) << " waits and "
                  << m_pumpsSinceAction << " pumps without acting (" << pending
                  << "): the program is waiting for something the test never does";
    std::fprintf(stderr, "Scripted student gave up (%s); ending the test program.\n",
                 pending.c_str());
    // std::_Exit does not flush streams, so everything written so far is flushed first.
    std::fflush(nullptr);
    // The wait may be nested inside Qt's event dispatch, where no exception may pass, so the
    // test program ends here with a failure instead of hanging.
    std::_Exit(1);
}

// ---- defaults and the fixture ----------------------------------------------------------------

ScriptedDialogs &defaultDialogs()
{
    // Static so it lives as long as the program and the forwarder's reference to it stays valid.
    static ScriptedDialogs d;
    return d;
}

void installDefaults()
{
    // No test prints on a real printer or writes a PDF unless it installs the Qt printer itself.
    static RecordingPrinter defaultPrinter(false);
    if (!platform::installedPrinter())
        platform::setPrinter(&defaultPrinter);
    platform::setDelayScale(0.0);
    platform::setWaitHook(nullptr);
    platform::setClock(nullptr);
    // Cleared before installing, so answers and records left by one test do not carry into the
    // next.
    defaultDialogs().clear();
    defaultDialogs().install();
}

void AppTest::SetUp()
{
    platform::setDelayScale(0.0);
    dialogs.install();
    clock.install();
    student.install();
    // The state of a default-constructed generator, so each test draws the same numbers whatever
    // ran before it.
    platform::random().setState(platform::Random{}.state());
}

void AppTest::TearDown()
{
    EXPECT_EQ(dialogs.pendingAnswers(), 0u) << "scripted message or input box answers not used";
    // Lists every pending description, comma-separated, in a single failure.
    if (!student.finished()) {
        std::string left;
        for (const std::string &what : student.pendingDescriptions())
            left += (left.empty() ? "" : ", ") + what;
        ADD_FAILURE() << "scripted student actions not done: " << left;
    }
    // Needed after the checks: the installed forwarders and wait hook refer to this fixture's
    // members, which are destroyed with the fixture.
    installDefaults();
}

} // namespace testsupport
