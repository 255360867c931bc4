/*
 * Turns one stored diagnostic record into report lines: a header, the 30 answers in two columns,
 * the score, a skill-area table graded by SkillPerformance, and a plan of study naming the lesson
 * behind each wrong item. MakeDiagnosticReport builds the lines. BuildDiagnosticReport adds them
 * to the display window's list, sorting the plan through that window's hidden list.
 * PrintDiagnosticReport prints each report on two pages and depends on the fixed line positions
 * ahead of the plan. Both take one record or "ALL", which means every record in the diagnostics
 * manager's list. The record's course code chooses this course's or the sibling course's areas and
 * plan.
 */
#include "records/diagnostic_report.h"

#include "records/activity_records.h"
#include "records/diagnostics_manager.h"
#include "records/records_list.h"
#include "records/report_print.h"
#include "records/roster.h"
#include "records/state.h"
#include "engine/flow/course_info.h"

#include "platform/basic.h"
#include "platform/printer.h"

#include <algorithm>

using platform::Mid;

namespace {

constexpr int ItemCount = 30;

// Holds the item numbers, 1 to 30, counted in one row of the skill-area table.
struct SkillArea {
    const char *name; // padded to 34
    std::vector<int> items;
};

const std::vector<SkillArea> &thisCourseAreas()
{
    // Every item from 1 to 30 appears in exactly one area; item 30 is counted with the other
    // integer operations.
    static const std::vector<SkillArea> areas = {
        {"Basic Operations with Integers    ", {1, 2, 3, 4}},
        {"Basic Operations with Fractions   ", {5, 6, 7, 8, 9}},
        {"Basic Operations with Decimals    ", {10, 11, 12}},
        {"Other Operations with Integers    ", {13, 14, 15, 16, 17, 18, 19, 20, 21, 30}},
        {"Percent                           ", {22, 23, 24}},
        {"Variables, Expressions, Equations ", {25, 26, 27, 28, 29}},
    };
    return areas;
}

const std::vector<SkillArea> &siblingCourseAreas()
{
    static const std::vector<SkillArea> areas = {
        {"Basic Operations with Integers    ", {1, 2, 3, 4, 5, 6, 7}},
        {"Basic Operations with Fractions   ", {8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"Basic Operations with Decimals    ", {17, 18, 19, 20, 21, 22, 23}},
        {"Other Operations with Integers    ", {24, 25, 26, 27, 28, 29, 30}},
    };
    return areas;
}

// One plan-of-study entry per item: the lesson behind it.
struct PlanLesson {
    const char *reference; // prefix (V5 sibling course, V6 this course), unit, lesson
    int unit;
    const char *unitTitle;
    const char *lesson;
};

const char *const WholeAddSub = "Whole Numbers: Adding & Subtr.";
const char *const WholeMulDiv = "Whole Numbers: Mult. & Dividing";
const char *const WholeOther = "Whole Numbers: Other Operations";
const char *const FracAddSub = "Fractions & Mixed Nos: Add/Subtr";
const char *const FracMulDiv = "Fractions & Mixed Nos: Mult/Div";
const char *const Decimals = "Operations With Decimals";
const char *const Signed = "Positive and Negative Numbers";
const char *const Percent = "Percent";

// Indexed by item number minus one: a wrong item i adds ThisCoursePlan[i - 1]. Items 19 and 21
// share one entry, so the plan names that lesson once.
const PlanLesson ThisCoursePlan[ItemCount] = {
    {"V50101", 1, WholeAddSub, "Adding Whole Numbers"},
    {"V50102", 1, WholeAddSub, "Subtracting Whole Numbers"},
    {"V50201", 2, WholeMulDiv, "Multiplying by Whole Numbers"},
    {"V50202", 2, WholeMulDiv, "Dividing by Whole Numbers"},
    {"V50401", 4, FracAddSub, "Fractions and Mixed Numbers"},
    {"V50402", 4, FracAddSub, "Reducing Fractions to Lowest Terms"},
    {"V50403", 4, FracAddSub, "Adding Fractions"},
    {"V50404", 4, FracAddSub, "Subtracting Fractions"},
    {"V50501", 5, FracMulDiv, "Multiplying Fractions"},
    {"V50601", 6, Decimals, "Place Value and Decimal Numbers"},
    {"V50602", 6, Decimals, "Adding Decimal Numbers"},
    {"V50603", 6, Decimals, "Multiplying Decimal Numbers"},
    {"V50301", 3, WholeOther, "Factoring Whole Numbers"},
    {"V50302", 3, WholeOther, "Square Roots of Perfect Squares"},
    {"V50701", 7, Signed, "The Number Line"},
    {"V50702", 7, Signed, "Addition"},
    {"V50703", 7, Signed, "Multiplication"},
    {"V50303", 3, WholeOther, "Finding the GCF and LCM"},
    {"V60101", 1, "Review of Arithmetic", "Using Exponents"},
    {"V50304", 3, WholeOther, "Order of Operations"},
    {"V60101", 1, "Review of Arithmetic", "Using Exponents"},
    {"V51001", 10, Percent, "Percents and Decimal Numbers"},
    {"V51002", 10, Percent, "Using the Percent Equation"},
    {"V51003", 10, Percent, "Word Problems Involving Percent"},
    {"V60102", 1, "Review of Arithmetic", "Variables and Expressions"},
    {"V60301", 3, "Equations", "Like Terms"},
    {"V60302", 3, "Equations", "Simplifying Expressions"},
    {"V60302", 3, "Equations", "Solving Linear Equations"},
    {"V60302", 3, "Equations", "Solving Literal Eqns and Formulas"},
    {"V60501", 5, "Exponents and Powers", "Multiplying with Exponents"},
};

// The sibling course's arithmetic units, in the order of its items.
const PlanLesson SiblingCoursePlan[ItemCount] = {
    {"V50101", 1, WholeAddSub, "Place Value"},
    {"V50102", 1, WholeAddSub, "Adding Whole Numbers"},
    {"V50103", 1, WholeAddSub, "Subtracting Whole Numbers"},
    {"V50104", 1, WholeAddSub, "Rounding and Estimating"},
    {"V50201", 2, WholeMulDiv, "Multiplying by Whole Numbers"},
    {"V50202", 2, WholeMulDiv, "Dividing by Whole Numbers"},
    {"V50203", 2, WholeMulDiv, "Word Problems"},
    {"V50401", 4, FracAddSub, "Fractions and Mixed Numbers"},
    {"V50402", 4, FracAddSub, "Reducing Fractions to Lowest Terms"},
    {"V50403", 4, FracAddSub, "Adding Fractions"},
    {"V50404", 4, FracAddSub, "Subtracting Fractions"},
    {"V50405", 4, FracAddSub, "Adding Mixed Numbers"},
    {"V50406", 4, FracAddSub, "Subtracting Mixed Numbers"},
    {"V50501", 5, FracMulDiv, "Multiplying Fractions"},
    {"V50502", 5, FracMulDiv, "Dividing Fractions"},
    {"V50503", 5, FracMulDiv, "Multiplying and Dividing Mixed Nos."},
    {"V50601", 6, Decimals, "Place Value and Decimal Numbers"},
    {"V50602", 6, Decimals, "Adding Decimal Numbers"},
    {"V50603", 6, Decimals, "Subtracting Decimal Numbers"},
    {"V50604", 6, Decimals, "Multiplying Decimal Numbers"},
    {"V50605", 6, Decimals, "Dividing Decimal Numbers"},
    {"V50606", 6, Decimals, "Rounding Decimal Numbers"},
    {"V50607", 6, Decimals, "Fractions and Decimal Numbers"},
    {"V50301", 3, WholeOther, "Factoring Whole Numbers"},
    {"V50302", 3, WholeOther, "Square Roots of Perfect Squares"},
    {"V50701", 7, Signed, "The Number Line"},
    {"V50702", 7, Signed, "Addition"},
    {"V50703", 7, Signed, "Subtraction"},
    {"V50704", 7, Signed, "Multiplication"},
    {"V51001", 10, Percent, "Percents and Decimal Numbers"},
};

// The six-character reference comes first, so sorting the entries as strings orders them by course
// prefix, unit and lesson; the unit title passes through PadField with 35.
std::string planEntry(const PlanLesson &p)
{
    return std::string(p.reference) + "UNIT " + std::to_string(p.unit) + ": " +
        PadField(p.unitTitle, 35) + "LESSON - " + p.lesson;
}

std::string upper(const std::string &s)
{
    return platform::UCase(s);
}

// Only "V5" gets the sibling course's name; every other prefix gets this course's title.
std::string planHeading(const std::string &prefix)
{
    const std::string course = prefix == "V5" ? SiblingCourseName() : CourseTitle();
    return "LESSONS TO STUDY IN " + upper(course) + ", FENDRIX SERIES:";
}

std::string rightAligned(long long n, int width)
{
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// A position past the end of a short record reads as a blank, so a short record never counts as
// right there.
std::string letterAt(const std::string &record, int position)
{
    const std::string c = Mid(record, position, 1);
    return c.empty() ? std::string(" ") : c;
}

// The records of the diagnostics manager's list, in list order.
std::vector<std::string> managerRecords()
{
    std::vector<std::string> records;
    FrmDiagnostics &m = frmDiagnostics();
    for (int i = 0; i < m.lstStudents.listCount(); ++i)
        records.push_back(Mid(m.lstStudents.list(i), 51));
    return records;
}

} // namespace

// The table row is chosen by items clamped to 3..10. With 4 items the row is {1, 2}: 0 or 1 right
// is Poor, 2 is Fair, and 3 or 4 is Good. With 12 items the row for 10, {5, 7}, is used.
std::string SkillPerformance(int items, int right)
{
    struct Bounds {
        int poor, fair;
    };
    static const Bounds table[] = {{1, 2}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {5, 7}, {5, 7}};
    const Bounds b = table[std::clamp(items, 3, 10) - 3];
    if (right <= b.poor)
        return "Poor";
    if (right <= b.fair)
        return "Fair";
    return "Good";
}

DiagnosticReport MakeDiagnosticReport(const std::string &record, bool forPrint,
                                      const std::function<void(std::vector<std::string> &)> &sortPlan)
{
    // The record's first two characters pick the course: the sibling code selects the sibling
    // areas, plan and name, and anything else selects this course's.
    const bool sibling = platform::Left(record, 2) == SiblingCourseCode;
    const std::vector<SkillArea> &areas = sibling ? siblingCourseAreas() : thisCourseAreas();
    const PlanLesson *plan = sibling ? SiblingCoursePlan : ThisCoursePlan;
    const std::string title =
        (sibling ? SiblingCourseName() : CourseTitle()) + " Diagnostic Test Results";

    DiagnosticReport report;
    report.areaCount = static_cast<int>(areas.size());
    auto &lines = report.lines;

    const std::string name = StudentName(RecordNumberField(record, 5, 2).value_or(-1));
    // Characters 7 to 12 hold the date as mmddyy, shown with slashes.
    const std::string date = Mid(record, 7, 2) + "/" + Mid(record, 9, 2) + "/" + Mid(record, 11, 2);
    // The printed title ends in "Page 1 of 2", the 11 characters PrintDiagnosticReport replaces on
    // page 2.
    lines.push_back(forPrint ? title + std::string(21, ' ') + "Page 1 of 2" : title);
    lines.push_back(" ");
    lines.push_back("Student: " + name);
    lines.push_back("Date:    " + date);
    lines.push_back(" ");
    lines.push_back("Prob  Student Correct            Prob  Student Correct");
    lines.push_back("  #    Answer  Answer Correct?     #    Answer  Answer Correct?");
    lines.push_back("====  ======= ======= ========   ====  ======= ======= ========");
    lines.push_back(" ");

    // Indexed 1 to 30; element 0 is unused.
    bool right[ItemCount + 1] = {};
    int score = 0;
    for (int i = 1; i <= ItemCount; ++i) {
        // The chosen letter of item i is at 12 + i (13 to 42), and the right letter is at 42 + i
        // (43 to 72).
        const std::string chosen = letterAt(record, 12 + i);
        // A blank is no answer, even where the right letter is missing too.
        right[i] = chosen == letterAt(record, 42 + i) && chosen != " ";
        if (right[i])
            ++score;
    }
    auto item = [&](int i) {
        return rightAligned(i, 3) + " " + std::string(6, ' ') + letterAt(record, 12 + i) + "  " +
            std::string(5, ' ') + letterAt(record, 42 + i) + "  " +
            (right[i] ? std::string(4, ' ') + "Yes  " : std::string(5, ' ') + "No  ");
    };
    // Item i and item i + 15 share a line: 1 beside 16, through 15 beside 30.
    for (int i = 1; i <= 15; ++i)
        lines.push_back(item(i) + "   " + item(i + 15));

    // Adding 0.5 before Int rounds half up; 17 right, for example, gives 56.67 + 0.5 = 57.17, so
    // the percent is 57.
    const int percent = static_cast<int>(platform::Int(score / 30.0 * 100 + 0.5));
    lines.push_back(" ");
    lines.push_back("# OF PROBLEMS: 30   # CORRECT: " + rightAligned(score, 2) +
                    "   PERCENT CORRECT: " + rightAligned(percent, 3) + "%");
    lines.push_back(" ");
    lines.push_back(std::string(69, '='));
    lines.push_back("                        SKILL AREA ANALYSIS");
    lines.push_back(" ");
    lines.push_back("          Skill Area               # Probs   # Correct  Performance");
    lines.push_back("-------------------------------   ---------  ---------  -----------");
    // The area rows take indices 32 to 31 + a, the last lines of printed page 1, so any line added
    // or removed above them shifts the counts in PrintDiagnosticReport.
    for (const SkillArea &area : areas) {
        int count = 0;
        for (int i : area.items)
            if (right[i])
                ++count;
        const int items = static_cast<int>(area.items.size());
        lines.push_back(std::string(area.name) + std::string(4, ' ') + rightAligned(items, 2) +
                        std::string(3, ' ') + std::string(5, ' ') + rightAligned(count, 2) +
                        std::string(4, ' ') + std::string(5, ' ') + SkillPerformance(items, count));
    }
    lines.push_back(" ");
    lines.push_back(std::string(69, '='));
    lines.push_back(" ");
    lines.push_back(std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    lines.push_back(std::string(24, ' ') + std::string(25, '='));

    // Only wrong items enter the plan.
    std::vector<std::string> entries;
    for (int i = 1; i <= ItemCount; ++i)
        if (!right[i])
            entries.push_back(planEntry(plan[i - 1]));
    // The window passes its sorted work list. Without one, the entries are sorted as strings, so
    // "V51001…" follows "V50701…" because the unit in the reference has two digits.
    if (sortPlan)
        sortPlan(entries);
    else
        std::stable_sort(entries.begin(), entries.end());
    std::string previousEntry, previousPrefix, previousUnit;
    for (const std::string &entry : entries) {
        // Only adjacent duplicates are dropped, and the sort places identical entries next to each
        // other.
        if (entry == previousEntry)
            continue; // a lesson behind two items is named once
        previousEntry = entry;
        const std::string prefix = platform::Left(entry, 2);
        // A course heading is written whenever the prefix changes, for example once before the V5
        // lessons and once before the V6 ones.
        if (prefix != previousPrefix) {
            lines.push_back(" ");
            lines.push_back(planHeading(prefix));
            previousPrefix = prefix;
        }
        // Characters 7 to 16 hold "UNIT n: " and the start of the unit title; a change there
        // starts a new group after a blank line.
        const std::string unit = Mid(entry, 7, 10);
        if (unit != previousUnit) {
            lines.push_back(" ");
            previousUnit = unit;
        }
        // The reference is left out of the shown line.
        lines.push_back(Mid(entry, 7));
    }
    return report;
}

void BuildDiagnosticReport(const std::string &recordOrAll)
{
    FrmDisplayDiagnostics &w = frmDisplayDiagnostics();
    // The window's hidden sorted list orders the plan entries.
    auto sortWithWorkList = [&w](std::vector<std::string> &entries) {
        w.lstWork.clear();
        for (const std::string &e : entries)
            w.lstWork.addItem(e);
        for (int i = 0; i < w.lstWork.listCount(); ++i)
            entries[static_cast<std::size_t>(i)] = w.lstWork.list(i);
    };
    // "ALL" takes every record of the diagnostics manager's list, in list order; any other value
    // is treated as one record.
    const std::vector<std::string> records =
        recordOrAll == "ALL" ? managerRecords() : std::vector<std::string>{recordOrAll};
    bool first = true;
    for (const std::string &record : records) {
        // Two students' reports are separated by a blank, two rules of 94 '=' and another blank,
        // and no separator comes before the first report.
        if (!first) {
            w.lstRecords.addItem(" ");
            w.lstRecords.addItem(std::string(94, '='));
            w.lstRecords.addItem(std::string(94, '='));
            w.lstRecords.addItem(" ");
        }
        first = false;
        for (const std::string &line : MakeDiagnosticReport(record, false, sortWithWorkList).lines)
            w.lstRecords.addItem(line);
    }
}

bool PrintDiagnosticReport(const std::string &recordOrAll, PrintJob &job)
{
    const std::vector<std::string> records =
        recordOrAll == "ALL" ? managerRecords() : std::vector<std::string>{recordOrAll};
    for (const std::string &record : records) {
        const DiagnosticReport report = MakeDiagnosticReport(record, true);
        const auto &lines = report.lines;
        // a, the number of area rows, fixes where page 1 ends: 32 + a lines, for example 38 for
        // this course's six areas and 36 for the sibling's four.
        const std::size_t a = static_cast<std::size_t>(report.areaCount);
        // Page 1: the answers, the score and the skill areas (lines 1 to 32 + a).
        platform::printer().setCurrentY(gPrintTopMargin);
        for (std::size_t i = 0; i < 32 + a && i < lines.size(); ++i)
            if (!job.print(lines[i]))
                return false;
        if (!job.newPage())
            return false;
        // Page 2: the heading lines again, then the plan of study (lines 35 + a on).
        platform::printer().setCurrentY(gPrintTopMargin);
        // Cuts the 11 characters of "Page 1 of 2" off the title and puts "Page 2 of 2" in their
        // place.
        const std::string title = lines[0].substr(0, lines[0].size() - 11) + "Page 2 of 2";
        if (!job.print(title))
            return false;
        for (std::size_t i = 1; i <= 4; ++i)
            if (!job.print(lines[i]))
                return false;
        // Index 34 + a is the blank before the plan heading; the blank and the rule at 32 + a and
        // 33 + a are printed on neither page.
        for (std::size_t i = 34 + a; i < lines.size(); ++i)
            if (!job.print(lines[i]))
                return false;
        if (!job.newPage())
            return false;
    }
    return true;
}
