#include "shell/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    std::string path = dir.filePath("course.ini").toStdString();
    void write(const std::string &text)
    {
        std::ofstream(path) << text;
        SetSettingsFilePath(path);
    }
    void TearDown() override { SetSettingsFilePath({}); }
};

TEST_F(SettingsFile, MissingFileGivesTheFallback)
{
    SetSettingsFilePath(path);
    EXPECT_FALSE(CourseSetting("RecordKeeping"));
    EXPECT_EQ(CourseSettingInt("RecordKeeping", 2), 2);
}

TEST_F(SettingsFile, ReadsKeysIgnoringCommentsAndBlanks)
{
    write("# installation settings\n; another comment\n  RecordKeeping = 3 \r\nPasswordShift=7\n");
    EXPECT_EQ(CourseSettingInt("RecordKeeping", 2), 3);
    EXPECT_EQ(CourseSettingInt("PasswordShift", 0), 7);
    EXPECT_EQ(CourseSetting("Missing"), std::nullopt);
}

TEST_F(SettingsFile, NonNumericValueGivesTheFallbackAndLastAssignmentWins)
{
    write("RecordKeeping=three\nPasswordShift=1\nPasswordShift=4\n");
    EXPECT_EQ(CourseSettingInt("RecordKeeping", 2), 2);
    EXPECT_EQ(CourseSettingInt("PasswordShift", 0), 4);
}

} // namespace
