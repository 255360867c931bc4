#pragma once

// The diagnostic test's results: one 72-character record per student in Diag.dat of the records
// folder: course code "Q5", class (2), student (2), date "mmddyy", the 30 letters the student
// chose and the 30 right letters. A retake replaces the student's record where it stands, through
// the work file Diag.TMP, so that the record is at every moment either the old or the new one.

#include <string>

inline constexpr int DiagnosticRecordLength = 72;

// The record of the finished test, written (when records are kept) at recordNum, or appended
// when it is -1; the counters are 0 afterwards in every case.
void SaveDiagnosticRecord(int &recordNum);

// Writes the record under an exclusive lock, retrying for 45 seconds while another station holds
// the file, then (or at once on any other failure) ends the program with the error. The record
// goes to recordNum when that slot still holds this student's record; otherwise to the
// student's first record in the file (written meanwhile by another station), and only when
// there is none after the last record. recordNum is set to where it went.
void WriteDiagnosticRecord(std::string &record, int &recordNum);

// -1: removes every record; a number above 0: every record whose student number has that value,
// whatever its course and class; anything else ends the program ("Student number not correct").
// The records that remain are also left in Diag.TMP. While another station holds the file the
// erasing waits for it, for 45 seconds; when it still cannot erase, or the file cannot be
// written at all, nothing is removed, the user is told, and the result is false.
bool EraseDiagnosticResults(int &studentNum);
