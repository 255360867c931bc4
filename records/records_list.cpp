#include "records/records_list.h"

#include "engine/text/frmpr.h"
#include "records/roster.h"
#include "records/state.h"
#include "engine/flow/course_info.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

#include <algorithm>
#include <numeric>
#include <vector>

using platform::Format;
using platform::Left;
using platform::Mid;
using platform::Val;

namespace {

// The student selector of the previous load, for a reload after a new sort option.
int lastSelector = -1;

// Every key ends in the record's place among the listed lines, so no two keys are equal and
// records of otherwise equal key keep their file order. Nine digits hold any file.
std::string sequenceText(int sequence)
{
    return Format(sequence, "000000000");
}

// A number field by its value. Fields are normally plain digits, read directly; anything else
// is read as Val reads it.
int fieldValue(const std::string &s, int start, int length)
{
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (start >= 1 && from + static_cast<std::size_t>(length) <= s.size()) {
        int value = 0;
        bool digits = true;
        for (std::size_t i = from; i < from + static_cast<std::size_t>(length) && digits; ++i) {
            digits = s[i] >= '0' && s[i] <= '9';
            value = value * 10 + (s[i] - '0');
        }
        if (digits)
            return value;
    }
    return static_cast<int>(Val(Mid(s, start, length)));
}

// Courses of the series (and the "B" family) mark tests by adding 50 to the unit or entry.
bool marksTests(const std::string &course)
{
    return !course.empty() && (course[0] == 'Q' || course[0] == 'B');
}

std::string padRight(const std::string &s, int width)
{
    return platform::fitField(s, width);
}

// Right-aligned in `width`; a longer number widens the field.
std::string rightAligned(long long n, int width)
{
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// A record of another course of the series is listed under that course's title with its unit
// and lesson numbers: this course's lesson titles would name the wrong lessons.
std::string neutralTopic(const std::string &course, int unit, int entry, char kind)
{
    std::string title = CourseTitle(course);
    if (title.empty())
        title = "Course " + course;
    std::string numbers = "U" + std::to_string(unit);
    if (kind != 'U')
        numbers += " L" + std::to_string(entry);
    return numbers + " " + title;
}

bool inCatalogue(int unit, int entry)
{
    return unit >= 1 && unit <= 20 && entry >= 1 && entry <= 20;
}

std::string displayedTopic(const std::string &course, int unit, int entry, char kind)
{
    if (course == ThisCourseCode) {
        if (kind == 'U' && unit >= 1 && unit <= 20)
            return "Unit " + std::to_string(unit) + ": " + gChapterTitle(unit);
        if (kind != 'U' && inCatalogue(unit, entry))
            return gLessonShortTitle(unit, entry);
        return neutralTopic(course, unit, entry, kind);
    }
    if (marksTests(course))
        return neutralTopic(course, unit, entry, kind);
    // Other course families keep no topic titles here; 99 in the unit field is their test of
    // various problem types.
    return unit == 99 ? "Test...various prob types" : std::string();
}

std::string percentKey(const std::string &line)
{
    const int attempted = fieldValue(line, 34, 3);
    const int correct = fieldValue(line, 37, 3);
    if (correct == 0)
        return "   ";
    return Format(std::min(999, RecordPercent(attempted, correct)), "000");
}

std::string sortKey(const std::string &line, int sequence)
{
    const std::string name = Left(line, 21);
    const std::string date = SortableDate(Mid(line, 22, 6));
    const std::string seq = sequenceText(sequence);
    switch (gRecordSortField) {
    case 2: return percentKey(line) + name + date + seq;
    case 3: return date + name + seq;
    case 4:
        return RecordTopic(Mid(line, 28, 2), Mid(line, 30, 2), Mid(line, 32, 2), Mid(line, 43, 1)) +
            name + date + seq;
    default: return name + date + seq;
    }
}

// The arrays hold the documented 1000 lines and grow when more records match.
void ensureCapacity(int count)
{
    if (count <= gRecordListLines.ubound())
        return;
    const int size = std::max(count, gRecordListLines.ubound() * 2);
    gRecordListLines.redimPreserve(1, size);
    gRecordListKeys.redimPreserve(1, size);
}

platform::Font courierBold(double size)
{
    platform::Font f;
    f.name = "Courier New";
    f.size = size;
    f.bold = true;
    return f;
}

platform::Font sansBold(double size)
{
    platform::Font f;
    f.name = "MS Sans Serif";
    f.size = size;
    f.bold = true;
    return f;
}

} // namespace

const std::string &SiblingCourseName()
{
    static const std::string name = "Basic Math";
    return name;
}

ActivityRecordFields ReadActivityFields(const std::string &record)
{
    ActivityRecordFields f;
    f.course = Left(record, 2);
    f.classNumber = fieldValue(record, 3, 2);
    f.student = fieldValue(record, 5, 2);
    f.date = Mid(record, 7, 6);
    f.unit = fieldValue(record, 13, 2);
    f.entry = fieldValue(record, 15, 2);
    f.attempted = fieldValue(record, 17, 3);
    f.correct = fieldValue(record, 20, 3);
    f.minutes = fieldValue(record, 23, 3);
    return f;
}

std::string MakeRecordListLine(const std::string &record, const std::string &name)
{
    std::string adjusted = platform::fitField(record, 25);
    const std::string course = Left(adjusted, 2);
    std::string kind = " ";
    if (marksTests(course)) {
        const int entry = fieldValue(adjusted, 15, 2);
        const int unit = fieldValue(adjusted, 13, 2);
        if (entry > 50) {
            kind = "T";
            adjusted.replace(14, 2, Format(entry - 50, "00"));
        } else if (unit > 50) {
            kind = "U";
            adjusted.replace(12, 2, Format(unit - 50, "00"));
        }
    }
    const std::string yymmdd = Mid(adjusted, 11, 2) + Mid(adjusted, 7, 4);
    return padRight(name, 21) + yymmdd + course + Mid(adjusted, 13, 13) + kind;
}

int RecordPercent(int attempted, int correct)
{
    if (attempted == 0)
        return 100;
    return static_cast<int>(platform::Int(correct * 100.0 / attempted + 0.5));
}

std::string PracticeGrade(int attempted, int percent)
{
    if (attempted < 5)
        return {};
    if (percent >= 90)
        return "A";
    if (percent >= 80)
        return "B";
    if (percent >= 70)
        return "C";
    return "D";
}

std::string SortableDate(const std::string &yymmdd)
{
    const std::string yy = Left(yymmdd, 2);
    const bool twentyFirst = yy.size() == 2 && yy[0] >= '0' && yy[0] <= '9' && yy[1] >= '0' &&
        yy[1] <= '9' && Val(yy) < 80;
    return (twentyFirst ? "20" : "19") + yymmdd;
}

RecordLineParts SplitRecordListLine(const std::string &line)
{
    RecordLineParts p;
    p.name = Left(line, 21);
    p.yymmdd = Mid(line, 22, 6);
    p.course = Mid(line, 28, 2);
    p.unit = fieldValue(line, 30, 2);
    p.entry = fieldValue(line, 32, 2);
    p.attempted = fieldValue(line, 34, 3);
    p.correct = fieldValue(line, 37, 3);
    p.minutes = fieldValue(line, 40, 3);
    const std::string kind = Mid(line, 43, 1);
    p.kind = kind.empty() ? ' ' : kind[0];
    p.topic = displayedTopic(p.course, p.unit, p.entry, p.kind);
    p.activity = p.kind == 'T' ? "Lesson Test" : p.kind == 'U' ? "Unit Test" : "Practice";
    p.percent = RecordPercent(p.attempted, p.correct);
    if (p.kind != 'T' && p.kind != 'U')
        p.grade = PracticeGrade(p.attempted, p.percent);
    p.passed = p.percent >= gTestPassingPercent;
    return p;
}

std::string FormatRecordLine(const std::string &line)
{
    const RecordLineParts p = SplitRecordListLine(line);
    const std::string mmddyy = Mid(p.yymmdd, 3, 4) + Left(p.yymmdd, 2);
    std::string out = padRight(Left(p.name, 16), 16) + "  " + padRight(mmddyy, 6) + "  " +
        padRight(p.topic, 24) + "  " + padRight(p.activity, 11) + " " +
        rightAligned(p.attempted, 3) + "  " + rightAligned(p.correct, 4) + "  " +
        rightAligned(p.percent, 4) + "  ";
    if (p.kind == 'T' || p.kind == 'U')
        out += p.passed ? "         Yes  " : "         No   ";
    else
        out += "   " + (p.grade.empty() ? std::string(" ") : p.grade) + std::string(10, ' ');
    return out + rightAligned(p.minutes, 3);
}

std::string RecordTopic(const std::string &course, const std::string &unit,
                        const std::string &entry, const std::string &kind)
{
    const int u = static_cast<int>(Val(unit));
    const int e = static_cast<int>(Val(entry));
    const char k = kind.empty() ? ' ' : kind[0];
    if (course == ThisCourseCode) {
        if (k == 'U' && u >= 1 && u <= 20)
            return "Unit Test: " + gChapterTitle(u);
        if (k != 'U' && inCatalogue(u, e))
            return gLessonShortTitle(u, e);
        return neutralTopic(course, u, e, k);
    }
    if (marksTests(course))
        return neutralTopic(course, u, e, k);
    return e == 99 ? "Test...various prob types" : std::string();
}

std::string CourseTitle(const std::string &code)
{
    const std::string c = platform::UCase(code);
    if (c == ThisCourseCode)
        return CourseTitle() + " - Fendrix Series";
    if (c == SiblingCourseCode)
        return SiblingCourseName() + " - Fendrix Series";
    return {};
}

int ReadRecordListLines(int selector,
                        const std::function<std::string(const std::string &, int)> &key)
{
    const RecordFileContents file =
        ReadWholeRecordFile(gRecordsPath, ActivityRecordsFile, 25);
    if (!file.status.ok()) {
        platform::msgBox("Failed in attempt to read file RECORDS.DAT\r\n\r\n" +
                         file.status.description());
        return -1;
    }
    // The roster is read once for the whole listing.
    const std::map<int, std::string> names = RosterNames(gRecordsPath);
    int count = 0;
    for (const std::string &record : file.records) {
        const int student = fieldValue(record, 5, 2);
        if (selector != -1 && student != selector)
            continue;
        ++count;
        ensureCapacity(count);
        const auto found = names.find(student);
        // A record whose student has left the roster still shows whose it was.
        const std::string name =
            found != names.end() ? found->second : "(Student " + std::to_string(student) + ")";
        gRecordListLines(count) = MakeRecordListLine(record, name);
        gRecordListKeys(count) = key(gRecordListLines(count), count);
    }
    return count;
}

void LoadRecordList(int selector)
{
    if (selector == -99)
        selector = lastSelector;
    lastSelector = selector;

    const int count = ReadRecordListLines(selector, sortKey);
    if (count < 0) {
        gRecordListCount = 0;
        return;
    }
    gRecordListCount = count;
    if (count == 0) {
        platform::msgBox("No records found.");
        return;
    }
    SortRecordList(gRecordListKeys, gRecordListLines, gRecordSortDirection, count);

    FrmDisplay &w = frmDisplay();
    if (selector != -1) {
        // One student's list opens sorted by date: the name is the same on every line.
        if (w.optSort(1).value())
            w.optSort(3).setValue(true);
        w.optSort(1).setEnabled(false);
    }
    w.lstRecords.clear();
    for (int i = 1; i <= gRecordListCount; ++i)
        w.lstRecords.addItem(FormatRecordLine(gRecordListLines(i)));
}

void SortRecordList(platform::Array<std::string> &keys, platform::Array<std::string> &lines,
                    int direction, int count)
{
    if (direction != 1 && direction != 2)
        return;
    const int first = keys.lbound();
    count = std::min(count, keys.ubound() - first + 1);
    if (count < 2)
        return;
    // Keys are unique (each ends in its sequence number), so any correct sort gives the
    // order of the original exchange sort.
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), first);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return direction == 1 ? keys(a) < keys(b) : keys(b) < keys(a);
    });
    std::vector<std::string> sortedKeys;
    std::vector<std::string> sortedLines;
    sortedKeys.reserve(order.size());
    sortedLines.reserve(order.size());
    for (int i : order) {
        sortedKeys.push_back(std::move(keys(i)));
        sortedLines.push_back(std::move(lines(i)));
    }
    for (int i = 0; i < count; ++i) {
        keys(first + i) = std::move(sortedKeys[static_cast<std::size_t>(i)]);
        lines(first + i) = std::move(sortedLines[static_cast<std::size_t>(i)]);
    }
}

