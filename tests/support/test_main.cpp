// Test main: every test runs headless on Qt's offscreen platform with one 1280 x 1024 screen at
// 96 dots per inch, whatever machine runs it.

#include "shell/connect.h"

#include "tests/support/services.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>


int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The pid is not known before QCoreApplication exists, so use the process id directly.
    const std::string config = [] {
        std::string p = "/tmp/course-offscreen-" + std::to_string(::getpid()) + ".json";
        std::FILE *f = std::fopen(p.c_str(), "w");
        if (f) {
            std::fputs(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
 "screens": [{"name": "screen0", "x": 0, "y": 0, "width": 1280, "height": 1024,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
                       f);
            std::fclose(f);
        }
        return p;
    }();
    const std::string platformSpec = "offscreen:configfile=" + config;
    ::setenv("QT_QPA_PLATFORM", platformSpec.c_str(), 1);
    ::setenv("QT_SCALE_FACTOR", "1", 1);
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    // Delay scale 0 and scripted dialogs: no test can wait on a real dialog or a real pause.
    testsupport::installDefaults();
    // The layers handed their routines to one another, as the program does at start-up.
    ConnectCourseLayers();
    const int result = RUN_ALL_TESTS();
    std::remove(config.c_str());
    return result;
}
