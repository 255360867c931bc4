#include "records/progress_codes.h"

#include "records/activity_records.h"
#include "records/retry.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/color.h"
#include "platform/forms.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <vector>

namespace {

const char *const ActivityFileName = "RECORDS.DAT";

int fieldValue(const std::string &record, int start, int length)
{
    return static_cast<int>(platform::Val(platform::Mid(record, start, length)));
}

void clearLessonCodes()
{
    for (int u = 1; u <= 20; ++u)
        for (int e = 1; e <= 20; ++e)
            gProgressCode(u, e).clear();
}

// Applies one record of the student. Records that cannot come from the writers (a unit or entry
// outside the catalogue's range, a test without problems) are passed over, so that one damaged
// record does not keep the student from the course.
void applyRecord(const std::string &record)
{
    int unit = fieldValue(record, 13, 2);
    int entry = fieldValue(record, 15, 2);
    const int attempted = fieldValue(record, 17, 3);
    const int correct = fieldValue(record, 20, 3);
    bool test = false;
    if (entry >= 51) {
        entry -= 50;
        test = true;
    }
    if (unit >= 51) {
        unit -= 50;
        test = true;
    }
    if (unit < 1 || unit > 20 || entry < 1 || entry > 20)
        return;
    std::string &code = gProgressCode(unit, entry);
    if (!test) {
        if (code.empty())
            code = "W";
        return;
    }
    if (attempted <= 0)
        return;
    code = TestPassed(correct, attempted) ? "C" : "T";
}

} // namespace

bool TestPassed(int correct, int attempted)
{
    // Both sides are whole numbers well inside a double's exact range.
    return static_cast<double>(correct) * 100 >= gTestPassingPercent * attempted;
}

void LoadProgressCodes(int &classNum, int &studentNum)
{
    clearLessonCodes();

    std::vector<std::string> records;
    bool missing = false;
    // A shared read lock: several stations may read at once, but never while one is writing,
    // so no half-written record is read.
    const bool read = RetryRecordFileAccess([&] {
        auto file = platform::RecordFile::open(gRecordsPath, ActivityFileName,
                                               ActivityRecordLength,
                                               platform::OpenMode::ReadDenyWrite,
                                               platform::Create::Never);
        if (!file) {
            missing = file.error() == platform::FileErrc::NotFound;
            return missing;
        }
        auto all = file->readAll();
        if (!all)
            return false;
        records = std::move(*all);
        return true;
    });
    if (!read) {
        platform::msgBox("Failed in attempt to read file RECORDS.DAT");
        SummarizeUnitProgress();
        return;
    }

    // Only this course's records of this student count; class 99 is the single-user class.
    for (const std::string &record : records) {
        if (record.compare(0, 2, "Q5") != 0)
            continue;
        if (fieldValue(record, 3, 2) != classNum || fieldValue(record, 5, 2) != studentNum)
            continue;
        applyRecord(record);
    }
    SummarizeUnitProgress();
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

void DrawProgressCodes(platform::PictureBox &units, platform::PictureBox &lessons, int unit)
{
    using platform::colors::Blue;
    using platform::colors::Red;
    platform::Surface &p1 = units.surface();
    platform::Surface &p2 = lessons.surface();
    p1.cls();
    p2.cls();

    for (int e = 1; e <= gLessonCount(unit); ++e) {
        const std::string &code = gProgressCode(unit, e);
        if (code.empty())
            continue;
        if (code == "C") {
            p2.line(0.1, e - 0.5, 0.25, e - 0.1, Blue);
            p2.line(0.25, e - 0.1, 0.55, e - 0.8, Blue);
        } else if (code == "T" || code == "W") {
            // "T" is set in a little; "W" is wider and starts at the edge.
            p2.setForeColor(Red);
            p2.setCurrentX(code == "T" ? 0.15 : 0);
            p2.setCurrentY(e - 1);
            p2.print(code);
        } else {
            platform::endProgram();
        }
    }

    for (int u = 1; u <= gChapterCount; ++u) {
        const std::string &code = gProgressCode(u, 0);
        if (code.empty())
            continue;
        if (code == "C") {
            p1.line(0.2, u - 0.5, 0.4, u - 0.1, Blue);
            p1.line(0.4, u - 0.1, 0.8, u - 0.9, Blue);
        } else if (code == "W") {
            p1.setForeColor(Red);
            p1.setCurrentX(0);
            p1.setCurrentY(u - 1);
            p1.print("W");
        } else {
            platform::endProgram();
        }
    }
}
