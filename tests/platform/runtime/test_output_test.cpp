// Where the test programs write: pictures and files go to the program's own temporary folder,
// made under TMPDIR and removed at its end; a test's pictures stay under the build tree only
// when it fails, or when asked; the screen configuration is checked before any test runs.

#include "tests/support/test_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

const char *const RoleVariable = "COURSE_TEST_OUTPUT_CHILD";

QImage smallPicture()
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

TEST(TestOutput, APictureIsWrittenInTheProgramsOwnFolderAndReadsBack)
{
    const QString scratch = testsupport::scratchDir();
    ASSERT_FALSE(scratch.isEmpty());
    EXPECT_TRUE(QFileInfo(scratch).isDir());
    // The temporary folders the tests make go with it.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    EXPECT_TRUE(temporary.path().startsWith(scratch + QLatin1Char('/')))
        << temporary.path().toStdString();

    ASSERT_TRUE(testsupport::savePng(smallPicture(), QStringLiteral("small.png")));
    const QString path = testsupport::picturePath(QStringLiteral("small.png"));
    EXPECT_TRUE(path.startsWith(scratch + QLatin1Char('/'))) << path.toStdString();
    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(12, 8));
    EXPECT_EQ(back.pixel(3, 3), smallPicture().pixel(3, 3));
    // Kept under the build tree only once the test has failed.
    EXPECT_FALSE(QFileInfo::exists(
        testsupport::keptPicturesOf(*::testing::UnitTest::GetInstance()->current_test_info())));
}

