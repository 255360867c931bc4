#pragma once

// The single-user roster STUDENTS.DAT in the records folder: one 25-character record per
// student, the name (21 characters, blank-padded), the student number left-justified in two
// characters ("7 ") and the class field "99". Student numbers identify students in every other
// record file; a new student gets the lowest free number, 1 to 99.

#include "platform/recordfile.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ListBox;
}

inline constexpr int RosterRecordLength = 25;
inline constexpr int RosterNameLength = 21;
inline constexpr int MaxRosterStudents = 99;
inline constexpr const char *RosterFileName = "STUDENTS.DAT";
inline constexpr const char *RosterWorkFileName = "STUDENTS.TMP";

// s padded with blanks on the right to n characters, or cut to its first n.
std::string PadField(const std::string &s, int n);
// The 25-character record of a student.
std::string MakeRosterRecord(const std::string &name, int studentNumber);
// The name field of a record, padding kept.
std::string RosterName(const std::string &record);
// The student number of a record (its number field by value); nullopt when the field holds no
// number: such a record is damaged and names nobody (never student 0).
std::optional<int> RosterNumber(const std::string &record);
// What the readers of the roster that list it say, once per reading, when they passed over
// damaged records.
inline constexpr const char *DamagedRosterMessage =
    "STUDENTS.DAT holds damaged records. They are not listed.";
// The sound records of a roster, in file order; `damaged` tells whether any were left out.
std::vector<std::string> SoundRosterRecords(std::vector<std::string> records, bool &damaged);

// Whether some record of the roster holds that student number.
bool StudentNumberInUse(int studentNumber);
// The name field (21 characters, padding kept) of the first record with that number; empty
// when none has it or the roster cannot be read.
std::string StudentName(int studentNumber);

// The whole records of a file in file order, read in one go, as the single-user readers open
// them (created when missing). A file that does not exist and cannot be made (a read-only
// folder) reads as empty; `status` tells why a file that is there could not be read.
struct RecordFileContents {
    std::vector<std::string> records;
    platform::FileStatus status;
};
RecordFileContents ReadWholeRecordFile(const std::string &folder, const std::string &name,
                                       int recordLength);
// The same reading for a file that may be long: visit(record) for each whole record in file
// order, read in pieces of a bounded size.
platform::FileStatus ScanWholeRecordFile(const std::string &folder, const std::string &name,
                                         int recordLength,
                                         const std::function<void(std::string_view)> &visit);
// The roster in file order.
RecordFileContents ReadRoster(const std::string &folder);

// Fills a list with the roster's names in file order, each followed by 100 blanks and its two
// number characters (read back from the entry's end), none selected. A roster that cannot be
// read says why and lists what was read; damaged records are not listed, and it says so once.
void FillRosterList(platform::ListBox &list);

// Number -> name field of the first record with that number: one read of the roster for a
// listing of many records.
std::map<int, std::string> RosterNames(const std::string &folder);

// The lowest number from 1 up that no record holds; 0 when 1 to 99 are all taken.
int LowestFreeStudentNumber(const std::vector<std::string> &records);
