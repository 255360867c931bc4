#include "records/roster.h"

#include "records/state.h"

#include "platform/basic.h"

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
    return PadField(name, RosterNameLength) + PadField(std::to_string(studentNumber), 2) +
        PadField("99", 2);
}

std::string RosterName(const std::string &record)
{
    return platform::Left(record, RosterNameLength);
}

int RosterNumber(const std::string &record)
{
    return static_cast<int>(platform::Val(platform::Mid(record, 22, 2)));
}

RecordFileContents ReadWholeRecordFile(const std::string &folder, const std::string &name,
                                       int recordLength)
{
    RecordFileContents out;
    auto file = RecordFile::open(folder, name, recordLength, OpenMode::Shared);
    if (!file) {
        // A folder or file we may only read: a file that is not there reads as an empty one,
        // and one that is there can still be read.
        auto readOnly =
            RecordFile::open(folder, name, recordLength, OpenMode::ReadShared, Create::Never);
        if (!readOnly) {
            if (readOnly.error() != FileErrc::NotFound)
                out.status = readOnly.status();
            return out;
        }
        file = std::move(readOnly);
    }
    auto all = file->readAll();
    if (!all) {
        out.status = all.status();
        return out;
    }
    out.records = std::move(*all);
    return out;
}

RecordFileContents ReadRoster(const std::string &folder)
{
    return ReadWholeRecordFile(folder, RosterFileName, RosterRecordLength);
}

std::map<int, std::string> RosterNames(const std::string &folder)
{
    std::map<int, std::string> names;
    for (const std::string &r : ReadRoster(folder).records)
        names.emplace(RosterNumber(r), RosterName(r)); // the first record of a number wins
    return names;
}

bool StudentNumberInUse(int studentNumber)
{
    for (const std::string &r : ReadRoster(gRecordsPath).records)
        if (RosterNumber(r) == studentNumber)
            return true;
    return false;
}

std::string StudentName(int studentNumber)
{
    for (const std::string &r : ReadRoster(gRecordsPath).records)
        if (RosterNumber(r) == studentNumber)
            return RosterName(r);
    return {};
}

int LowestFreeStudentNumber(const std::vector<std::string> &records)
{
    std::set<int> used;
    for (const std::string &r : records)
        used.insert(RosterNumber(r));
    for (int n = 1; n <= MaxRosterStudents; ++n)
        if (!used.count(n))
            return n;
    return 0;
}
