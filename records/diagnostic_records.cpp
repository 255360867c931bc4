/*
 * Keeps diagnostic test results in Diag.dat, one fixed-length record per student.
 * SaveDiagnosticRecord builds the record from gDiagnosticItems and passes it to
 * WriteDiagnosticRecord. That function opens the file exclusively inside RetryRecordFileAccess and
 * lets placeRecord choose between appending and replacing the student's record in place.
 * EraseDiagnosticResults filters the file through removeRecords. A failed write ends the program,
 * while a failed erase is reported and returned as false.
 */
#include "records/diagnostic_records.h"

#include "records/activity_records.h"
#include "records/retry.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

namespace {

const char *const DiagnosticFileName = "Diag.dat";
const char *const DiagnosticWorkFileName = "Diag.TMP";

// The student's record: course "Q5" and the class and student numbers, each field a number.
bool isStudentsRecord(const std::string &record, int classNum, int studentNum)
{
    // A field that is not a number never equals a class or student number, so a record with such a
    // field matches no student.
    return record.compare(0, 2, "Q5") == 0 && RecordNumberField(record, 3, 2) == classNum &&
        RecordNumberField(record, 5, 2) == studentNum;
}

// Puts `field` where the student's record belongs in the open file; gives its number. A new
// record is appended with one write after the last whole record. An existing one is replaced
// through the work file under the file's lock, so that a program killed meanwhile leaves the
// old record or the new one, never a mix of the two.
platform::FileResult<int> placeRecord(platform::RecordFile &file, const std::string &field,
                                      int recordNum)
{
    const int classNum = RecordNumberField(field, 3, 2).value_or(-1);
    const int studentNum = RecordNumberField(field, 5, 2).value_or(-1);
    auto all = file.readAll();
    if (!all)
        return all.status();
    int target = -1;
    const int count = static_cast<int>(all->size());
    // The slot the caller remembers wins while it still holds this student. If recordNum is 5 but
    // another student now holds that slot, the scan runs instead, may find the student at 2, and 2
    // is returned.
    if (recordNum >= 1 && recordNum <= count &&
        isStudentsRecord((*all)[recordNum - 1], classNum, studentNum))
        target = recordNum;
    for (int r = 1; target == -1 && r <= count; ++r)
        if (isStudentsRecord((*all)[r - 1], classNum, studentNum))
            target = r;
    // With no record of the student, the field is appended and its number comes from append.
    if (target == -1)
        return file.append(field);
    (*all)[target - 1] = field;
    if (platform::FileStatus s = platform::replaceOpenRecords(file, gRecordsPath, DiagnosticFileName,
                                                              DiagnosticWorkFileName, *all);
        !s)
        return s;
    return target;
}

std::string failureMessage(const platform::FileStatus &last)
{
    // TooLarge gets only the full-file text, with no error number; Locked, the code the retries
    // wait on, is reported with the 45 seconds.
    if (last.code == platform::FileErrc::TooLarge)
        return std::string("We have tried to save your data, \r\nbut it is not possible.\r\n\r\n") +
            DiagnosticFileFullMessage;
    const bool locked = last.code == platform::FileErrc::Locked;
    return std::string("We have tried to save your data, \r\n") +
        (locked ? "but after 45 seconds it is still not possible." : "but it is not possible.") +
        "\r\n\r\nError message: " + std::to_string(last.errorNumber()) + " - " +
        last.description();
}

} // namespace

void SaveDiagnosticRecord(int &recordNum)
{
    std::string chosen;
    std::string right;
    for (int i = 1; i <= gDiagnosticItemCount; ++i) {
        chosen += gDiagnosticItems(i, 3);
        right += gDiagnosticItems(i, 4);
    }
    using platform::Format;
    // The heading is 2 + 2 + 2 + 6 = 12 characters, followed by the chosen and then the right
    // letters. With 30 one-letter items the length is 12 + 30 + 30 = 72, and any other length ends
    // the program.
    std::string record = std::string("Q5") + Format(gClassNum, "00") + Format(gStudentNum, "00") +
        platform::dateMMDDYY() + chosen + right;
    if (record.size() != static_cast<std::size_t>(DiagnosticRecordLength))
        platform::endProgram("Incorrect Record Length.");
    if (RecordsAreKept())
        WriteDiagnosticRecord(record, recordNum);
    // The counters are reset whether or not records are kept.
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void WriteDiagnosticRecord(std::string &record, int &recordNum)
{
    const std::string field = platform::fitField(record, DiagnosticRecordLength);
    // Opening and placing are retried together, and recordNum changes only when both succeed.
    const platform::FileStatus saved = RetryRecordFileAccess([&] {
        auto file = platform::RecordFile::open(gRecordsPath, DiagnosticFileName,
                                               DiagnosticRecordLength,
                                               platform::OpenMode::WriteExclusive);
        if (!file)
            return file.status();
        auto placed = placeRecord(*file, field, recordNum);
        if (!placed)
            return placed.status();
        recordNum = *placed;
        return platform::FileStatus::success();
    });
    // Any failure left after the retries ends the program with failureMessage's text.
    if (!saved.ok())
        platform::endProgram(failureMessage(saved));
}

bool EraseDiagnosticResults(int &studentNum)
{
    // -1 and positive numbers pass; 0 or any other negative number ends the program.
    if (studentNum != -1 && studentNum <= 0)
        platform::endProgram("Student number not correct");
    const int number = studentNum;
    platform::ReplaceOptions options;
    options.keepWorkFile = true;
    // A record whose student field is no number is nobody's: it stays.
    const platform::FileStatus erased = RetryRecordFileAccess([&] {
        return platform::removeRecords(
                   gRecordsPath, DiagnosticFileName, DiagnosticWorkFileName,
                   DiagnosticRecordLength,
                   [number](const std::string &record) {
                       // Returning true keeps a record. With -1 nothing is kept; otherwise every
                       // record with a different student number, or none, stays, whatever its
                       // course or class.
                       return number != -1 && RecordNumberField(record, 5, 2) != number;
                   },
                   options)
            .status();
    });
    if (!erased.ok())
        platform::msgBox("The diagnostic test results could not be erased: Diag.dat is in use "
                         "or cannot be written.\r\n\r\nError message: " +
                             std::to_string(erased.errorNumber()) + " - " + erased.description(),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return erased.ok();
}
