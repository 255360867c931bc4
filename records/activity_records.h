#pragma once

// The activity records: one fixed-length 25-character text record per finished practice stretch
// or test, appended to RECORDS.DAT in the records folder, plus the session list and the progress
// codes kept in memory. The diagnostic test's 72-character record goes to Diag.dat.

#include <string>

// Record length of RECORDS.DAT and of Diag.dat.
inline constexpr int ActivityRecordLength = 25;
inline constexpr int DiagnosticRecordLength = 72;

// When problems were attempted: the practice record (written when records are kept), a session
// entry "P", the lesson marked "W" where it has no code; then both counters are 0.
void SavePracticeRecord();
// After the last problem of a lesson test or unit test: the test record, a session entry "T", the
// tested line's code "C" or "T"; then both counters are 0. Neither or both test modes set is a
// programming error: "Not clear if you are doing a test or not".
void SaveTestRecord();
// Appends one record to RECORDS.DAT, retrying for 45 seconds while the file cannot be written.
void AppendRecord(std::string &record);

// The diagnostic record of the finished test, written at recordNum (appended when it is -1) when
// records are kept; the counters are 0 afterwards in every case.
void SaveDiagnosticRecord(int &recordNum);
void WriteDiagnosticRecord(std::string &record, int &recordNum);

// Recomputes entry 0 (the unit summary) of every unit's progress codes.
void SummarizeUnitProgress();

// Minutes since the lesson run began, as the records count them: 1 for under a minute, at most
// 999.
int ActivityMinutes();
