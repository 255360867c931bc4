#include "records/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <charconv>

namespace {

std::string &overridePath()
{
    static std::string path;
    return path;
}

std::string trim(const std::string &s)
{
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

std::optional<std::string> CourseSetting(const std::string &key)
{
    QFile f(QString::fromStdString(SettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<std::string> found;
    while (!f.atEnd()) {
        const std::string line = trim(f.readLine().toStdString());
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        if (trim(line.substr(0, eq)) == key)
            found = trim(line.substr(eq + 1)); // the last assignment wins
    }
    return found;
}

int CourseSettingInt(const std::string &key, int fallback)
{
    const auto value = CourseSetting(key);
    if (!value)
        return fallback;
    int n = 0;
    const char *first = value->data();
    const char *last = first + value->size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last)
        return fallback;
    return n;
}
