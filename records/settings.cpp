/*
 * Finds and reads course.ini. The program folder and the settings path each come from a test
 * override when one is set, else from the application. readSettingsFile reads the whole file anew
 * on every call and tells a missing file (no error) from one that cannot be read. CourseSetting
 * scans the file's Key=Value lines, and the integer readers accept a value only when it parses
 * whole. CourseSettingsProblem reads the file again to tell the start-up why it cannot go on.
 */
#include "records/settings.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string &overridePath()
{
    static std::string path;
    return path;
}

std::string trim(const std::string &s)
{
    // Whitespace here is blank, tab, CR and LF, so CRLF line ends are dropped; an all-blank string
    // gives an empty one.
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

static std::string &overrideFolder()
{
    static std::string folder;
    return folder;
}

std::string ProgramFolder()
{
    if (!overrideFolder().empty())
        return overrideFolder();
    // applicationDirPath needs a QCoreApplication, so without one the current directory is used.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir.toStdString();
}

void SetProgramFolder(const std::string &folder)
{
    overrideFolder() = folder;
}

std::string SettingsFilePath()
{
    if (!overridePath().empty())
        return overridePath();
    return QDir(QString::fromStdString(ProgramFolder())).filePath(QStringLiteral("course.ini")).toStdString();
}

void SetSettingsFilePath(const std::string &path)
{
    overridePath() = path;
}

namespace {

// The error readSettingsFile gives for a pipe, a device or a socket in place of the file.
constexpr int NotRegularFile = -1;

// The settings file's text: nullopt with `error` 0 when there is no file, nullopt with the
// error number (or NotRegularFile) when it is there but cannot be read.
std::optional<std::string> readSettingsFile(int &error)
{
    error = 0;
    const std::string path = SettingsFilePath();
    // Without waiting for the other end of a pipe put in its place: only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not an error: error stays 0 and callers keep their defaults. Any other
        // failure to open keeps errno.
        if (errno != ENOENT)
            error = errno;
        return std::nullopt;
    }
    std::string text;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        // A folder reports EISDIR; a pipe, device or socket gets NotRegularFile, which strerror
        // cannot describe.
        error = S_ISDIR(st.st_mode) ? EISDIR : NotRegularFile;
    } else {
        char buffer[4096];
        // A settings file holds a few lines; more than this is not one.
        constexpr std::size_t limit = 1024 * 1024;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
            // The size is checked after each append, so reading stops once more than 1 MiB is
            // held, and the text is then dropped with EFBIG.
            if (text.size() > limit) {
                error = EFBIG;
                break;
            }
        }
    }
    ::close(fd);
    if (error != 0)
        return std::nullopt;
    return text;
}

std::optional<int> wholeNumber(const std::string &text)
{
    int n = 0;
    const char *first = text.data();
    const char *last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    // Accepts a value only when from_chars uses every character: "3" gives 3, while "+3", "3x", an
    // empty value or one beyond int give nullopt. "-2" parses.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<std::string> CourseSetting(const std::string &key)
{
    int error = 0;
    const std::optional<std::string> text = readSettingsFile(error);
    // A file that cannot be read answers here like a missing one; CourseSettingsProblem is what
    // reports it.
    if (!text)
        return std::nullopt;
    std::optional<std::string> found;
    std::size_t at = 0;
    while (at < text->size()) {
        std::size_t end = text->find('\n', at);
        if (end == std::string::npos)
            end = text->size();
        const std::string line = trim(text->substr(at, end - at));
        at = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Keys match exactly, case included, after trimming. The value is everything after the
        // first '=', so "A=b=c" gives "b=c", and a '#' later on the line stays in the value.
        if (trim(line.substr(0, eq)) == key)
            found = trim(line.substr(eq + 1)); // the last assignment wins
    }
    return found;
}

std::optional<int> PasswordShiftSetting(int fallback)
{
    const auto value = CourseSetting("PasswordShift");
    if (!value)
        return fallback;
    const std::optional<int> n = wholeNumber(*value);
    // A value that is present but unusable, "-1" or "200" alike, gives nullopt rather than the
    // fallback, so the caller can stop.
    if (!n || *n < MinPasswordShift || *n > MaxPasswordShift)
        return std::nullopt;
    return n;
}

std::string CourseSettingsProblem()
{
    int error = 0;
    if (!readSettingsFile(error) && error != 0)
        return "The settings file " + SettingsFilePath() + " could not be read: " +
            (error == NotRegularFile ? std::string("it is not a regular file")
                                     : std::string(std::strerror(error))) +
            ".";
    // With fallback 0 a missing key passes; only a value that is set and unusable is reported.
    if (!PasswordShiftSetting(0))
        return "The setting PasswordShift in course.ini must be a whole number from " +
            std::to_string(MinPasswordShift) + " to " + std::to_string(MaxPasswordShift) + ".";
    return {};
}

std::optional<int> CourseSettingInt(const std::string &key, int fallback)
{
    const auto value = CourseSetting(key);
    if (!value)
        return fallback;
    return wholeNumber(*value);
}
