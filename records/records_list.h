#pragma once

// The records list: the activity records of RECORDS.DAT for one student or for all, one line
// per practice run, lesson test or unit test, sorted by name, percent, date or lesson, shown in
// the records list window frmDisplay. The printed records report reads the same lines.
//
// A record becomes a RecordListLine of 43 characters first:
//   1-21 name (roster name field), 22-27 date as yymmdd, 28-29 course code, 30-31 unit,
//   32-33 lesson entry (test markers removed), 34-36 attempted, 37-39 correct, 40-42 minutes,
//   43 kind: " " practice, "T" lesson test, "U" unit test.

#include "platform/array.h"
#include "platform/forms.h"

#include <functional>
#include <string>

inline constexpr const char *ThisCourseCode = "Q5";
inline constexpr const char *SiblingCourseCode = "Q6";
inline constexpr const char *ActivityRecordsFile = "RECORDS.DAT";
inline constexpr const char *ActivityRecordsWorkFile = "RECORDS.TMP";
inline constexpr int RecordListLineLength = 43;
// The topic column of the shown lists: room for the longest topic the catalogue gives
// ("Unit 9: Systems of Linear Equations"). Topics are never cut: one longer than this (not one
// of the catalogue's) widens its line, as a long number does.
inline constexpr int TopicColumnWidth = 35;
// `text` padded with blanks to `width`; a longer text is kept whole and widens its line.
std::string PadWhole(const std::string &text, std::size_t width);

// The sibling course of the series, whose records and diagnostic tests may share the folder.
const std::string &SiblingCourseName();

// ---- the fields of an activity record ------------------------------------------------------

// An ActivityRecord read by field; numbers by their value, as every reader takes them.
struct ActivityRecordFields {
    std::string course;  // 1-2
    int classNumber = 0; // 3-4
    int student = 0;     // 5-6
    std::string date;    // 7-12, "mmddyy"
    int unit = 0;        // 13-14, + 50 for a unit test
    int entry = 0;       // 15-16, + 50 for a lesson test
    int attempted = 0;   // 17-19
    int correct = 0;     // 20-22
    int minutes = 0;     // 23-25
};
ActivityRecordFields ReadActivityFields(const std::string &record);

// ---- list lines ----------------------------------------------------------------------------

// The RecordListLine of a record under the given name (padded or cut to 21).
std::string MakeRecordListLine(const std::string &record, const std::string &name);

// What a list line says, computed once for the shown and the printed line.
struct RecordLineParts {
    std::string name;   // 21 characters
    std::string yymmdd;
    std::string course;
    int unit = 0;
    int entry = 0;
    int attempted = 0;
    int correct = 0;
    int minutes = 0;
    char kind = ' ';
    std::string topic;    // the displayed topic
    std::string activity; // "Practice", "Lesson Test", "Unit Test"
    int percent = 100;
    std::string grade;    // practice grade letter, or "" (fewer than 5 attempted, or a test)
    bool passed = false;  // tests: percent >= gTestPassingPercent
};
RecordLineParts SplitRecordListLine(const std::string &line);

// 100 when nothing was attempted, else correct * 100 / attempted rounded half up.
int RecordPercent(int attempted, int correct);
// "A" 90 and up, "B" 80, "C" 70, "D" below, with 5 or more attempted; else "".
std::string PracticeGrade(int attempted, int percent);
// yymmdd as yyyymmdd: two-digit years below 80 are 20yy, so that 2000 sorts after 1999.
std::string SortableDate(const std::string &yymmdd);

// ---- the routines of the records list --------------------------------------------------------

// Reads RECORDS.DAT into gRecordListLines (the lines) and gRecordListKeys (key(line, sequence))
// for a student number, or -1 for all; gives the number of lines, or -1 when the file could not
// be read (the reader has said so). Damaged records (a number field that is no number) are not
// listed, and the reader says once that the file holds them.
int ReadRecordListLines(int selector,
                        const std::function<std::string(const std::string &, int)> &key);

// Fills the records list for a student number, -1 for all students, or -99 for the student of
// the previous call, in the order of gRecordSortField and gRecordSortDirection (that of
// SortRecordList with the keys below), its lines in gRecordListLines; "No records found." when
// nothing matches. The keys, compared by character code, all end in the record's place among
// the listed ones (nine digits), so records of otherwise equal key keep their file order:
//   1 Name     name (21) + date as yyyymmdd
//   2 Percent  percent as three digits (at most 999), three blanks when none is right + name +
//              date
//   3 Date     date + name
//   4 Lesson   RecordTopic + name + date
void LoadRecordList(int selector);
// Sorts both arrays (1 to count) by the keys: direction 1 increasing, 2 decreasing, any other
// leaves them as they are. Keys compare by character code.
void SortRecordList(platform::Array<std::string> &keys, platform::Array<std::string> &lines,
                    int direction, int count);
// The 109-column line shown in the window.
std::string FormatRecordLine(const std::string &line);
// The topic the Lesson sort orders by.
std::string RecordTopic(const std::string &course, const std::string &unit,
                        const std::string &entry, const std::string &kind);
// The title of a course code ("... - Fendrix Series"), or "" for a code the program does not
// know.
std::string CourseTitle(const std::string &code);

// ---- the window ----------------------------------------------------------------------------

class FrmDisplay : public platform::Form {
public:
    FrmDisplay();

    void Form_Load() override;
    void optSort_Click(int index);
    void optSortDir_Click(int index);
    void cmdOK_Click();

    platform::Label lblName;
    platform::Label lblDate;
    platform::Label lblTopic;
    platform::Label lblActivity;
    platform::Label lblAttempted;
    platform::Label lblCorrect;
    platform::Label lblPercent;
    platform::Label lblGrade;
    platform::Label lblPassTest;
    platform::Label lblMinutes;
    platform::ListBox lstRecords;
    platform::Label lblPracticeGradeComment;
    platform::Label lblTestPassingGradeComment;
    platform::Frame fraSort;
    platform::ControlArray<platform::OptionButton> optSort; // 1..4, inside fraSort
    platform::Frame fraSortDir;
    platform::ControlArray<platform::OptionButton> optSortDir; // 1..2, inside fraSortDir
    platform::CommandButton cmdOK;
};
FrmDisplay &frmDisplay();
bool frmDisplayLoaded();
