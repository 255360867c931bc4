#include "tests/support/test_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <cstdio>

namespace testsupport {

namespace {

QString g_scratch;

// The screen the configuration file describes; the one every test expects.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int ScreenDpi = 96;

bool keepAllPictures()
{
    const QByteArray v = qgetenv(KeepPicturesVariable);
    return !v.isEmpty() && v != "0";
}

// A test's folder name: its suite and name, with the slashes of parameterized tests replaced.
QString folderOf(const ::testing::TestInfo *test)
{
    if (!test)
        return QStringLiteral("outside-tests");
    QString id = QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name());
    id.replace(QLatin1Char('/'), QLatin1Char('_'));
    return id;
}

QString scratchPicturesOf(const ::testing::TestInfo *test)
{
    return scratchDir() + QStringLiteral("/pictures/") + folderOf(test);
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

constexpr QFileDevice::Permissions OwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes `folder` the place of everything this process and its children write: the temporary
// folders of the tests and of Qt (TMPDIR), Qt's runtime folder (which it would otherwise make in
// the shared temporary folder when the session names none). Others may pass through it but not
// list it: a test that drops its privileges reads a folder inside. The error, if any.
QString settle(const QString &folder)
{
    const QString tmp = folder + QStringLiteral("/tmp");
    const QString runtime = folder + QStringLiteral("/runtime");
    if (!QFile::setPermissions(folder, OwnerOnly | QFileDevice::ExeGroup | QFileDevice::ExeOther) ||
        !QDir().mkdir(tmp) || !QFile::setPermissions(tmp, OwnerOnly) || !QDir().mkdir(runtime) ||
        !QFile::setPermissions(runtime, OwnerOnly))
        return QStringLiteral("cannot make the folders tmp and runtime in %1").arg(folder);
    qputenv(ScratchVariable, QFile::encodeName(folder));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    return {};
}

} // namespace

TestOutput::TestOutput()
{
    // A child process works in its parent's folder: it may be killed, or end inside a test,
    // and would leave a folder of its own behind.
    const QString handedDown = qEnvironmentVariable(ScratchVariable);
    QString path;
    if (!handedDown.isEmpty() && QFileInfo(handedDown).isDir()) {
        path = handedDown;
    } else {
        // Qt gives no temporary path at all for a TMPDIR that is not there.
        const QString tmp = QDir::tempPath();
        if (tmp.isEmpty() || !QFileInfo(tmp).isDir()) {
            m_error = QStringLiteral("cannot make a temporary folder in %1: there is no such "
                                     "folder (set TMPDIR to a folder you can write)")
                          .arg(qEnvironmentVariable("TMPDIR", tmp));
        } else {
            m_owned = std::make_unique<QTemporaryDir>(tmp + QStringLiteral("/course-tests-XXXXXX"));
            if (m_owned->isValid()) {
                path = m_owned->path();
                m_error = settle(path);
            } else {
                m_error = QStringLiteral("cannot make a temporary folder in %1 (set TMPDIR to a "
                                         "folder you can write): %2")
                              .arg(tmp, m_owned->errorString());
                m_owned.reset();
            }
        }
    }
    if (m_error.isEmpty())
        g_scratch = path;
}

TestOutput::~TestOutput()
{
    g_scratch.clear();
}

QString scratchDir()
{
    if (g_scratch.isEmpty())
        ADD_FAILURE() << "no test output folder: the test main makes it before the tests run";
    return g_scratch;
}

QString picturesRoot()
{
    return QStringLiteral(COURSE_TEST_PICTURES_DIR);
}

QString picturePath(const QString &name)
{
    return scratchPicturesOf(::testing::UnitTest::GetInstance()->current_test_info()) +
           QLatin1Char('/') + name;
}

bool savePng(const QImage &image, const QString &name)
{
    if (!isPlainFileName(name)) {
        ADD_FAILURE() << "a picture is named by a file name alone, not \"" << name.toStdString()
                      << "\"";
        return false;
    }
    const QString path = picturePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    return image.save(path, "PNG");
}

std::string filterForRun(const std::string &filter, bool child)
{
    if (child)
        return filter;
    // After the first '-' stand the patterns to leave out; an empty positive part means all.
    const char *const childEntries = "*AsChild.*";
    return filter + (filter.find('-') == std::string::npos ? "-" : ":") + childEntries;
}

void leaveOutChildEntriesUnlessChild()
{
    GTEST_FLAG_SET(filter,
                   filterForRun(GTEST_FLAG_GET(filter), qEnvironmentVariableIsSet(ChildVariable)));
}

QString keptPicturesOf(const ::testing::TestInfo &test)
{
    return picturesRoot() + QLatin1Char('/') + folderOf(&test);
}

void PictureKeeper::OnTestStart(const ::testing::TestInfo &test)
{
    // Pictures of an earlier run of this test would tell of a failure that may be gone.
    const QString kept = keptPicturesOf(test);
    if (QFileInfo::exists(kept))
        QDir(kept).removeRecursively();
}

void PictureKeeper::OnTestEnd(const ::testing::TestInfo &test)
{
    const QString kept = keptPicturesOf(test);
    QDir written(scratchPicturesOf(&test));
    if (!written.exists())
        return;
    if (test.result()->Failed() || keepAllPictures()) {
        QDir().mkpath(kept);
        int copied = 0;
        for (const QString &name : written.entryList(QDir::Files, QDir::Name)) {
            if (QFile::copy(written.filePath(name), kept + QLatin1Char('/') + name))
                ++copied;
            else
                std::fprintf(stderr, "cannot keep the picture %s in %s\n", qPrintable(name),
                             qPrintable(kept));
        }
        if (copied > 0)
            std::printf("Pictures of %s: %s\n", qPrintable(folderOf(&test)), qPrintable(kept));
    }
    written.removeRecursively();
}

std::optional<QString> checkScreenConfig(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the screen configuration %1 (%2); configure the "
                              "build again to write it")
            .arg(path, file.errorString());
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError)
        return QStringLiteral("the screen configuration %1 is not JSON: %2")
            .arg(path, parse.errorString());
    const QJsonArray screens = doc.object().value(QStringLiteral("screens")).toArray();
    const QJsonObject screen = screens.isEmpty() ? QJsonObject() : screens.first().toObject();
    if (screens.size() != 1 || screen.value(QStringLiteral("width")).toInt() != ScreenWidth ||
        screen.value(QStringLiteral("height")).toInt() != ScreenHeight)
        return QStringLiteral("the screen configuration %1 does not describe one %2 x %3 screen")
            .arg(path)
            .arg(ScreenWidth)
            .arg(ScreenHeight);
    return std::nullopt;
}

std::optional<QString> checkScreenInUse()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("Qt started without a screen");
    const QSize size = screen->geometry().size();
    const int dpi = qRound(screen->logicalDotsPerInch());
    if (size != QSize(ScreenWidth, ScreenHeight) || dpi != ScreenDpi)
        return QStringLiteral("the tests run on a %1 x %2 screen at %3 dots per inch, not on "
                              "%4 x %5 at %6 (platform %7)")
            .arg(ScreenWidth)
            .arg(ScreenHeight)
            .arg(ScreenDpi)
            .arg(size.width())
            .arg(size.height())
            .arg(dpi)
            .arg(QGuiApplication::platformName());
    return std::nullopt;
}

} // namespace testsupport
