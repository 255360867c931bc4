#include "records/activity_records.h"

#include "engine/flow/random.h"
#include "records/state.h"
#include "shell/state.h"

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

const char *const CourseCode = "Q5";
const char *const ActivityFileName = "RECORDS.DAT";
const char *const DiagnosticFileName = "Diag.dat";
constexpr double RetrySeconds = 45;

// Whether this activity is written to the files: only for a logged-in student. The session list
// and the progress codes change either way.
bool recordsAreKept()
{
    if (gRecordKeepingEnabled != 1)
        return false;
    if (gversion == 2)
        return !gStudentName.empty();
    if (gversion == 3)
        return !gClassName.empty() && !gStudentName.empty();
    platform::endProgram("Incorrect version number detected!");
}

std::string activityRecord(int unit, int lesson)
{
    using platform::Format;
    return std::string(CourseCode) + Format(gClassNum, "00") + Format(gStudentNum, "00") +
        platform::dateMMDDYY() + Format(unit, "00") + Format(lesson, "00") +
        Format(gProbsAttempted, "000") + Format(gProbsCorrect, "000") +
        Format(ActivityMinutes(), "000");
}

void checkLength(const std::string &record, std::size_t length)
{
    if (record.size() != length)
        platform::endProgram("Incorrect Record Length.");
}

// The session list keeps the latest 100 activities: a 101st drops the oldest.
void addSessionEntry(const std::string &record, char kind)
{
    const long seconds = static_cast<long>(std::floor(platform::timer()));
    const std::string entry = record + kind + platform::Format(static_cast<double>(seconds), "00000");
    if (gSessionRecordCount >= gSessionRecords.ubound()) {
        for (int i = gSessionRecords.lbound(); i < gSessionRecords.ubound(); ++i)
            gSessionRecords(i) = gSessionRecords(i + 1);
        gSessionRecords(gSessionRecords.ubound()) = entry;
        gSessionRecordCount = gSessionRecords.ubound();
        return;
    }
    ++gSessionRecordCount;
    gSessionRecords(gSessionRecordCount) = entry;
}

bool testPassed()
{
    return gProbsCorrect * 100.0 >= gTestPassingPercent * gProbsAttempted;
}

} // namespace

int ActivityMinutes()
{
    const double now = platform::timer();
    double elapsed = now - gLessonStartTime;
    // The start is the clock rounded to a whole second, so "now" may lie up to half a second
    // before it within the same day; only a clearly earlier time means the run passed midnight.
    if (now < gLessonStartTime - 0.5)
        elapsed += 86400;
    if (elapsed < 0)
        elapsed = 0;
    const long minutes = static_cast<long>(std::nearbyint(elapsed)) / 60 + 1;
    if (minutes < 0 || minutes > 999)
        return 999;
    return static_cast<int>(minutes);
}

void SavePracticeRecord()
{
    if (gProbsAttempted <= 0)
        return;
    std::string record = activityRecord(gChapter, gLesson);
    checkLength(record, ActivityRecordLength);
    addSessionEntry(record, 'P');
    if (recordsAreKept())
        AppendRecord(record);
    if (gProgressCode(gChapter, gLesson).empty())
        gProgressCode(gChapter, gLesson) = "W";
    SummarizeUnitProgress();
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void SaveTestRecord()
{
    int unit = 0;
    int lesson = 0;
    if (gChapterTestMode == 1 && gLessonTestMode != 1) {
        unit = gChapter + 50;
        lesson = gLesson;
    } else if (gLessonTestMode == 1 && gChapterTestMode != 1) {
        unit = gChapter;
        lesson = gLesson + 50;
    } else {
        platform::endProgram("Not clear if you are doing a test or not");
    }
    if (gProbsAttempted <= 0)
        return;
    std::string record = activityRecord(unit, lesson);
    checkLength(record, ActivityRecordLength);
    addSessionEntry(record, 'T');
    if (recordsAreKept())
        AppendRecord(record);
    // A retake replaces the code, so a failed retake turns a "C" back into "T".
    gProgressCode(gChapter, gLesson) = testPassed() ? "C" : "T";
    SummarizeUnitProgress();
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void AppendRecord(std::string &record)
{
    const double start = platform::timer();
    const std::string field = platform::fitField(record, ActivityRecordLength);
    for (;;) {
        auto file = platform::RecordFile::open(gRecordsPath, ActivityFileName, ActivityRecordLength,
                                               platform::OpenMode::WriteExclusive);
        if (file) {
            auto written = file->append(field);
            file->close();
            if (written)
                return;
        }
        // Another station holds the file, or the write failed: try again for a while.
        Delay(0.001);
        if (platform::timer() - start >= RetrySeconds)
            platform::endProgram("We have tried to save your data, \r\n"
                                 "but after 45 seconds it is still not possible.");
    }
}

void SaveDiagnosticRecord(int &recordNum)
{
    std::string chosen;
    std::string right;
    for (int i = 1; i <= gDiagnosticItemCount; ++i) {
        chosen += gDiagnosticItems(i, 3);
        right += gDiagnosticItems(i, 4);
    }
    using platform::Format;
    std::string record = std::string(CourseCode) + Format(gClassNum, "00") +
        Format(gStudentNum, "00") + platform::dateMMDDYY() + chosen + right;
    checkLength(record, DiagnosticRecordLength);
    if (recordsAreKept())
        WriteDiagnosticRecord(record, recordNum);
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void WriteDiagnosticRecord(std::string &record, int &recordNum)
{
    const double start = platform::timer();
    const std::string field = platform::fitField(record, DiagnosticRecordLength);
    platform::FileStatus last;
    for (;;) {
        auto file = platform::RecordFile::open(gRecordsPath, DiagnosticFileName,
                                               DiagnosticRecordLength,
                                               platform::OpenMode::WriteExclusive);
        if (file) {
            if (recordNum == -1) {
                auto written = file->append(field);
                if (written)
                    return;
                last = written.status();
            } else {
                platform::FileStatus written = file->write(recordNum, field);
                if (written)
                    return;
                last = written;
            }
            file->close();
        } else {
            last = file.status();
        }
        Delay(0.001);
        if (platform::timer() - start >= RetrySeconds)
            platform::endProgram("We have tried to save your data, \r\n"
                                 "but after 45 seconds it is still not possible.\r\n\r\n"
                                 "Error message: " + std::to_string(last.errorNumber()) + " - " +
                                 last.description());
    }
}

void SummarizeUnitProgress()
{
    for (int u = 1; u <= gChapterCount; ++u) {
        const int n = gLessonCount(u);
        std::string joined;
        for (int e = 1; e <= n; ++e)
            joined += gProgressCode(u, e);
        if (joined.empty())
            gProgressCode(u, 0) = "";
        else if (joined == std::string(static_cast<std::size_t>(n), 'C'))
            gProgressCode(u, 0) = "C";
        else
            gProgressCode(u, 0) = "W";
    }
}
