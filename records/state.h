#pragma once

// Globals of the tests and student records: the counters of the current activity, the lesson
// test and unit test state, the student's identity and record-keeping setting, the session list
// and the progress codes. One set for the whole program; resetRecordsState() puts them back to
// their start values.

#include "platform/array.h"

#include <string>

// ---- counters of the current activity (practice, lesson test or unit test) -------------------

inline int gProbsAttempted = 0;
inline int gProbsCorrect = 0;

// ---- lesson test --------------------------------------------------------------------------------

inline int gLessonTestMode = 0;       // 1 while a lesson test runs
inline int gLessonTestItem = 0;       // current problem 1 to 5; 6 once all five are answered
inline int gLessonTestReviewItem = 0; // problem under review, 0 for none
inline int gLessonTestExplain = 0;    // 1: the reviewed problem's explanation is wanted
// Per problem: column 1 the letter of the right box, column 2 the letter clicked.
inline platform::Array2<std::string> gLessonTestAnswers{1, 5, 1, 2, "gLessonTestAnswers"};

// ---- unit test ----------------------------------------------------------------------------------

inline int gChapterTestMode = 0;           // 1 while a unit test runs
inline int gChapterTestStatus = 0;         // 0 start dialog, 1 build items, 2 running, 3 finished
inline int gChapterTestType = 0;           // 1 when started from the course menu
inline int gChapterTestNumLessons = 0;     // lessons of the unit on the test
inline int gChapterTestProbsPerLesson = 0; // 2, 3 or 4
inline int gChapterTestNumProbs = 0;       // items on the test
inline int gChapterTestItem = 0;           // item being answered
inline int gChapterTestReviewItem = 0;     // item under review, 0 for none
inline int gChapterTestExplain = 0;        // 1: the reviewed item's explanation is wanted
// Per item: 1 lesson title, 2 seed as decimal text, 3 right letter, 4 clicked letter, 5 short title.
inline platform::Array2<std::string> gChapterTestItems{1, 30, 1, 5, "gChapterTestItems"};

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

// ---- session list and progress codes ----------------------------------------------------------

// The activities saved since the program started: the 25-character record, "P" or "T", and the
// time of day in five digits.
inline platform::Array<std::string> gSessionRecords{1, 100, "gSessionRecords"};
inline int gSessionRecordCount = 0;
// Per unit and lesson line: "", "W", "T" or "C"; entry 0 is the unit's summary.
inline platform::Array2<std::string> gProgressCode{1, 20, 0, 20, "gProgressCode"};

// ---- records list, records report and diagnostic report -------------------------------------

// The records list's lines (43 characters each) and their sort keys, same index. They hold the
// documented 1000 lines and grow when more records match, so that every record is listed.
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
