#include "records/records_list.h"

#include "engine/text/frmpr.h"
#include "records/roster.h"
#include "records/state.h"
#include "engine/flow/course_info.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include "records/activity_records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

using platform::Format;
using platform::Left;
using platform::Mid;
using platform::Val;

namespace {

// The student selector of the previous load, for a reload after a new sort option.
int lastSelector = -1;
// Loads of one student's list begun, to tell whether a sort option chosen during a load
// reloaded the list.
int loadCount = 0;

constexpr std::size_t NameWidth = 21;

// Appends n (0 or more) as `width` digits with leading zeros; a longer number widens.
void appendDigits(std::string &out, long long n, int width)
{
    if (n < 0) { // never from a sound record
        out += std::to_string(n);
        return;
    }
    char buf[24];
    int len = 0;
    do {
        buf[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (int i = len; i < width; ++i)
        out += '0';
    while (len > 0)
        out += buf[--len];
}

// A number field by its value. Fields are normally plain digits, read directly; anything else
// is read as Val reads it.
int fieldValue(std::string_view s, int start, int length)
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
    if (start < 1 || from >= s.size())
        return 0; // Val of nothing
    return static_cast<int>(Val(s.substr(from, static_cast<std::size_t>(length))));
}

// Courses of the series (and the "B" family) mark tests by adding 50 to the unit or entry.
bool marksTests(char courseLetter)
{
    return courseLetter == 'Q' || courseLetter == 'B';
}

// The kind of a record ' ', 'T' or 'U', with the test marker taken off the entry or the unit.
char takeOffTestMarker(char courseLetter, int &unit, int &entry)
{
    if (!marksTests(courseLetter))
        return ' ';
    if (entry > 50) {
        entry -= 50;
        return 'T';
    }
    if (unit > 50) {
        unit -= 50;
        return 'U';
    }
    return ' ';
}

// The 43 characters of a list line: the name padded or cut, the record's date as yymmdd, its
// course code and the rest of the record, then the kind; a test's unit or entry loses its
// marker. Such a unit or entry is 51 to 99 in two characters, so what is written is 1 to 49.
void writeListLine(char *out, const char *record, std::string_view name, char kind, int unit,
                   int entry)
{
    const std::size_t n = std::min(name.size(), NameWidth);
    std::memcpy(out, name.data(), n);
    std::memset(out + n, ' ', NameWidth - n);
    std::memcpy(out + 21, record + 10, 2); // yy
    std::memcpy(out + 23, record + 6, 4);  // mmdd
    std::memcpy(out + 27, record, 2);      // course
    std::memcpy(out + 29, record + 12, 13);
    out[42] = ' ';
    auto putTwoDigits = [&](std::size_t at, int value) {
        out[at] = static_cast<char>('0' + value / 10);
        out[at + 1] = static_cast<char>('0' + value % 10);
    };
    if (kind == 'T') {
        putTwoDigits(31, entry);
        out[42] = 'T';
    } else if (kind == 'U') {
        putTwoDigits(29, unit);
        out[42] = 'U';
    }
}

// One shown line is built in a string that reserves room for a usual line at once: a listing
// builds one for every record.
class LineBuffer {
public:
    LineBuffer() { m_buf.reserve(128); }
    void text(std::string_view s) { m_buf.append(s); }
    void blanks(std::size_t n) { m_buf.append(n, ' '); }
    // `s` padded with blanks to `width`; a longer text is kept whole and widens the field.
    void field(std::string_view s, std::size_t width)
    {
        text(s);
        if (s.size() < width)
            blanks(width - s.size());
    }
    // n right-aligned in `width`; a longer number widens the field.
    void right(long long n, int width)
    {
        char digits[24];
        int len = 0;
        const bool negative = n < 0;
        unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(n)
                                        : static_cast<unsigned long long>(n);
        do {
            digits[len++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u > 0);
        if (negative)
            digits[len++] = '-';
        if (len < width)
            blanks(static_cast<std::size_t>(width - len));
        while (len > 0)
            m_buf.push_back(digits[--len]);
    }
    std::string take() { return std::move(m_buf); }

private:
    std::string m_buf;
};

// What the shown line of a record says besides its topic.
struct ShownFields {
    std::string_view name; // the first 16 characters are shown
    std::string_view mmdd; // the date as the record holds it: month and day, then the year
    std::string_view yy;
    char kind = ' ';
    int attempted = 0;
    int correct = 0;
    int minutes = 0;
    int percent = 100;
};

char gradeLetter(int attempted, int percent)
{
    if (attempted < 5)
        return 0;
    return percent >= 90 ? 'A' : percent >= 80 ? 'B' : percent >= 70 ? 'C' : 'D';
}

// The 109 columns of the window's line. The name is cut to 16; the topic is shown whole.
void writeShownLine(LineBuffer &out, const ShownFields &f, std::string_view topic)
{
    out.field(f.name.substr(0, 16), 16);
    out.blanks(2);
    const std::string_view mmdd = f.mmdd.substr(0, 4);
    const std::string_view yy = f.yy.substr(0, 2);
    out.text(mmdd);
    out.text(yy);
    out.blanks(6 - mmdd.size() - yy.size());
    out.blanks(2);
    out.field(topic, TopicColumnWidth);
    out.blanks(2);
    out.field(f.kind == 'T' ? "Lesson Test" : f.kind == 'U' ? "Unit Test" : "Practice", 11);
    out.blanks(1);
    out.right(f.attempted, 3);
    out.blanks(2);
    out.right(f.correct, 4);
    out.blanks(2);
    out.right(f.percent, 4);
    out.blanks(2);
    if (f.kind == 'T' || f.kind == 'U') {
        out.text(f.percent >= gTestPassingPercent ? "         Yes  " : "         No   ");
    } else {
        const char grade = gradeLetter(f.attempted, f.percent);
        out.blanks(3);
        if (grade)
            out.text(std::string_view(&grade, 1));
        else
            out.blanks(1);
        out.blanks(10);
    }
    out.right(f.minutes, 3);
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
    if (!course.empty() && marksTests(course[0]))
        return neutralTopic(course, unit, entry, kind);
    // Other course families keep no topic titles here; 99 in the unit field is their test of
    // various problem types.
    return unit == 99 ? "Test...various prob types" : std::string();
}

// The topic the Lesson sort orders by, from the line's unit and entry values.
std::string sortTopic(const std::string &course, int unit, int entry, char kind)
{
    if (course == ThisCourseCode) {
        if (kind == 'U' && unit >= 1 && unit <= 20)
            return "Unit Test: " + gChapterTitle(unit);
        if (kind != 'U' && inCatalogue(unit, entry))
            return gLessonShortTitle(unit, entry);
        return neutralTopic(course, unit, entry, kind);
    }
    if (!course.empty() && marksTests(course[0]))
        return neutralTopic(course, unit, entry, kind);
    return entry == 99 ? "Test...various prob types" : std::string();
}

// yymmdd as yyyymmdd (see SortableDate), appended.
void appendSortableDate(std::string &out, std::string_view yymmdd)
{
    const bool twentyFirst = yymmdd.size() >= 2 && yymmdd[0] >= '0' && yymmdd[0] <= '7' &&
        yymmdd[1] >= '0' && yymmdd[1] <= '9';
    out += twentyFirst ? "20" : "19";
    out.append(yymmdd.data(), yymmdd.size());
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

// ---- reading the records ----------------------------------------------------------------------

// A listed record taken apart once: what its list line and its sort key are made of. Small,
// as a whole file's records may be listed: each field in the fewest bytes its digits need.
struct ListedRecord {
    char raw[ActivityRecordLength]; // as the file holds it
    char kind;                      // ' ', 'T' or 'U'
    std::uint8_t student;           // 0 to 99
    std::uint8_t unit;              // test markers taken off
    std::uint8_t entry;
    std::uint16_t attempted;        // 0 to 999
    std::uint16_t correct;
    std::uint16_t minutes;
};

struct ListedRecords {
    std::vector<ListedRecord> records; // in file order
    std::array<std::string, 100> names; // by student number, padded or cut to 21
};

// Reads the sound records of a student number, or -1 for all; false when the file could not be
// read (said so). Damaged records (a number field that is no number) are left out, and the
// reader says once that the file holds them.
bool readListedRecords(int selector, ListedRecords &out)
{
    // The roster is read once for the whole listing; a record whose student has left the
    // roster still shows whose it was.
    const std::map<int, std::string> roster = RosterNames(gRecordsPath);
    for (int n = 0; n < 100; ++n) {
        const auto found = roster.find(n);
        out.names[std::size_t(n)] = platform::fitField(
            found != roster.end() ? found->second : "(Student " + std::to_string(n) + ")",
            static_cast<int>(NameWidth));
    }

    // The file is read in pieces and only the matching records are kept; for all students the
    // room for them is taken once, at the size the file has now.
    if (selector == -1) {
        struct stat st;
        const auto path = platform::findFile(gRecordsPath, ActivityRecordsFile);
        if (path && ::stat(path->c_str(), &st) == 0 && st.st_size <= platform::MaxRecordFileBytes)
            out.records.reserve(static_cast<std::size_t>(st.st_size) / ActivityRecordLength);
    }
    bool damaged = false;
    const platform::FileStatus status =
        ScanWholeRecordFile(gRecordsPath, ActivityRecordsFile, ActivityRecordLength,
                            [&](std::string_view bytes) {
                                const auto numbers = ReadActivityRecordNumbers(bytes);
                                if (!numbers) {
                                    damaged = true; // never listed
                                    return;
                                }
                                if (selector != -1 && numbers->student != selector)
                                    return;
                                ListedRecord &r = out.records.emplace_back();
                                std::memcpy(r.raw, bytes.data(), sizeof r.raw);
                                r.student = static_cast<unsigned char>(numbers->student);
                                int unit = numbers->unit;
                                int entry = numbers->entry;
                                r.kind = takeOffTestMarker(bytes[0], unit, entry);
                                r.unit = static_cast<std::uint8_t>(unit);
                                r.entry = static_cast<std::uint8_t>(entry);
                                r.attempted = static_cast<std::uint16_t>(numbers->attempted);
                                r.correct = static_cast<std::uint16_t>(numbers->correct);
                                r.minutes = static_cast<std::uint16_t>(numbers->minutes);
                            });
    if (!status.ok()) {
        platform::msgBox("Failed in attempt to read file RECORDS.DAT\r\n\r\n" +
                         status.description());
        return false;
    }
    if (damaged)
        platform::msgBox(DamagedRecordsMessage);
    return true;
}

// ---- the order of the records list ----------------------------------------------------------
//
// The list is in the order of the text keys that LoadRecordList describes. A whole file's keys
// as text cost much time to make and to compare. Their fields have fixed widths (all but the
// topic), so each field becomes a number that orders as its text does, and the key is the
// fields' bits one after the other; no two keys are equal, as each ends in the record's place.

// Up to 128 bits, compared as one number.
struct PackedKey {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    // Appends a field of `bits` bits (1 to 63).
    void push(std::uint64_t value, int bits)
    {
        hi = hi << bits | lo >> (64 - bits);
        lo = lo << bits | value;
    }
    bool operator<(const PackedKey &o) const { return hi != o.hi ? hi < o.hi : lo < o.lo; }
};

constexpr int PlaceBits = 32;
constexpr int NameRankBits = 7; // 100 student numbers
constexpr int DateBits = 49;    // "19" or "20", then the six characters of yymmdd
constexpr int PercentBits = 10; // blanks, then 000 to 999

// The date as its yyyymmdd text orders: the century, then the characters' codes.
std::uint64_t dateValue(const char *record)
{
    const char yy0 = record[10];
    const char yy1 = record[11];
    const bool twentyFirst = yy0 >= '0' && yy0 <= '7' && yy1 >= '0' && yy1 <= '9';
    std::uint64_t value = twentyFirst ? 1 : 0;
    for (int at : {10, 11, 6, 7, 8, 9})
        value = value << 8 | static_cast<unsigned char>(record[at]);
    return value;
}

// The place of each name among the names in character-code order; equal names, equal places.
std::array<int, 100> nameRanks(const std::array<std::string, 100> &names)
{
    std::array<int, 100> byName;
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(),
              [&](int a, int b) { return names[std::size_t(a)] < names[std::size_t(b)]; });
    std::array<int, 100> rank{};
    for (std::size_t i = 1; i < byName.size(); ++i) {
        const bool same = names[std::size_t(byName[i])] == names[std::size_t(byName[i - 1])];
        rank[std::size_t(byName[i])] = same ? rank[std::size_t(byName[i - 1])] : int(i);
    }
    return rank;
}

// The Lesson sort's place of each record's topic and name together (topic + name as text), or
// an empty vector when the text of one such pair begins with the whole text of another: then
// the date decides against the other's further characters, and only the whole text orders.
std::vector<std::uint32_t> topicNamePlaces(const ListedRecords &listed,
                                           const std::array<int, 100> &rank)
{
    std::vector<std::string> topics;
    std::unordered_map<std::uint32_t, std::uint32_t> topicOf; // course, unit, entry, kind
    std::unordered_map<std::uint32_t, std::uint32_t> pairOf;  // topic, name rank
    std::vector<std::string> pairTexts;
    std::vector<std::uint32_t> pairs;
    pairs.reserve(listed.records.size());
    for (const ListedRecord &r : listed.records) {
        const std::uint32_t what = std::uint32_t(static_cast<unsigned char>(r.raw[0])) << 24 |
            std::uint32_t(static_cast<unsigned char>(r.raw[1])) << 16 |
            std::uint32_t(r.unit) << 9 | std::uint32_t(r.entry) << 2 |
            (r.kind == 'T' ? 1u : r.kind == 'U' ? 2u : 0u);
        auto topic = topicOf.find(what);
        if (topic == topicOf.end()) {
            topic = topicOf.emplace(what, std::uint32_t(topics.size())).first;
            topics.push_back(sortTopic(std::string(r.raw, 2), r.unit, r.entry, r.kind));
        }
        const std::uint32_t nameRank = std::uint32_t(rank[r.student]);
        auto pair = pairOf.find(topic->second * 100 + nameRank);
        if (pair == pairOf.end()) {
            pair = pairOf.emplace(topic->second * 100 + nameRank, std::uint32_t(pairTexts.size()))
                       .first;
            pairTexts.push_back(topics[topic->second] + listed.names[r.student]);
        }
        pairs.push_back(pair->second);
    }
    std::vector<std::uint32_t> byText(pairTexts.size());
    std::iota(byText.begin(), byText.end(), 0u);
    std::sort(byText.begin(), byText.end(),
              [&](std::uint32_t a, std::uint32_t b) { return pairTexts[a] < pairTexts[b]; });
    std::vector<std::uint32_t> place(pairTexts.size());
    for (std::size_t i = 1; i < byText.size(); ++i) {
        const std::string_view before = pairTexts[byText[i - 1]];
        const std::string_view text = pairTexts[byText[i]];
        if (text == before) {
            place[byText[i]] = place[byText[i - 1]];
            continue;
        }
        if (text.starts_with(before))
            return {};
        place[byText[i]] = std::uint32_t(i);
    }
    for (std::uint32_t &p : pairs)
        p = place[p];
    return pairs;
}

// The Lesson sort's keys as text, for the rare listing the packed keys cannot order.
std::vector<int> orderByLessonText(const ListedRecords &listed)
{
    const std::size_t count = listed.records.size();
    std::vector<std::string> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ListedRecord &r = listed.records[i];
        std::string &key = keys[i];
        key = sortTopic(std::string(r.raw, 2), r.unit, r.entry, r.kind);
        key += listed.names[r.student];
        appendSortableDate(key, std::string{r.raw[10], r.raw[11], r.raw[6], r.raw[7], r.raw[8],
                                            r.raw[9]});
        appendDigits(key, static_cast<long long>(i) + 1, 9);
    }
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[std::size_t(a)] < keys[std::size_t(b)];
    });
    return order;
}

