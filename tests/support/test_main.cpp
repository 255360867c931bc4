// Test main: every test runs headless on Qt's offscreen platform with one 1280 x 1024 screen at
// 96 dots per inch, whatever machine runs it, and writes only in its own temporary folder and
// the build tree (test_output.h).

#include "shell/connect.h"

#include "tests/support/services.h"
#include "tests/support/test_output.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A test program that cannot have its screen or its folder does not run on without them.
int stop(const QString &why)
{
    std::fprintf(stderr, "The test program stops: %s\n", qPrintable(why));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::leaveOutChildEntriesUnlessChild();
    // The build writes the screen configuration once, beside the test programs.
    const QString config = QStringLiteral(COURSE_TEST_SCREEN_CONFIG);
    if (const auto error = testsupport::checkScreenConfig(config))
        return stop(*error);
    testsupport::TestOutput output;
    if (!output.ok())
        return stop(output.error());

    const QByteArray platformSpec = "offscreen:configfile=" + QFile::encodeName(config);
    ::setenv("QT_QPA_PLATFORM", platformSpec.constData(), 1);
    ::setenv("QT_SCALE_FACTOR", "1", 1);
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    if (const auto error = testsupport::checkScreenInUse())
        return stop(*error);
    // Delay scale 0 and scripted dialogs: no test can wait on a real dialog or a real pause.
    testsupport::installDefaults();
    // The layers handed their routines to one another, as the program does at start-up.
    ConnectCourseLayers();
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::PictureKeeper);
    return RUN_ALL_TESTS();
}
