#pragma once

// Runtime services of the platform: event pump and waits, clock, high-resolution counter,
// random generator, message and input boxes, wait cursor, beep, program end and the start of
// the series menu program. Each service that tests must control is an interface with a
// replaceable implementation.

#include <QDate>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// ---- event pump and waits -------------------------------------------------------------------

// Delivers the pending window events (DoEvents), then calls the wait hook.
void doEvents();
// Delivers pending events and then sleeps until the next event arrives: a wait never spins.
// Calls the wait hook each time, so a scripted student can act.
void waitForEvents();
// Runs waitForEvents until done() is true (checked before every wait).
void waitUntil(const std::function<bool()> &done);
// How many times waitForEvents has run, so a test harness can tell a wait from an event pump.
std::uint64_t waitCount();

// The hook every wait and every modal loop calls; tests install a scripted student here.
using WaitHook = std::function<void()>;
void setWaitHook(WaitHook hook);
void callWaitHook();

// A timed pause of at least `seconds` (times the delay scale), sleeping in short slices while
// delivering events. With a delay scale of 0 it still delivers events once.
void pause(double seconds);
void setDelayScale(double scale); // 1 in the program, 0 in tests
double delayScale();

// ---- clock ----------------------------------------------------------------------------------

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0; // with fractions (Timer)
    virtual QDate today() = 0;
    virtual std::int64_t counter() = 0;          // high-resolution counter
    virtual std::int64_t counterFrequency() = 0; // counts per second
    // Told by pause() how long the program meant to wait (before the delay scale), so a fake
    // clock can move on and loops that measure their pauses still end.
    virtual void notifyPause(double /*seconds*/) {}
};
Clock &clock();
void setClock(std::unique_ptr<Clock> c); // nullptr puts the system clock back

double timer();           // clock().secondsSinceMidnight()
// Seconds on the high-resolution counter, which only moves forward: for waits, debouncing and
// durations, which midnight or a clock set back must not break. Only differences mean anything.
double monotonicSeconds();
std::string dateMMDDYY(); // "121426"
int year();

// ---- random generator -----------------------------------------------------------------------

// Our own generator, identical on every build: draws in [0, 1) at single precision.
class Random {
public:
    float next();                 // Rnd
    void seedFromClock();         // Randomize (sub-second resolution)
    void restart(int seed);       // fixed state, then seeded by a 16-bit seed: what follows depends on seed alone
    std::uint32_t state() const;  // for tests
    void setState(std::uint32_t s);

private:
    std::uint32_t m_state = 0x50000u;
};
Random &random();

// ---- message box and input box --------------------------------------------------------------

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    std::string text;                 // Windows-1252; lines split at CR or CR LF
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::optional<std::string> title; // nullopt: the program's title
};

struct InputRequest {
    std::string prompt;
    std::optional<std::string> title;
    std::string defaultText;
    // Top-left corner on the screen in twips; nullopt: centred by the window system.
    std::optional<int> leftTwips;
    std::optional<int> topTwips;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(const MessageRequest &request) = 0;
    // nullopt when cancelled (the original returns an empty string then)
    virtual std::optional<std::string> input(const InputRequest &request) = 0;
};
Dialogs &dialogs();
void setDialogs(std::unique_ptr<Dialogs> d); // nullptr puts the real dialogs back

void setProgramTitle(const std::string &title);
const std::string &programTitle();

MsgResult msgBox(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, std::optional<std::string> title = std::nullopt);
std::string inputBox(const std::string &prompt, std::optional<std::string> title = std::nullopt,
                     const std::string &defaultText = {});
// An input box placed with its top-left corner at (leftTwips, topTwips) on the screen.
std::string inputBox(const std::string &prompt, std::optional<std::string> title,
                     const std::string &defaultText, int leftTwips, int topTwips);

// ---- other services -------------------------------------------------------------------------

void setWaitCursor(bool on); // the hourglass
void beep();

// Ends the program from any depth: shows the message (if any) through the dialogs service,
// writes it to standard error and exits; status 0 for a normal exit, non-zero for errors.
[[noreturn]] void endProgram(const std::string &message = {}, int status = 1);

// Starts the series menu program when `path` is a regular executable file that only its owner
// (this user or the system) can write; started directly, without a shell, in its own folder.
// The file is opened once, checked and started as opened, so that another file put under the
// name meanwhile is never run. Returns whether it was started.
bool startSeriesMenu(const std::string &path);

} // namespace platform
