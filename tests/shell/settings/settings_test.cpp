/*
 * Checks the course.ini reader against files in a temporary folder, reached through
 * SetSettingsFilePath. CourseSetting gives raw text, CourseSettingInt a whole number with a
 * fallback, CourseSettingsProblem the reason a present file could not be used, and
 * PasswordShiftSetting the range-checked shift. TearDown sets the path back to empty so no later
 * test reads the temporary file.
 */
#include "shell/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    // Members start in declaration order, and this one is declared after dir, so the folder exists
    // when its file path is taken.
    std::string path = dir.filePath("course.ini").toStdString();
    void write(const std::string &text)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is set.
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
    // Leading spaces, spaces around the equals sign, a trailing space and a CR are all trimmed
    // from the line.
    write("# installation settings\n; another comment\n  RecordKeeping = 3 \r\nPasswordShift=7\n");
    EXPECT_EQ(CourseSettingInt("RecordKeeping", 2), 3);
    EXPECT_EQ(CourseSettingInt("PasswordShift", 0), 7);
    EXPECT_EQ(CourseSetting("Missing"), std::nullopt);
}

TEST_F(SettingsFile, AValueThatIsNoWholeNumberIsNoValueAndLastAssignmentWins)
{
    // Each value is rejected whole, even though a fallback is given, since the fallback covers
    // only a missing key. The repeated PasswordShift shows that the later line, 4, wins over 1.
    for (const char *value : {"three", "3 # network", "3;", "", "3.0", "0x3"}) {
        write(std::string("RecordKeeping=") + value + "\nPasswordShift=1\nPasswordShift=4\n");
        EXPECT_EQ(CourseSettingInt("RecordKeeping", 2), std::nullopt) << value;
        EXPECT_EQ(CourseSettingInt("PasswordShift", 0), 4);
    }
}

TEST_F(SettingsFile, APipeInPlaceOfTheFileIsAProblemAndDoesNotBlock)
{
    // The reader must report a named pipe with no writer as not a regular file, instead of
    // blocking on it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    SetSettingsFilePath(path);
    ::alarm(10); // a reader blocked on the pipe ends the test here
    EXPECT_NE(CourseSettingsProblem().find("course.ini could not be read: it is not a regular file"),
              std::string::npos)
        << CourseSettingsProblem();
    EXPECT_EQ(CourseSetting("RecordKeeping"), std::nullopt);
    ::alarm(0);
}

TEST_F(SettingsFile, AFileThatIsThereButCannotBeReadIsAProblemAMissingOneIsNot)
{
    SetSettingsFilePath(path);
    EXPECT_EQ(CourseSettingsProblem(), ""); // no file: every default holds
    write("# nothing set\n");
    EXPECT_EQ(CourseSettingsProblem(), "");

    std::remove(path.c_str());
    // After the file is removed, a folder under the same name is present but unreadable as a file.
    // That counts as a problem, though a missing file does not.
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); // a folder under the name
    EXPECT_NE(CourseSettingsProblem().find("course.ini could not be read"), std::string::npos)
        << CourseSettingsProblem();
    ::rmdir(path.c_str());

    if (::geteuid() != 0) { // the superuser reads any file
        // Mode 0 then takes away read permission.
        write("RecordKeeping=3\n");
        ::chmod(path.c_str(), 0);
        EXPECT_NE(CourseSettingsProblem().find("could not be read"), std::string::npos);
    }
}

TEST_F(SettingsFile, PasswordShiftMustKeepTheCodesWithinWindows1252)
{
    struct Case {
        const char *value;
        std::optional<int> shift;
    };
    // 0 to 128 inclusive is accepted. Out-of-range values, numbers past the int range either way,
    // text or an empty value give no shift and a problem naming PasswordShift. So the problem is
    // empty exactly when a shift comes back.
    const Case cases[] = {{"0", 0},          {"3", 3},           {"128", 128},
                          {"-1", {}},        {"129", {}},        {"-2147483648", {}},
                          {"2147483648", {}}, {"three", {}},     {"", {}}};
    for (const Case &c : cases) {
        write(std::string("PasswordShift=") + c.value + "\n");
        EXPECT_EQ(PasswordShiftSetting(3), c.shift) << c.value;
        EXPECT_EQ(CourseSettingsProblem().empty(), c.shift.has_value()) << c.value;
        if (!c.shift) {
            EXPECT_NE(CourseSettingsProblem().find("PasswordShift"), std::string::npos);
        }
    }
    write("RecordKeeping=3\n");
    EXPECT_EQ(PasswordShiftSetting(3), 3); // missing key: the default
}

} // namespace