// The listed records' order for a sort field and direction (1 increasing, 2 decreasing, any
// other leaves the file order), as indices into listed.records.
std::vector<int> listOrder(const ListedRecords &listed, int field, int direction)
{
    const std::size_t count = listed.records.size();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if ((direction != 1 && direction != 2) || count < 2)
        return order;

    const std::array<int, 100> rank = nameRanks(listed.names);
    std::vector<std::uint32_t> topicNames;
    if (field == 4) {
        topicNames = topicNamePlaces(listed, rank);
        if (topicNames.empty())
            order = orderByLessonText(listed);
    }
    if (field != 4 || !topicNames.empty()) {
        std::vector<PackedKey> keys(count);
        for (std::size_t i = 0; i < count; ++i) {
            const ListedRecord &r = listed.records[i];
            const std::uint64_t name = std::uint64_t(rank[r.student]);
            PackedKey &k = keys[i];
            switch (field) {
            case 2:
                k.push(r.correct == 0
                           ? 0
                           : 1 + std::uint64_t(std::min(999, RecordPercent(r.attempted, r.correct))),
                       PercentBits);
                k.push(name, NameRankBits);
                k.push(dateValue(r.raw), DateBits);
                break;
            case 3:
                k.push(dateValue(r.raw), DateBits);
                k.push(name, NameRankBits);
                break;
            case 4:
                k.push(topicNames[i], 32);
                k.push(dateValue(r.raw), DateBits);
                break;
            default:
                k.push(name, NameRankBits);
                k.push(dateValue(r.raw), DateBits);
                break;
            }
            k.push(i, PlaceBits);
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < count; ++i)
            order[i] = static_cast<int>(keys[i].lo & 0xFFFFFFFFu);
    }
    // No two keys are equal, so the decreasing order is the increasing one reversed.
    if (direction == 2)
        std::reverse(order.begin(), order.end());
    return order;
}

