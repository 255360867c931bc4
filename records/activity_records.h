#pragma once

// The activity records: one fixed-length 25-character text record per finished practice stretch
// or test, appended to RECORDS.DAT in the records folder, plus the session list and the progress
// codes kept in memory.
//
// Record layout (no separators, numbers zero-padded, Windows-1252): course code "Q5", class
// (2), student (2), date "mmddyy", unit (2; + 50 for a unit test), lesson entry (2; + 50 for a
// lesson test), problems attempted (3), problems correct (3), minutes since the run began (3).

#include "records/diagnostic_records.h"
#include "records/progress_codes.h"

#include <optional>
#include <string>
#include <string_view>

// Record length of RECORDS.DAT.
inline constexpr int ActivityRecordLength = 25;

// A number field of a record (start counted from 1) by its value: digits, with blanks before or
// after them (leading zeros and blanks do not matter); nullopt when the field holds anything
// else, has no digit, or lies beyond the record.
std::optional<int> RecordNumberField(std::string_view record, int start, int length);
// Whether every number field of an activity record (class, student, unit, entry, attempted,
// correct, minutes) holds a number. One that does not is damaged: no reader counts it, and none
// rewrites the file because of it.
bool ActivityRecordIsSound(std::string_view record);
// The number fields of an activity record by their values.
struct ActivityRecordNumbers {
    int classNumber = 0;
    int student = 0;
    int unit = 0;  // + 50 for a unit test
    int entry = 0; // + 50 for a lesson test
    int attempted = 0;
    int correct = 0;
    int minutes = 0;
};
// The number fields of a sound record, read in one pass; nullopt for a damaged one.
std::optional<ActivityRecordNumbers> ReadActivityRecordNumbers(std::string_view record);
// What the records list and the progress codes say, once per reading, when they passed over
// damaged records.
inline constexpr const char *DamagedRecordsMessage =
    "RECORDS.DAT holds damaged records. They are not counted.";

// What a writer says when RECORDS.DAT has reached the size of a records file: the append is
// refused, so that the file stays readable, and the teacher is told how to make room.
inline constexpr const char *RecordsFileFullMessage =
    "RECORDS.DAT is full. Please ask your teacher to print the students' records and then erase "
    "the records that are no longer needed (Records menu, Manage Student Records).";
// The same for Diag.dat.
inline constexpr const char *DiagnosticFileFullMessage =
    "Diag.dat is full. Please ask your teacher to print the diagnostic test results and then "
    "erase the results that are no longer needed (Diagnostics menu, Manage Diagnostic Test "
    "Results).";

// When problems were attempted: the practice record (written when records are kept), a session
// entry "P", the lesson marked "W" where it has no code; then both counters are 0.
void SavePracticeRecord();
// After the last problem of a lesson test or unit test: the test record, a session entry "T", the
// tested line's code "C" or "T"; then both counters are 0. Neither or both test modes set is a
// programming error: "Not clear if you are doing a test or not".
void SaveTestRecord();
// Appends one record to RECORDS.DAT under an exclusive lock, retrying for 45 seconds while
// another station holds the file; then, or at once on any other failure, tells the student and
// ends the program.
void AppendRecord(std::string &record);

// Minutes since the lesson run began (gLessonRunStartSeconds), as the records count them: 1 for
// under a minute, at most 999.
int ActivityMinutes();

// Whether the activity is written to the files: record keeping on and the login names present.
// An unknown record-keeping setting ends the program ("Incorrect version number detected!").
bool RecordsAreKept();
