#pragma once

// Globals of the tests and student records: the course catalogue, the student's identity and
// record-keeping setting, the session list and the progress codes, the records lists and the
// logins. One set for the whole program; resetRecordsState() puts them back to their start
// values.
//
// The counters of the current activity and the state of the lesson test and the unit test are
// the lesson flow's as much as the records': they live in engine/flow/state.h, included here.

#include "engine/flow/state.h"

#include "platform/array.h"

#include <string>

// ---- course catalogue -----------------------------------------------------------------------

inline int gChapterCount = 0;
inline platform::Array<std::string> gChapterTitle{1, 20, "gChapterTitle"};
inline platform::Array<int> gLessonCount{1, 20, "gLessonCount"}; // entries, "Unit Test" included
inline platform::Array2<std::string> gLessonTitle{1, 20, 1, 20, "gLessonTitle"};
inline platform::Array2<std::string> gLessonShortTitle{1, 20, 1, 20, "gLessonShortTitle"};

// ---- diagnostic record ------------------------------------------------------------------------

// The student's earlier record in Diag.dat; true (-1) when there is none.
inline int gDiagnosticRecordNum = -1;
inline std::string gDiagnosticRecord;

// ---- the student and the record-keeping setting ----------------------------------------------

inline int gversion = 2;               // 2 single-user record keeping, 3 network
inline int gRecordKeepingEnabled = 0;  // 1 while records are written for a logged-in student
inline std::string gRecordsPath;       // records folder, with a trailing separator
inline std::string gClassName;
inline int gClassNum = 99;             // 99 in the single-user setting
inline std::string gStudentName;
inline int gStudentNum = 0;
inline double gTestPassingPercent = 60;
// platform::monotonicSeconds() when the lesson run began: the records' minutes count from it.
inline double gLessonRunStartSeconds = 0;

// ---- session list and progress codes ----------------------------------------------------------

// The activities saved since the program started: the 25-character record, "P" or "T", and the
// time of day in five digits.
inline platform::Array<std::string> gSessionRecords{1, 100, "gSessionRecords"};
inline int gSessionRecordCount = 0;
// Per unit and lesson line: "", "W", "T" or "C"; entry 0 is the unit's summary.
inline platform::Array2<std::string> gProgressCode{1, 20, 0, 20, "gProgressCode"};

// ---- records list, records report and diagnostic report -------------------------------------

// The lines of the records list or of the printed records report (43 characters each), in the
// order shown or printed, and the report's sort keys, same index (the list window orders its
// lines by keys of its own). They hold the documented 1000 lines and grow when more records
// match, so that every record is listed.
inline platform::Array<std::string> gRecordListLines{1, 1000, "gRecordListLines"};
inline platform::Array<std::string> gRecordListKeys{1, 1000, "gRecordListKeys"};
inline int gRecordListCount = 0;
inline int gRecordSortField = 1;     // 1 Name, 2 Percent, 3 Date, 4 Lesson
inline int gRecordSortDirection = 1; // 1 increasing, 2 decreasing

// Print state of the reports, set by BeginPrintout; positions in inches.
inline double gPrintLeftMargin = 0.5;
inline double gPrintTopMargin = 0.5;
inline int gPageNumberLeft = 6;
inline double gPrintBottomLimit = 10.5;
inline int gPrintPageCount = 0;

// The 72-character diagnostic record of the line last clicked in the diagnostics manager.
inline std::string gSelectedDiagnosticRecord;

// ---- logins and the student names window ------------------------------------------------------

// Entries of the login windows' lists: the name, 100 blanks, then the hidden key fields.
inline platform::Array<std::string> gStudentList{1, 99, "gStudentList"};
inline platform::Array<std::string> gClassList{1, 99, "gClassList"};
// Results of the modal name-entry and password dialogs: -1 when accepted, else 0.
inline int gDialogOK = 0;
inline std::string gDialogText;
// The chosen network student's password while it is being checked; empty at every other time.
inline std::string gStudentPassword;

// Puts every global above back to its start value.
void resetRecordsState();
