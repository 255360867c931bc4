// Runtime services: event pump and waits, clock, random generator, message and input boxes,
// wait cursor, beep, program end and the start of the series menu program.

#include "platform/runtime.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTime>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

// ---- Windows-1252 for the texts handed to Qt dialogs and standard error ----------------------

// Unicode code points of 0x80..0x9F; 0 marks the five codes Windows-1252 leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString decode1252(const std::string &bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c <= 0x9F && kHighControls[c - 0x80] != 0)
            out.append(QChar(kHighControls[c - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

std::string encode1252(const QString &text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHighControls[i] != 0 && kHighControls[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

// Lines of a message break at CR LF or a lone CR (and a lone LF, which Qt shows the same way).
QString dialogText(const std::string &text)
{
    QString s = decode1252(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

// ---- wait hook and delay scale ---------------------------------------------------------------

WaitHook &waitHookSlot()
{
    static WaitHook hook;
    return hook;
}

double g_delayScale = 1.0;
std::uint64_t g_waitCount = 0;

// A wait must never spin, but with a wait hook installed (a scripted student) it may not sleep
// for ever either: the hook has to run again after its action took effect. This object's timer
// bounds one sleep of the event dispatcher.
class WakeTimer : public QObject {
public:
    void arm(int ms) { m_id = startTimer(ms, Qt::PreciseTimer); }
    void disarm()
    {
        if (m_id != 0) {
            killTimer(m_id);
            m_id = 0;
        }
    }

protected:
    void timerEvent(QTimerEvent *) override {}

private:
    int m_id = 0;
};

// Sleeps until the next event arrives (or `maxMs` passes when maxMs >= 0) and delivers it.
void sleepForEvents(int maxMs)
{
    if (QCoreApplication::instance() == nullptr) {
        if (maxMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
        return;
    }
    if (maxMs < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return;
    }
    WakeTimer wake;
    wake.arm(maxMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake.disarm();
}

// Delivers what is pending without sleeping; true when something was delivered.
bool deliverPending()
{
    if (QCoreApplication::instance() == nullptr)
        return false;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return false;
    return dispatcher->processEvents(QEventLoop::AllEvents);
}

// Positions of windows are given in twips, 15 to the pixel on the displays the course needs.
constexpr int kTwipsPerPixel = 15;

// Under a wait hook a wait sleeps at most this long before the hook gets another turn.
constexpr int kHookedWaitMs = 2;
// Longest single sleep of a timed pause.
constexpr int kPauseSliceMs = 10;

// ---- system clock ----------------------------------------------------------------------------

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() override
    {
        const QTime t = QTime::currentTime();
        return t.msecsSinceStartOfDay() / 1000.0;
    }
    QDate today() override { return QDate::currentDate(); }
    std::int64_t counter() override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t counterFrequency() override { return 1'000'000'000; }
};

std::unique_ptr<Clock> &clockSlot()
{
    static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
    return c;
}

// ---- real dialogs ----------------------------------------------------------------------------

QString titleFor(const std::optional<std::string> &title)
{
    return decode1252(title.has_value() ? *title : programTitle());
}

class QtDialogs : public Dialogs {
public:
    MsgResult message(const MessageRequest &request) override
    {
        if (QApplication::instance() == nullptr) {
            std::fprintf(stderr, "%s\n", dialogText(request.text).toLocal8Bit().constData());
            return defaultResult(request.buttons);
        }
        auto box = std::make_unique<QMessageBox>();
        box->setWindowTitle(titleFor(request.title));
        box->setText(dialogText(request.text));
        box->setTextFormat(Qt::PlainText);
        box->setIcon(iconFor(request.icon));
        box->setStandardButtons(buttonsFor(request.buttons));
        box->setDefaultButton(defaultButtonFor(request.buttons));
        box->setWindowModality(Qt::ApplicationModal);

        const int result = runModal(box.get());
        return resultFor(static_cast<QMessageBox::StandardButton>(result), request.buttons);
    }

    std::optional<std::string> input(const InputRequest &request) override
    {
        if (QApplication::instance() == nullptr)
            return std::nullopt;
        auto dlg = std::make_unique<QInputDialog>();
        dlg->setWindowTitle(titleFor(request.title));
        dlg->setLabelText(dialogText(request.prompt));
        dlg->setInputMode(QInputDialog::TextInput);
        dlg->setTextValue(decode1252(request.defaultText));
        dlg->setWindowModality(Qt::ApplicationModal);
        if (request.leftTwips || request.topTwips) {
            dlg->adjustSize();
            dlg->move(request.leftTwips.value_or(0) / kTwipsPerPixel,
                      request.topTwips.value_or(0) / kTwipsPerPixel);
        }

        const int result = runModal(dlg.get());
        if (result != QDialog::Accepted)
            return std::nullopt;
        return encode1252(dlg->textValue());
    }

private:
    // A modal loop of our own, so that the wait hook runs inside it like in every other wait.
    static int runModal(QDialog *dialog)
    {
        bool finished = false;
        int result = -1;
        QObject::connect(dialog, &QDialog::finished, dialog, [&](int r) {
            finished = true;
            result = r;
        });
        dialog->show();
        dialog->activateWindow();
        waitUntil([&] { return finished || !dialog->isVisible(); });
        if (!finished)
            result = dialog->result();
        dialog->hide();
        return result;
    }

    static QMessageBox::Icon iconFor(MsgIcon icon)
    {
        switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButtons buttonsFor(MsgButtons b)
    {
        switch (b) {
        case MsgButtons::Ok: return QMessageBox::Ok;
        case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
        }
        return QMessageBox::Ok;
    }

    // The first button is the default, as in the original message boxes.
    static QMessageBox::StandardButton defaultButtonFor(MsgButtons b)
    {
        switch (b) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel: return QMessageBox::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return QMessageBox::Yes;
        case MsgButtons::RetryCancel: return QMessageBox::Retry;
        }
        return QMessageBox::Ok;
    }

    // Closing the box without a button counts as its cancel button, else as its only answer.
    static MsgResult defaultResult(MsgButtons b)
    {
        switch (b) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::YesNo: return MsgResult::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
        case MsgButtons::RetryCancel: return MsgResult::Cancel;
        }
        return MsgResult::Ok;
    }

    static MsgResult resultFor(QMessageBox::StandardButton button, MsgButtons b)
    {
        switch (button) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Retry: return MsgResult::Retry;
        default: return defaultResult(b);
        }
    }
};

std::unique_ptr<Dialogs> &dialogsSlot()
{
    static std::unique_ptr<Dialogs> d = std::make_unique<QtDialogs>();
    return d;
}

std::string &programTitleSlot()
{
    static std::string title;
    return title;
}

// ---- random generator ------------------------------------------------------------------------

// x := (x * a + c) mod 2^24: a classic 24-bit linear congruential generator.
constexpr std::uint32_t kRandomA = 1140671485u;
constexpr std::uint32_t kRandomC = 12820163u;
constexpr std::uint32_t kRandomMask = 0xFFFFFFu;
// The state every restart begins from, before the seed goes in.
constexpr std::uint32_t kRestartState = 0x50000u;

std::uint32_t mix64(std::uint64_t z)
{
    // splitmix64's finaliser: every input bit reaches every output bit.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z = z ^ (z >> 31);
    return static_cast<std::uint32_t>(z);
}

int g_waitCursorOn = 0;

} // namespace

// ---- event pump and waits --------------------------------------------------------------------

void doEvents()
{
    // Everything that is pending, including what the delivered events post in turn (bounded,
    // so a source that is always ready cannot keep the caller here).
    for (int i = 0; i < 16 && deliverPending(); ++i) {
    }
    callWaitHook();
}

void waitForEvents()
{
    ++g_waitCount;
    // When something was pending, the caller's condition may have changed: it is checked
    // again before any sleep.
    const bool delivered = deliverPending();
    if (waitHookSlot()) {
        callWaitHook();
        if (!delivered && !deliverPending())
            sleepForEvents(kHookedWaitMs);
    } else if (!delivered) {
        sleepForEvents(-1);
    }
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        waitForEvents();
}

std::uint64_t waitCount()
{
    return g_waitCount;
}

void setWaitHook(WaitHook hook)
{
    waitHookSlot() = std::move(hook);
}

void callWaitHook()
{
    // A copy, so that a hook which replaces itself stays alive while it runs.
    if (WaitHook hook = waitHookSlot())
        hook();
}

void pause(double seconds)
{
    const double scaled = seconds * g_delayScale;
    clock().notifyPause(seconds);
    if (!(scaled > 0.0)) {
        doEvents();
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 totalNs = static_cast<qint64>(scaled * 1e9);
    for (;;) {
        doEvents();
        const qint64 leftNs = totalNs - elapsed.nsecsElapsed();
        if (leftNs <= 0)
            break;
        const qint64 leftMs = (leftNs + 999'999) / 1'000'000;
        sleepForEvents(static_cast<int>(std::min<qint64>(leftMs, kPauseSliceMs)));
    }
}

void setDelayScale(double scale)
{
    g_delayScale = scale < 0.0 ? 0.0 : scale;
}

double delayScale()
{
    return g_delayScale;
}

// ---- clock -----------------------------------------------------------------------------------

Clock &clock()
{
    return *clockSlot();
}

void setClock(std::unique_ptr<Clock> c)
{
    clockSlot() = c ? std::move(c) : std::make_unique<SystemClock>();
}

double timer()
{
    return clock().secondsSinceMidnight();
}

double monotonicSeconds()
{
    Clock &c = clock();
    return static_cast<double>(c.counter()) / static_cast<double>(c.counterFrequency());
}

std::string dateMMDDYY()
{
    return clock().today().toString(QStringLiteral("MMddyy")).toStdString();
}

int year()
{
    return clock().today().year();
}

// ---- random generator ------------------------------------------------------------------------

float Random::next()
{
    m_state = (m_state * kRandomA + kRandomC) & kRandomMask;
    return static_cast<float>(m_state) / 16777216.0f;
}

void Random::seedFromClock()
{
    // Whole-second clocks would give two quick seeds the same value; the counter and the
    // fractions of the timer keep them apart. The old state goes in as well, as a seed is
    // stirred into the generator rather than replacing it.
    Clock &c = clock();
    const double t = c.secondsSinceMidnight();
    const std::uint64_t tBits = static_cast<std::uint64_t>(std::llround(t * 1e6));
    const std::uint64_t mixed = tBits ^ (static_cast<std::uint64_t>(c.counter()) * 0x9E3779B97F4A7C15ull)
        ^ (static_cast<std::uint64_t>(m_state) << 40);
    m_state = mix64(mixed) & kRandomMask;
}

void Random::restart(int seed)
{
    if (seed < -32768 || seed > 32767)
        endProgram("Random seed " + std::to_string(seed) + " is outside -32768 to 32767");
    // One fixed state first, so that nothing drawn before can shape what follows; then the
    // seed's 16 bits go into the middle of the state, so each seed gives its own sequence.
    m_state = kRestartState;
    const std::uint32_t bits = static_cast<std::uint32_t>(seed) & 0xFFFFu;
    m_state = (m_state ^ (bits << 8)) & kRandomMask;
}

std::uint32_t Random::state() const
{
    return m_state;
}

void Random::setState(std::uint32_t s)
{
    m_state = s & kRandomMask;
}

Random &random()
{
    static Random r;
    return r;
}

// ---- message box and input box ---------------------------------------------------------------

Dialogs &dialogs()
{
    return *dialogsSlot();
}

void setDialogs(std::unique_ptr<Dialogs> d)
{
    dialogsSlot() = d ? std::move(d) : std::make_unique<QtDialogs>();
}

void setProgramTitle(const std::string &title)
{
    programTitleSlot() = title;
}

const std::string &programTitle()
{
    return programTitleSlot();
}

MsgResult msgBox(const std::string &text, MsgButtons buttons, MsgIcon icon,
                 std::optional<std::string> title)
{
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.title = std::move(title);
    return dialogs().message(request);
}

std::string inputBox(const std::string &prompt, std::optional<std::string> title,
                     const std::string &defaultText)
{
    InputRequest request;
    request.prompt = prompt;
    request.title = std::move(title);
    request.defaultText = defaultText;
    return dialogs().input(request).value_or(std::string());
}

std::string inputBox(const std::string &prompt, std::optional<std::string> title,
                     const std::string &defaultText, int leftTwips, int topTwips)
{
    InputRequest request;
    request.prompt = prompt;
    request.title = std::move(title);
    request.defaultText = defaultText;
    request.leftTwips = leftTwips;
    request.topTwips = topTwips;
    return dialogs().input(request).value_or(std::string());
}

// ---- other services --------------------------------------------------------------------------

void setWaitCursor(bool on)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    if (on && g_waitCursorOn == 0) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        g_waitCursorOn = 1;
    } else if (!on && g_waitCursorOn != 0) {
        QGuiApplication::restoreOverrideCursor();
        g_waitCursorOn = 0;
    }
}

void beep()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        QApplication::beep();
}

void endProgram(const std::string &message, int status)
{
    if (!message.empty()) {
        const QByteArray utf8 = decode1252(message).toUtf8();
        std::fprintf(stderr, "%s\n", utf8.constData());
        std::fflush(stderr);
        msgBox(message, MsgButtons::Ok, MsgIcon::None);
    }
    std::fflush(nullptr);
    // Straight out: no exception may cross Qt's event loop, and files are opened per operation,
    // so nothing is left half-written.
    ::_exit(status);
}

namespace {

// Whether this process may execute a file of that owner, group and mode.
bool executableByUs(const struct stat &st)
{
    const uid_t me = ::geteuid();
    if (me == 0)
        return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
    if (st.st_uid == me)
        return (st.st_mode & S_IXUSR) != 0;
    bool inGroup = st.st_gid == ::getegid();
    if (!inGroup) {
        gid_t groups[256];
        const int n = ::getgroups(256, groups);
        for (int i = 0; i < n && !inGroup; ++i)
            inGroup = groups[i] == st.st_gid;
    }
    return (st.st_mode & (inGroup ? S_IXGRP : S_IXOTH)) != 0;
}

} // namespace

bool startSeriesMenu(const std::string &path)
{
    if (path.empty())
        return false;
    // The file is opened once; the checks are made on the opened file and exactly that file is
    // started (fexecve), so that nobody can put another file under the name in between (the
    // folder above the program may be shared). Not closed on exec: a script's interpreter reads
    // the script through /dev/fd. O_NONBLOCK: a FIFO under the name must not hang the exit.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool safe = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        // Only its owner (we, or the system) may be able to change what gets started.
        (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && (st.st_uid == ::geteuid() || st.st_uid == 0) &&
        executableByUs(st);
    if (!safe) {
        ::close(fd);
        return false;
    }

    // Everything the child needs is made before fork: after it only system calls.
    std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    std::string program = path;
    char *argv[] = {program.data(), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }

    // Started twice removed, in a session of its own, so that it outlives this program and is
    // never its zombie; the pipe tells whether the start failed (it closes on a successful one).
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            if (::chdir(folder.c_str()) != 0) {
                // the program's folder is gone: start it where we are
            }
            ::fexecve(fd, argv, environ);
            const int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(fd);
    ::close(report[1]);
    bool started = child > 0;
    if (started) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int err = 0;
        ssize_t n;
        while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        started = n == 0; // nothing reported: the start succeeded
    }
    ::close(report[0]);
    return started;
}

} // namespace platform
