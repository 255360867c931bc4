#include "records/activity_records.h"

#include "records/retry.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

const char *const CourseCode = "Q5";
const char *const ActivityFileName = "RECORDS.DAT";

std::string activityRecord(int unit, int lesson)
{
    using platform::Format;
    return std::string(CourseCode) + Format(gClassNum, "00") + Format(gStudentNum, "00") +
        platform::dateMMDDYY() + Format(unit, "00") + Format(lesson, "00") +
        Format(gProbsAttempted, "000") + Format(gProbsCorrect, "000") +
        Format(ActivityMinutes(), "000");
}

// A field value too wide for its field (a count above 999, a class number above 99) makes a
// record that no reader could take apart: it is refused before anything is written.
void checkLength(const std::string &record)
{
    if (record.size() != static_cast<std::size_t>(ActivityRecordLength))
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

} // namespace

namespace {

// A number field that lies inside the record: digits with blanks before or after them.
bool numberAt(const char *field, int length, int &value)
{
    int first = 0;
    while (first < length && field[first] == ' ')
        ++first;
    if (first == length)
        return false;
    int last = length - 1;
    while (field[last] == ' ')
        --last;
    int v = 0;
    for (int i = first; i <= last; ++i) {
        const unsigned digit = static_cast<unsigned char>(field[i]) - unsigned('0');
        if (digit > 9)
            return false;
        v = v * 10 + static_cast<int>(digit);
    }
    value = v;
    return true;
}

} // namespace

std::optional<int> RecordNumberField(std::string_view record, int start, int length)
{
    if (start < 1 || length < 1 || static_cast<std::size_t>(start - 1 + length) > record.size())
        return std::nullopt;
    int value = 0;
    if (!numberAt(record.data() + (start - 1), length, value))
        return std::nullopt;
    return value;
}

std::optional<ActivityRecordNumbers> ReadActivityRecordNumbers(std::string_view record)
{
    // Every reader of a whole file passes each record through here: one pass, no copies.
    if (record.size() < static_cast<std::size_t>(ActivityRecordLength))
        return std::nullopt;
    const char *r = record.data();
    ActivityRecordNumbers n;
    if (numberAt(r + 2, 2, n.classNumber) && numberAt(r + 4, 2, n.student) &&
        numberAt(r + 12, 2, n.unit) && numberAt(r + 14, 2, n.entry) &&
        numberAt(r + 16, 3, n.attempted) && numberAt(r + 19, 3, n.correct) &&
        numberAt(r + 22, 3, n.minutes))
        return n;
    return std::nullopt;
}

bool ActivityRecordIsSound(std::string_view record)
{
    return ReadActivityRecordNumbers(record).has_value();
}

bool RecordsAreKept()
{
    if (gRecordKeepingEnabled != 1)
        return false;
    if (gversion == 2)
        return !gStudentName.empty();
    if (gversion == 3)
        return !gClassName.empty() && !gStudentName.empty();
    platform::endProgram("Incorrect version number detected!");
}

int ActivityMinutes()
{
    // Measured on the monotonic counter: a clock set back or forward meanwhile (by hand, by a
    // daylight-saving change or a time correction) or midnight changes nothing.
    double elapsed = platform::monotonicSeconds() - gLessonRunStartSeconds;
    if (elapsed < 0)
        elapsed = 0;
    const double minutes = std::floor(std::nearbyint(elapsed) / 60) + 1;
    if (minutes > 999)
        return 999;
    return static_cast<int>(minutes);
}

void SavePracticeRecord()
{
    if (gProbsAttempted <= 0)
        return;
    std::string record = activityRecord(gChapter, gLesson);
    checkLength(record);
    addSessionEntry(record, 'P');
    if (RecordsAreKept())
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
    checkLength(record);
    addSessionEntry(record, 'T');
    if (RecordsAreKept())
        AppendRecord(record);
    // A retake replaces the code, so a failed retake turns a "C" back into "T".
    gProgressCode(gChapter, gLesson) = TestPassed(gProbsCorrect, gProbsAttempted) ? "C" : "T";
    SummarizeUnitProgress();
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void AppendRecord(std::string &record)
{
    const std::string field = platform::fitField(record, ActivityRecordLength);
    // The exclusive lock serialises the stations; the record goes in with one write after the
    // last whole record, so a reader never meets half of it.
    const platform::FileStatus saved = RetryRecordFileAccess([&] {
        auto file = platform::RecordFile::open(gRecordsPath, ActivityFileName, ActivityRecordLength,
                                               platform::OpenMode::WriteExclusive);
        if (!file)
            return file.status();
        return file->append(field).status();
    });
    if (saved.code == platform::FileErrc::Locked)
        platform::endProgram("We have tried to save your data, \r\n"
                             "but after 45 seconds it is still not possible.");
    if (saved.code == platform::FileErrc::TooLarge)
        platform::endProgram(std::string("We have tried to save your data, \r\nbut it is not possible.\r\n\r\n") +
                             RecordsFileFullMessage);
    if (!saved.ok())
        platform::endProgram("We have tried to save your data, \r\nbut it is not possible.\r\n\r\n"
                             "Error message: " + std::to_string(saved.errorNumber()) + " - " +
                             saved.description());
}
