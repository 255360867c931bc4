#pragma once

#include <optional>
#include <string>

// The installation's settings live in `course.ini` beside the program: plain `Key=Value` lines,
// `#` or `;` starting a comment. The keys the course reads:
//   RecordKeeping  2 single-user record keeping (the default when the file or key is missing),
//                  3 network record keeping
//   PasswordShift  the amount by which the class-management program raises password characters
// A missing file or key keeps its default; a file that is there but cannot be read (a folder, a
// pipe, no permission), or a value the course cannot use, stops the start-up with a message
// (CourseSettingsProblem, and for RecordKeeping the menu's check of the setting). Tests point
// the file elsewhere.

// The program's folder (where the program file lies), without a trailing separator. The
// settings file, the single-user records and the series menu program are found from it.
std::string ProgramFolder();
void SetProgramFolder(const std::string &folder); // tests; an empty folder puts the default back

std::string SettingsFilePath();
void SetSettingsFilePath(const std::string &path); // tests; an empty path puts the default back
std::optional<std::string> CourseSetting(const std::string &key);
// The value of a key: `fallback` when the key (or the file) is missing, nullopt when it is set to
// anything but a whole number ("3 # network", "three").
std::optional<int> CourseSettingInt(const std::string &key, int fallback);

// The range of PasswordShift: raised by at most 128, the password characters (printable ASCII)
// stay Windows-1252 codes.
inline constexpr int MinPasswordShift = 0;
inline constexpr int MaxPasswordShift = 128;
// PasswordShift: the fallback when the key is missing; nullopt when it is set to anything but a
// whole number from MinPasswordShift to MaxPasswordShift.
std::optional<int> PasswordShiftSetting(int fallback);

// Why the course cannot start with its settings file, for the start-up's message: the file is
// there but cannot be read (a folder, no permission), or PasswordShift is out of range; "" when
// all is well (also when there is no file).
std::string CourseSettingsProblem();