// ---- the window ----------------------------------------------------------------------------

FrmDisplay::FrmDisplay()
    : platform::Form("frmDisplay"),
      lblName(this, "lblName"),
      lblDate(this, "lblDate"),
      lblTopic(this, "lblTopic"),
      lblActivity(this, "lblActivity"),
      lblAttempted(this, "lblAttempted"),
      lblCorrect(this, "lblCorrect"),
      lblPercent(this, "lblPercent"),
      lblGrade(this, "lblGrade"),
      lblPassTest(this, "lblPassTest"),
      lblMinutes(this, "lblMinutes"),
      lstRecords(this, "lstRecords"),
      lblPracticeGradeComment(this, "lblPracticeGradeComment"),
      lblTestPassingGradeComment(this, "lblTestPassingGradeComment"),
      fraSort(this, "fraSort"),
      optSort(&fraSort, "optSort", 1, 4),
      fraSortDir(this, "fraSortDir"),
      optSortDir(&fraSortDir, "optSortDir", 1, 2),
      cmdOK(this, "cmdOK")
{
    const platform::Font listFont = courierBold(9.75);
    const int charPixels = platform::fonts::charAdvance(listFont, 'M');
    const int tpp = platform::TwipsPerPixel;
    const double left = 240;
    // 98 columns, the list's border and a scroll bar.
    const double listWidth = (98 * charPixels + 4 + 18) * tpp;
    const double columnX0 = left + 2 * tpp; // text starts inside the list's border

    setCaption("STUDENT RECORDS");
    setBackColor(platform::rgb(192, 192, 192));
    setWidth(listWidth + 2 * left + 2 * platform::frame::Border * tpp);

    struct Head {
        platform::Label *label;
        const char *caption;
        int column; // first column of the field
        int columns;
    };
    const Head heads[] = {
        {&lblName, "Name", 1, 16},           {&lblDate, "Date", 19, 6},
        {&lblTopic, "Lesson", 27, 24},       {&lblActivity, "Activity", 53, 11},
        {&lblAttempted, "Probs Att.", 64, 5}, {&lblCorrect, "Probs Corr.", 69, 6},
        {&lblPercent, "Pct. Corr.", 75, 5},  {&lblGrade, "Practice Grade*", 81, 9},
        {&lblPassTest, "Pass Test?**", 90, 6}, {&lblMinutes, "Mins.", 95, 5},
    };
    for (const Head &h : heads) {
        h.label->setCaption(h.caption);
        h.label->setFont(sansBold(8.25));
        h.label->setWordWrap(true);
        h.label->setBackTransparent(true);
        h.label->setAlignment(h.column == 1 || h.column == 27 || h.column == 53
                                  ? platform::Align::Left
                                  : platform::Align::Center);
        h.label->move(columnX0 + (h.column - 1) * charPixels * tpp, 120,
                      h.columns * charPixels * tpp, 420);
    }

    lstRecords.setFont(listFont);
    lstRecords.move(left, 600, listWidth, 6000);

    lblPracticeGradeComment.setFont(sansBold(8.25));
    lblPracticeGradeComment.setBackTransparent(true);
    lblPracticeGradeComment.move(left, 6720, listWidth, 255);
    lblTestPassingGradeComment.setFont(sansBold(8.25));
    lblTestPassingGradeComment.setBackTransparent(true);
    lblTestPassingGradeComment.move(left, 6990, listWidth, 255);

    fraSort.setCaption("Sort By:");
    fraSort.setFont(sansBold(8.25));
    fraSort.move(left, 7380, 5400, 675);
    const char *sortCaptions[] = {"Name", "Percent", "Date", "Lesson"};
    for (int i = 1; i <= 4; ++i) {
        optSort(i).setCaption(sortCaptions[i - 1]);
        optSort(i).setFont(sansBold(8.25));
        optSort(i).move(180 + (i - 1) * 1300, 300, 1200, 255);
    }
    fraSortDir.setCaption("Sort Direction:");
    fraSortDir.setFont(sansBold(8.25));
    fraSortDir.move(left + 5640, 7380, 3000, 675);
    optSortDir(1).setCaption("Increasing");
    optSortDir(2).setCaption("Decreasing");
    for (int i = 1; i <= 2; ++i) {
        optSortDir(i).setFont(sansBold(8.25));
        optSortDir(i).move(180 + (i - 1) * 1400, 300, 1300, 255);
    }

    cmdOK.setCaption("Close");
    cmdOK.setFont(sansBold(8.25));
    cmdOK.move(left + listWidth - 1455, 7500, 1455, 495);

    setHeight(8280 + (platform::frame::Caption + 2 * platform::frame::Border) * tpp);

    // Every load starts at Name and Increasing, whatever sort was last in force (an all-students
    // list keeps the last field chosen until the teacher picks an option). Set before the
    // handlers are connected, so that no reload runs.
    optSort(1).setValue(true);
    optSortDir(1).setValue(true);

    optSort.setOnClick([this](int i) { optSort_Click(i); });
    optSortDir.setOnClick([this](int i) { optSortDir_Click(i); });
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplay::Form_Load()
{
    lblTestPassingGradeComment.setCaption(" ** - The passing grade for a test is " +
                                          platform::NumStr(gTestPassingPercent) + " percent ");
    lblPracticeGradeComment.setCaption(
        " * - Practice grades are given when 5 or more problems are attempted ");
    CenterForm(*this);
    cmdOK.setFocus(); // not the list, which would mark its top line by itself
}

void FrmDisplay::optSort_Click(int index)
{
    if (gRecordSortField == index)
        return;
    gRecordSortField = index;
    LoadRecordList(-99);
}

void FrmDisplay::optSortDir_Click(int index)
{
    if (gRecordSortDirection == index)
        return;
    gRecordSortDirection = index;
    LoadRecordList(-99);
}

void FrmDisplay::cmdOK_Click()
{
    unload();
}

FrmDisplay &frmDisplay()
{
    return platform::DefaultInstance<FrmDisplay>::get();
}

bool frmDisplayLoaded()
{
    return platform::DefaultInstance<FrmDisplay>::exists();
}