platform::Font courierBold(double size)
{
    return platform::makeFont("Courier New", size, true);
}

platform::Font sansBold(double size)
{
    return platform::makeFont("MS Sans Serif", size, true);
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
    // The record's 25 characters, padded with blanks or cut.
    char r[ActivityRecordLength];
    const std::size_t have = std::min<std::size_t>(record.size(), sizeof r);
    std::copy_n(record.data(), have, r);
    std::fill(r + have, r + sizeof r, ' ');
    const std::string_view padded(r, sizeof r);
    int unit = fieldValue(padded, 13, 2);
    int entry = fieldValue(padded, 15, 2);
    const char kind = takeOffTestMarker(r[0], unit, entry);
    char line[RecordListLineLength];
    writeListLine(line, r, name, kind, unit, entry);
    return std::string(line, sizeof line);
}

int RecordPercent(int attempted, int correct)
{
    if (attempted == 0)
        return 100;
    return static_cast<int>(platform::Int(correct * 100.0 / attempted + 0.5));
}

std::string PracticeGrade(int attempted, int percent)
{
    const char grade = gradeLetter(attempted, percent);
    return grade ? std::string(1, grade) : std::string();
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

std::string PadWhole(const std::string &text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string FormatRecordLine(const std::string &line)
{
    const std::string_view view(line);
    auto part = [&](std::size_t at, std::size_t n) {
        return at < view.size() ? view.substr(at, n) : std::string_view();
    };
    const int unit = fieldValue(line, 30, 2);
    const int entry = fieldValue(line, 32, 2);
    const std::string_view kindText = part(42, 1);
    const std::string_view yymmdd = part(21, 6);
    ShownFields f;
    f.name = part(0, 16);
    f.mmdd = yymmdd.size() > 2 ? yymmdd.substr(2) : std::string_view();
    f.yy = yymmdd.substr(0, 2);
    f.kind = kindText.empty() ? ' ' : kindText[0];
    f.attempted = fieldValue(line, 34, 3);
    f.correct = fieldValue(line, 37, 3);
    f.minutes = fieldValue(line, 40, 3);
    f.percent = RecordPercent(f.attempted, f.correct);
    LineBuffer out;
    const std::string course(part(27, 2));
    if (course == ThisCourseCode && f.kind != 'U' && inCatalogue(unit, entry))
        writeShownLine(out, f, gLessonShortTitle(unit, entry)); // most lines: no copy
    else
        writeShownLine(out, f, displayedTopic(course, unit, entry, f.kind));
    return out.take();
}

std::string RecordTopic(const std::string &course, const std::string &unit,
                        const std::string &entry, const std::string &kind)
{
    return sortTopic(course, static_cast<int>(Val(unit)), static_cast<int>(Val(entry)),
                     kind.empty() ? ' ' : kind[0]);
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
    ListedRecords listed;
    if (!readListedRecords(selector, listed))
        return -1;
    const int count = static_cast<int>(listed.records.size());
    ensureCapacity(count);
    for (int i = 1; i <= count; ++i) {
        const ListedRecord &r = listed.records[std::size_t(i - 1)];
        char line[RecordListLineLength];
        writeListLine(line, r.raw, listed.names[r.student], r.kind, r.unit, r.entry);
        gRecordListLines(i).assign(line, sizeof line);
        gRecordListKeys(i) = key(gRecordListLines(i), i);
    }
    return count;
}

void LoadRecordList(int selector)
{
    if (selector == -99)
        selector = lastSelector;
    lastSelector = selector;

    ListedRecords listed;
    if (!readListedRecords(selector, listed)) {
        gRecordListCount = 0;
        return;
    }
    const int count = static_cast<int>(listed.records.size());
    gRecordListCount = count;
    if (count == 0) {
        platform::msgBox("No records found.");
        return;
    }

    FrmDisplay &w = frmDisplay();
    if (selector != -1) {
        // One student's list opens sorted by date: the name is the same on every line. Choosing
        // Date reloads the list; that load has then filled it.
        const int load = ++loadCount;
        if (w.optSort(1).value())
            w.optSort(3).setValue(true);
        w.optSort(1).setEnabled(false);
        if (loadCount != load)
            return;
    }
    const std::vector<int> order = listOrder(listed, gRecordSortField, gRecordSortDirection);
    // The list lines go into gRecordListLines in the list's order; the window makes the shown
    // line of each from its list line only when it is shown, so the list costs no more memory
    // than the list lines themselves, whatever its length.
    ensureCapacity(count);
    const auto lines = gRecordListLines.begin();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ListedRecord &r = listed.records[std::size_t(order[i])];
        char line[RecordListLineLength];
        writeListLine(line, r.raw, listed.names[r.student], r.kind, r.unit, r.entry);
        lines[std::ptrdiff_t(i)].assign(line, sizeof line);
    }
    listed = ListedRecords();
    w.lstRecords.clear();
    w.lstRecords.setItemSource(count, [](int i) {
        // The lines stay until the next listing fills the list again.
        return i + 1 <= gRecordListLines.ubound() ? FormatRecordLine(gRecordListLines(i + 1))
                                                  : std::string();
    });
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
    // order of the original exchange sort. For speed with a whole file's records the keys are
    // compared as big-endian 64-bit words laid out in one block (zero-padded, then by length),
    // which orders them exactly as comparing the strings does.
    std::size_t longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, keys(first + i).size());
    const std::size_t words = longest / 8 + 1;
    std::vector<std::uint64_t> packed(words * static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const std::string &k = keys(first + i);
        std::uint64_t *out = packed.data() + words * static_cast<std::size_t>(i);
        for (std::size_t at = 0, w = 0; at < k.size(); at += 8, ++w) {
            unsigned char bytes[8] = {};
            std::memcpy(bytes, k.data() + at, std::min<std::size_t>(8, k.size() - at));
            std::uint64_t word = 0;
            for (unsigned char b : bytes)
                word = word << 8 | b;
            out[w] = word;
        }
    }
    auto less = [&](int a, int b) {
        const std::uint64_t *x = packed.data() + words * static_cast<std::size_t>(a - first);
        const std::uint64_t *y = packed.data() + words * static_cast<std::size_t>(b - first);
        for (std::size_t w = 0; w < words; ++w)
            if (x[w] != y[w])
                return x[w] < y[w];
        return keys(a).size() < keys(b).size();
    };
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), first);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return direction == 1 ? less(a, b) : less(b, a); });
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
    // The columns right of the topic move with its width (the layout was drawn for 24).
    const int activityColumn = 27 + TopicColumnWidth + 2;
    const int shift = activityColumn - 53;
    const int columns = 98 + shift;
    // The columns, the list's border and a scroll bar.
    const double listWidth = (columns * charPixels + 4 + 18) * tpp;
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
        {&lblName, "Name", 1, 16},
        {&lblDate, "Date", 19, 6},
        {&lblTopic, "Lesson", 27, TopicColumnWidth},
        {&lblActivity, "Activity", activityColumn, 11},
        {&lblAttempted, "Probs Att.", 64 + shift, 5},
        {&lblCorrect, "Probs Corr.", 69 + shift, 6},
        {&lblPercent, "Pct. Corr.", 75 + shift, 5},
        {&lblGrade, "Practice Grade*", 81 + shift, 9},
        {&lblPassTest, "Pass Test?**", 90 + shift, 6},
        {&lblMinutes, "Mins.", 95 + shift, 5},
    };
    for (const Head &h : heads) {
        h.label->setCaption(h.caption);
        h.label->setFont(sansBold(8.25));
        h.label->setWordWrap(true);
        h.label->setBackTransparent(true);
        h.label->setAlignment(h.column == 1 || h.column == 27 || h.column == activityColumn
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
