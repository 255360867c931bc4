/*
 * Reads the roster and the shared record files, and fixes the layout of a roster record: a padded
 * name, a two-character number read from position 22, and a closing "99" field. The readers open a
 * file shared and fall back to read-only. A file that is absent and cannot be made comes back as
 * no records with an ok status. FillRosterList builds list items whose first 21 characters and
 * last two characters the records window reads back as the name and the number. Each lookup reads
 * the whole roster again, so it always sees the file as it is now.
 */
#include "records/roster.h"

#include "records/activity_records.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/forms.h"
#include "platform/runtime.h"

#include <algorithm>
#include <optional>
#include <set>

using platform::Create;
using platform::FileErrc;
using platform::OpenMode;
using platform::RecordFile;

std::string PadField(const std::string &s, int n)
{
    return platform::fitField(s, n);
}

std::string MakeRosterRecord(const std::string &name, int studentNumber)
{
    // A record is the name padded to RosterNameLength, the number padded to 2, then "99" padded to
    // 2.
    return PadField(name, RosterNameLength) + PadField(std::to_string(studentNumber), 2) +
        PadField("99", 2);
}

std::string RosterName(const std::string &record)
{
    return platform::Left(record, RosterNameLength);
}

std::optional<int> RosterNumber(const std::string &record)
{
    // The student number is read from the two characters at position 22. A field that is not a
    // number gives nullopt.
    return RecordNumberField(record, 22, 2);
}

std::vector<std::string> SoundRosterRecords(std::vector<std::string> records, bool &damaged)
{
    // remove_if keeps the sound records in their original order, and the flag tells the caller
    // whether any record was dropped.
    const auto firstDamaged = std::remove_if(records.begin(), records.end(), [](const std::string &r) {
        return !RosterNumber(r).has_value();
    });
    damaged = firstDamaged != records.end();
    records.erase(firstDamaged, records.end());
    return records;
}

namespace {

// Opens a file as the single-user readers do: created when missing; a folder or file we may
// only read is opened for reading; a file that is not there and cannot be made is nullopt with
// an ok status.
std::optional<RecordFile> openForReading(const std::string &folder, const std::string &name,
                                         int recordLength, platform::FileStatus &status)
{
    auto file = RecordFile::open(folder, name, recordLength, OpenMode::Shared);
    if (file)
        return std::move(*file);
    // The fallback never creates the file, so a folder that can only be read does not end in a
    // failed create.
    auto readOnly = RecordFile::open(folder, name, recordLength, OpenMode::ReadShared, Create::Never);
    if (readOnly)
        return std::move(*readOnly);
    // NotFound leaves the status ok: a missing file reads as empty. Any other error is handed
    // back.
    if (readOnly.error() != FileErrc::NotFound)
        status = readOnly.status();
    return std::nullopt;
}

} // namespace

RecordFileContents ReadWholeRecordFile(const std::string &folder, const std::string &name,
                                       int recordLength)
{
    RecordFileContents out;
    std::optional<RecordFile> file = openForReading(folder, name, recordLength, out.status);
    if (!file)
        return out;
    auto all = file->readAll();
    if (!all) {
        // When reading fails after a successful open, the caller gets the error and no records.
        out.status = all.status();
        return out;
    }
    out.records = std::move(*all);
    return out;
}

platform::FileStatus ScanWholeRecordFile(const std::string &folder, const std::string &name,
                                         int recordLength,
                                         const std::function<void(std::string_view)> &visit)
{
    platform::FileStatus status;
    std::optional<RecordFile> file = openForReading(folder, name, recordLength, status);
    if (!file)
        return status;
    return file->scan(visit);
}

RecordFileContents ReadRoster(const std::string &folder)
{
    return ReadWholeRecordFile(folder, RosterFileName, RosterRecordLength);
}

void FillRosterList(platform::ListBox &list)
{
    list.clear();
    const RecordFileContents roster = ReadRoster(gRecordsPath);
    // A failed read is reported, and the list is still filled, here from an empty set of records.
    if (!roster.status.ok())
        platform::msgBox("Failed in attempt to read file STUDENTS.DAT\r\n\r\n" +
                         roster.status.description());
    bool damaged = false;
    for (const std::string &r : SoundRosterRecords(roster.records, damaged))
        list.addItem(RosterName(r) + std::string(100, ' ') + platform::Mid(r, 22, 2));
    // The list starts with nothing selected, so the selected-student buttons stay off until a name
    // is clicked.
    list.setListIndex(-1);
    if (damaged)
        platform::msgBox(DamagedRosterMessage);
}

std::map<int, std::string> RosterNames(const std::string &folder)
{
    std::map<int, std::string> names;
    for (const std::string &r : ReadRoster(folder).records)
        if (const std::optional<int> number = RosterNumber(r))
            names.emplace(*number, RosterName(r)); // the first record of a number wins
    return names;
}

bool StudentNumberInUse(int studentNumber)
{
    // A record with no readable number yields nullopt, which never equals an int, so a damaged
    // record never matches.
    for (const std::string &r : ReadRoster(gRecordsPath).records)
        if (RosterNumber(r) == studentNumber)
            return true;
    return false;
}

std::string StudentName(int studentNumber)
{
    // Gives the name field with its padding. A number that is not in the roster gives an empty
    // string.
    for (const std::string &r : ReadRoster(gRecordsPath).records)
        if (RosterNumber(r) == studentNumber)
            return RosterName(r);
    return {};
}

int LowestFreeStudentNumber(const std::vector<std::string> &records)
{
    std::set<int> used;
    for (const std::string &r : records)
        if (const std::optional<int> number = RosterNumber(r))
            used.insert(*number);
    // Gives the lowest number from 1 to MaxRosterStudents not yet in use; with 1, 2 and 4 taken it
    // gives 3. It gives 0 when every number is taken.
    for (int n = 1; n <= MaxRosterStudents; ++n)
        if (!used.count(n))
            return n;
    return 0;
}
