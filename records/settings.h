#pragma once

#include <optional>
#include <string>

// The installation's settings live in `course.ini` beside the program: plain `Key=Value` lines,
// `#` or `;` starting a comment. The keys the course reads:
//   RecordKeeping  2 single-user record keeping (the default when the file or key is missing),
//                  3 network record keeping
//   PasswordShift  the amount by which the class-management program raises password characters
// The file is read once; tests point it elsewhere.

// The program's folder (where the program file lies), without a trailing separator. The
// settings file, the single-user records and the series menu program are found from it.
std::string ProgramFolder();
void SetProgramFolder(const std::string &folder); // tests; an empty folder puts the default back

std::string SettingsFilePath();
void SetSettingsFilePath(const std::string &path); // tests; an empty path puts the default back
std::optional<std::string> CourseSetting(const std::string &key);
int CourseSettingInt(const std::string &key, int fallback); // fallback when missing or not a whole number