TEST(TestOutput, APictureIsNamedNotPlaced)
{
    const QString elsewhere =
        QDir(testsupport::scratchDir()).filePath(QStringLiteral("placed.png"));
    for (const QString &name : {elsewhere, QStringLiteral("sub/placed.png"), QString(),
                                QStringLiteral("..")}) {
        bool saved = true;
        EXPECT_NONFATAL_FAILURE(saved = testsupport::savePng(smallPicture(), name),
                                "named by a file name alone");
        EXPECT_FALSE(saved) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

TEST(TestOutput, TheScreenConfigurationIsCheckedBeforeQtStarts)
{
    QTemporaryDir dir(testsupport::scratchDir() + QStringLiteral("/screen-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    auto file = [&](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    struct Case {
        QString path;
        const char *why; // empty: accepted
    };
    const Case cases[] = {
        {QStringLiteral(COURSE_TEST_DATA_DIR "/support/offscreen_screen.json"), ""},
        {dir.filePath(QStringLiteral("missing.json")), "cannot read the screen configuration"},
        {dir.path(), "cannot read the screen configuration"},
        {file("broken.json", "{\"screens\": [{\"width\": 1280,"), "is not JSON"},
        {file("small.json", R"({"screens": [{"width": 1024, "height": 768}]})"),
         "does not describe one 1280 x 1024 screen"},
        {file("none.json", R"({"screens": []})"), "does not describe one 1280 x 1024 screen"},
    };
    for (const Case &c : cases) {
        const std::optional<QString> error = testsupport::checkScreenConfig(c.path);
        if (*c.why == '\0') {
            EXPECT_FALSE(error.has_value()) << c.path.toStdString() << ": "
                                            << error.value_or(QString()).toStdString();
        } else {
            ASSERT_TRUE(error.has_value()) << c.path.toStdString();
            EXPECT_TRUE(error->contains(QLatin1String(c.why))) << error->toStdString();
            EXPECT_TRUE(error->contains(c.path)) << error->toStdString();
        }
    }
    // And this program runs on the screen it was given.
    EXPECT_EQ(testsupport::checkScreenInUse(), std::nullopt);
}

// ---- the test program as a child, with its own TMPDIR ---------------------------------------

struct ChildRun {
    int exitCode = -1;
    QString errors;
};

// This program run as a child that runs only the test `child` (of TestOutputAsChild) in role
// `role`, with TMPDIR `tmp`; `handedDown` is its parent's folder (none: it makes its own),
// `keepAll` sets COURSE_TEST_PICTURES. Each test here runs a child test of its own, as ctest runs
// them at once and each child test has its own folder of kept pictures.
ChildRun runChild(const char *child, const QString &role, const QString &tmp,
                  const QString &handedDown = {}, bool keepAll = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(RoleVariable), role);
    env.insert(QString::fromLatin1(testsupport::ChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.remove(QString::fromLatin1(testsupport::KeepPicturesVariable));
    env.remove(QString::fromLatin1(testsupport::ScratchVariable));
    if (!handedDown.isEmpty())
        env.insert(QString::fromLatin1(testsupport::ScratchVariable), handedDown);
    if (keepAll)
        env.insert(QString::fromLatin1(testsupport::KeepPicturesVariable), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=TestOutputAsChild.") + QLatin1String(child)});
    ChildRun run;
    // No time limit: the child's end is the signal, and ctest ends a test that hangs.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

std::vector<std::string> entriesOf(const QString &folder)
{
    std::vector<std::string> names;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names.push_back(name.toStdString());
    return names;
}

QString keptPicturesOfChild(const char *child)
{
    return testsupport::picturesRoot() + QStringLiteral("/TestOutputAsChild.") +
           QLatin1String(child);
}

class TestOutputInChild : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    QTemporaryDir tmp{testsupport::scratchDir() + QStringLiteral("/tmpdir-XXXXXX")};
};

TEST_F(TestOutputInChild, PicturesAreKeptOnlyForAFailureOrWhenAskedAndTmpdirIsLeftEmpty)
{
    struct Case {
        const char *role;
        bool keepAll;
        int exitCode;
        bool keeps;
    };
    const QString kept = keptPicturesOfChild("Run");
    QDir(kept).removeRecursively();
    // In this order: a passing run clears the pictures of the failure before it.
    const Case cases[] = {
        {"fail", false, 1, true},
        {"death", false, 0, false},
        {"pass", false, 0, false},
        {"pass", true, 0, true},
        {"pass", false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.keepAll ? ", all pictures asked" : ""));
        const ChildRun run =
            runChild("Run", QString::fromLatin1(c.role), tmp.path(), {}, c.keepAll);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_EQ(entriesOf(tmp.path()), std::vector<std::string>())
            << "the child's folder is removed";
        EXPECT_EQ(QFileInfo::exists(kept + QStringLiteral("/child.png")), c.keeps);
        if (c.keeps) {
            EXPECT_EQ(QImage(kept + QStringLiteral("/child.png")).size(), QSize(12, 8));
        }
    }
}

TEST_F(TestOutputInChild, AChildSharesTheFolderHandedDownAndLeavesItStanding)
{
    QTemporaryDir parent(testsupport::scratchDir() + QStringLiteral("/parent-XXXXXX"));
    ASSERT_TRUE(parent.isValid());
    const ChildRun run = runChild("Shares", QStringLiteral("pass"), tmp.path(), parent.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(entriesOf(tmp.path()), std::vector<std::string>()) << "no folder of its own";
    EXPECT_TRUE(QFileInfo(parent.path()).isDir());
    EXPECT_FALSE(
        QFileInfo::exists(parent.path() + QStringLiteral("/pictures/TestOutputAsChild.Shares")))
        << "the picture of a passing test is dropped";
    EXPECT_FALSE(QFileInfo::exists(keptPicturesOfChild("Shares")));
}

TEST_F(TestOutputInChild, StopsWithAMessageWhenItCannotMakeItsFolder)
{
    const QString missing = tmp.filePath(QStringLiteral("no-such-folder"));
    // No child test by that name: a child that ran on would end with 0.
    const ChildRun run = runChild("None", QStringLiteral("pass"), missing);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("The test program stops: cannot make a "
                                                   "temporary folder in ") +
                                    missing))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(TestOutput, EntriesThatRunOnlyAsAChildAreLeftOutUnlessTheParentAsksForThem)
{
    struct Case {
        const char *given;
        bool child;
        const char *used;
    };
    const Case cases[] = {
        {"*", false, "*-*AsChild.*"},
        {"", false, "-*AsChild.*"},
        {"TestOutput*", false, "TestOutput*-*AsChild.*"},
        {"A.*:B.*-A.Slow", false, "A.*:B.*-A.Slow:*AsChild.*"},
        {"-A.Slow", false, "-A.Slow:*AsChild.*"},
        {"TestOutputAsChild.Run", true, "TestOutputAsChild.Run"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(testsupport::filterForRun(c.given, c.child), c.used) << c.given;

    // What ctest lists, and what a run by name runs, without and with the parent's word.
    auto run = [](const QString &argument, bool child) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QString::fromLatin1(RoleVariable));
        env.remove(QString::fromLatin1(testsupport::ChildVariable));
        if (child)
            env.insert(QString::fromLatin1(testsupport::ChildVariable), QStringLiteral("1"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {argument});
        EXPECT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    const QString listed = run(QStringLiteral("--gtest_list_tests"), false);
    EXPECT_TRUE(listed.contains(QLatin1String("TestOutputInChild."))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QLatin1String("AsChild."))) << listed.toStdString();
    EXPECT_TRUE(run(QStringLiteral("--gtest_list_tests"), true)
                    .contains(QLatin1String("TestOutputAsChild.")));
    const QString byName = run(QStringLiteral("--gtest_filter=TestOutputAsChild.*"), false);
    EXPECT_TRUE(byName.contains(QLatin1String("Running 0 tests"))) << byName.toStdString();
}

// The child of the tests above: saves one picture, then passes or fails as it is told; "death"
// runs a death test whose own child makes a temporary folder and ends inside the test, as the
// children of the program's exit tests do.
void childRun()
{
    const QByteArray role = qgetenv(RoleVariable);
    ASSERT_FALSE(role.isEmpty()) << "started without a role by the test output tests";
    ASSERT_TRUE(testsupport::savePng(smallPicture(), QStringLiteral("child.png")));
    if (role == "fail")
        ADD_FAILURE() << "fails as it was told";
    if (role == "death") {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                QTemporaryDir left;
                std::exit(left.isValid() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(TestOutputAsChild, Run)
{
    childRun();
}

TEST(TestOutputAsChild, Shares)
{
    childRun();
}

} // namespace
