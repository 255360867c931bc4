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

int fieldValue(const std::string &record, int start, int length)
{
    return static_cast<int>(platform::Val(platform::Mid(record, start, length)));
}

bool isStudentsRecord(const std::string &record, int classNum, int studentNum)
{
    return record.compare(0, 2, "Q5") == 0 && fieldValue(record, 3, 2) == classNum &&
        fieldValue(record, 5, 2) == studentNum;
}

// Writes `field` into the open file where the student's record belongs; gives its number.
platform::FileResult<int> placeRecord(platform::RecordFile &file, const std::string &field,
                                      int recordNum)
{
    const int classNum = fieldValue(field, 3, 2);
    const int studentNum = fieldValue(field, 5, 2);
    auto all = file.readAll();
    if (!all)
        return all.status();
    int target = -1;
    const int count = static_cast<int>(all->size());
    if (recordNum >= 1 && recordNum <= count &&
        isStudentsRecord((*all)[recordNum - 1], classNum, studentNum))
        target = recordNum;
    for (int r = 1; target == -1 && r <= count; ++r)
        if (isStudentsRecord((*all)[r - 1], classNum, studentNum))
            target = r;
    if (target == -1)
        return file.append(field);
    if (platform::FileStatus s = file.write(target, field); !s)
        return s;
    return target;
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
    std::string record = std::string("Q5") + Format(gClassNum, "00") + Format(gStudentNum, "00") +
        platform::dateMMDDYY() + chosen + right;
    if (record.size() != static_cast<std::size_t>(DiagnosticRecordLength))
        platform::endProgram("Incorrect Record Length.");
    if (RecordsAreKept())
        WriteDiagnosticRecord(record, recordNum);
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void WriteDiagnosticRecord(std::string &record, int &recordNum)
{
    const std::string field = platform::fitField(record, DiagnosticRecordLength);
    platform::FileStatus last;
    const bool saved = RetryRecordFileAccess([&] {
        auto file = platform::RecordFile::open(gRecordsPath, DiagnosticFileName,
                                               DiagnosticRecordLength,
                                               platform::OpenMode::WriteExclusive);
        if (!file) {
            last = file.status();
            return false;
        }
        auto placed = placeRecord(*file, field, recordNum);
        if (!placed) {
            last = placed.status();
            return false;
        }
        recordNum = *placed;
        return true;
    });
    if (!saved)
        platform::endProgram("We have tried to save your data, \r\n"
                             "but after 45 seconds it is still not possible.\r\n\r\n"
                             "Error message: " + std::to_string(last.errorNumber()) + " - " +
                             last.description());
}

void EraseDiagnosticResults(int &studentNum)
{
    if (studentNum != -1 && studentNum <= 0)
        platform::endProgram("Student number not correct");
    const int number = studentNum;
    platform::ReplaceOptions options;
    options.keepWorkFile = true;
    platform::FileStatus last;
    const bool erased = RetryRecordFileAccess([&] {
        auto kept = platform::removeRecords(
            gRecordsPath, DiagnosticFileName, DiagnosticWorkFileName, DiagnosticRecordLength,
            [number](const std::string &record) {
                return number != -1 && fieldValue(record, 5, 2) != number;
            },
            options);
        last = kept.status();
        return kept.ok();
    });
    if (!erased)
        platform::msgBox("The diagnostic test results could not be erased: Diag.dat is in use "
                         "or cannot be written.\r\n\r\nError message: " +
                             std::to_string(last.errorNumber()) + " - " + last.description(),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}
