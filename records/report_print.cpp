/*
 * Prints records reports through PrintJob, which runs each printer step under shared error
 * handling. A job begins its document lazily on its first step, so a job that never prints opens
 * nothing. When a step fails, the job either repeats it after the user clicks OK or aborts, and
 * after an abort every later step returns false. BeginPrintout sets the global font, scale,
 * margins and page count that PrintPageHeader and the report loop read. PrintStudentRecords reads
 * and sorts the records list lines, then prints them in landscape with the header and report
 * heading on each page and a blank line between students.
 */
#include "records/report_print.h"

#include "records/records_list.h"
#include "records/roster.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QString>

using platform::Left;
using platform::Mid;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::PrintStatus;
using platform::printer;

namespace {

// Pads on the left with spaces and never cuts: rightAligned(7, 3) gives "  7", while
// rightAligned(12345, 3) gives "12345".
std::string rightAligned(long long n, int width)
{
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// The printed topic column under its 36 dashes holds every topic of the catalogue.
constexpr std::size_t PrintTopicWidth = 36;
// A compile-time check that the list's topic column is never wider than the printed one, so
// PadWhole has no topic to cut.
static_assert(TopicColumnWidth <= int(PrintTopicWidth));

// A path for a message: Windows-1252 where it can be, else its ASCII letters.
std::string pathForMessage(const std::string &path)
{
    // When the path has no Windows-1252 form, each byte of 128 or more becomes '?', so one
    // multi-byte UTF-8 character shows as several question marks.
    if (auto cp = platform::fonts::toCp1252(QString::fromStdString(path)))
        return *cp;
    std::string ascii;
    for (unsigned char c : path)
        ascii.push_back(c < 128 ? static_cast<char>(c) : '?');
    return ascii;
}

// The three column heading lines that PrintRecordsReportHeading prints under the title line and
// the blank line.
const char *const HeadingColumnsTop =
    "                                                                             #     #     %   "
    "Practice  Pass     # ";
const char *const HeadingColumns =
    "       Name        Date                Lesson                    Activity   Att   Cor   Cor "
    "   Grade   Test?  Mins";
const char *const HeadingRule =
    "----------------  ------  ------------------------------------  ----------- ---  ----  ----  "
    "--------  -----  ----";

} // namespace

// ---- the print job ---------------------------------------------------------------------------

PrintJob::PrintJob(std::string documentName) : m_name(std::move(documentName)) {}

PrintJob::~PrintJob()
{
    // Covers a job that has begun but was neither finished nor aborted. A job that never began has
    // nothing to kill.
    if (m_begun && !m_finished && !m_aborted) {
        printer().killDocument();
        printer().setOrientation(platform::Orientation::Portrait);
    }
}

template <class Step>
bool PrintJob::run(Step step)
{
    // Once aborted, every step fails at once without touching the printer.
    if (m_aborted)
        return false;
    if (!m_begun) {
        // The flag is set before beginDocument. A failed begin aborts the job, so later steps stop
        // at the check above instead of trying to begin again.
        m_begun = true;
        printer().setOutputFolder(gRecordsPath);
        const PrintStatus begun = printer().beginDocument(m_name);
        if (!begun) {
            abort();
            platform::msgBox("Error = " + std::to_string(begun.number) + "\r\n" +
                             begun.description);
            return false;
        }
    }
    for (;;) {
        const PrintStatus status = step();
        // A PrintStatus tests true on success.
        if (status)
            return true;
        if (status.number == platform::printerror::DeviceTimeout ||
            status.number == platform::printerror::OutOfPaper) {
            platform::beep();
            const std::string text = status.number == platform::printerror::DeviceTimeout
                ? "Turn printer on, then click OK to continue."
                : "Printer is out of paper.\rInsert paper, then click OK to continue";
            if (platform::msgBox(text, MsgButtons::OkCancel) == MsgResult::Ok)
                continue; // the failed step changed nothing: try it again
            abort();
            return false;
        }
        abort();
        platform::msgBox("Error = " + std::to_string(status.number) + "\r\n" + status.description);
        return false;
    }
}

void PrintJob::abort()
{
    // Setting the flag here keeps the destructor from killing the document a second time.
    m_aborted = true;
    printer().killDocument();
    printer().setOrientation(platform::Orientation::Portrait);
}

bool PrintJob::printAt(double x, const std::string &text)
{
    return run([&] {
        // The x position is set inside the step, so a step repeated after an OK click starts from
        // the same column again.
        printer().setCurrentX(x);
        return printer().print(text);
    });
}

bool PrintJob::print(const std::string &text)
{
    return printAt(gPrintLeftMargin, text);
}

bool PrintJob::newPage()
{
    return run([] { return printer().newPage(); });
}

bool PrintJob::finish()
{
    // The job counts as finished only after endDocument has succeeded. A failed end has already
    // aborted the job.
    if (!run([] { return printer().endDocument(); }))
        return false;
    m_finished = true;
    printer().setOrientation(platform::Orientation::Portrait);
    const std::string file = printer().lastOutputFile();
    // A non-empty output file name means the document went to a file rather than to a printer.
    if (!file.empty())
        platform::msgBox("No printer is set up, so the report was saved in the file\r\n\r\n" +
                             pathForMessage(file),
                         MsgButtons::Ok, MsgIcon::Information);
    return true;
}

// ---- page conventions ----------------------------------------------------------------------

void BeginPrintout(std::optional<double> size)
{
    printer().setFontName("Courier New");
    printer().setFontSize(size.value_or(12));
    printer().setFontBold(false);
    // The scale is in inches. Portrait is 8.5 wide by 11 high with the page number at 6; landscape
    // is 11 by 8.5 with the page number at 9.
    switch (printer().orientation()) {
    case platform::Orientation::Portrait:
        gPageNumberLeft = 6;
        printer().setScale(0, 0, 8.5, 11);
        break;
    case platform::Orientation::Landscape:
        gPageNumberLeft = 9;
        printer().setScale(0, 0, 11, 8.5);
        break;
    default: platform::endProgram("Stop Point 022");
    }
    // Lines stop half an inch above the bottom edge, for example at 8.0 inches in landscape.
    gPrintBottomLimit = printer().scaleHeight() - 0.5;
    gPrintTopMargin = 0.5;
    gPrintLeftMargin = 0.5;
    // Zero pages means the next PrintPageHeader stays on the current sheet instead of ejecting
    // one.
    gPrintPageCount = 0;
}

bool PrintPageHeader(PrintJob &job)
{
    // The count goes up first, so the first call skips newPage and every later call starts a fresh
    // sheet.
    ++gPrintPageCount;
    if (gPrintPageCount > 1 && !job.newPage())
        return false;
    printer().setCurrentY(gPrintTopMargin);
    if (!job.printAt(gPrintLeftMargin, CourseTitle(ThisCourseCode)))
        return false;
    // printAt moves down a line, so y is set back to the top margin to put "Page n" on the same
    // line as the title.
    printer().setCurrentY(gPrintTopMargin);
    return job.printAt(gPageNumberLeft,
                       "          Page " + std::to_string(printer().page()));
}

std::string FormatPrintLine(const std::string &line)
{
    const RecordLineParts p = SplitRecordListLine(line);
    // The six-character date is reordered from year, month, day to month, day, year: the four
    // characters from position 3, then the first two.
    const std::string mmddyy = Mid(p.yymmdd, 3, 4) + Left(p.yymmdd, 2);
    std::string out = PadField(Left(p.name, 16), 16) + "  " + PadField(mmddyy, 6) + "  " +
        PadWhole(p.topic, PrintTopicWidth) + "  " + PadField(p.activity, 11) + " " +
        rightAligned(p.attempted, 3) + "  " + rightAligned(p.correct, 4) + "  " +
        rightAligned(p.percent, 4) + "  ";
    // Kinds 'T' and 'U' print Yes or No in the pass column. Every other kind prints its grade in
    // the grade column, or a space when it has none.
    if (p.kind == 'T' || p.kind == 'U')
        out += p.passed ? "           Yes  " : "           No   ";
    else
        out += "    " + (p.grade.empty() ? std::string(" ") : p.grade) + std::string(11, ' ');
    return out + rightAligned(p.minutes, 4);
}

bool PrintRecordsReportHeading(PrintJob &job, const std::string &who)
{
    // The && chain stops at the first line that fails, and that failure has already aborted the
    // job.
    return job.print("STUDENT RECORDS: " + who + std::string(10, ' ') + "Test Passing Grade: " +
                     platform::NumStr(gTestPassingPercent) + "%") &&
        job.print("") && job.print(HeadingColumnsTop) && job.print(HeadingColumns) &&
        job.print(HeadingRule);
}

void PrintStudentRecords(int selector)
{
    // For one student, the name comes from the roster by number with spaces trimmed. An unknown
    // number gives an empty name.
    const std::string who =
        selector == -1 ? std::string("All Students") : platform::Trim(StudentName(selector));

    // The whole line is the key (name, then date, course, unit, entry, ...), whatever sort the
    // records list used last; the date widened to four-digit years.
    const int count = ReadRecordListLines(selector, [](const std::string &line, int) {
        // The key is the first 21 characters (the name), then the date made sortable from the six
        // characters at 22, then the rest of the line from 28.
        return Left(line, 21) + SortableDate(Mid(line, 22, 6)) + Mid(line, 28);
    });
    // A negative count ends the report without printing anything.
    if (count < 0)
        return;
    if (count == 0) {
        platform::msgBox("No records found.");
        return;
    }
    SortRecordList(gRecordListKeys, gRecordListLines, gRecordSortDirection, count);

    platform::msgBox("Turn printer on, then click OK", MsgButtons::Ok, MsgIcon::None,
                     std::string("Printing Student Records"));

    PrintJob job("Student Records");
    // Landscape has to be set before BeginPrintout, which reads the orientation to choose the page
    // geometry.
    printer().setOrientation(platform::Orientation::Landscape);
    // The report is printed at 10 points, not the default 12.
    BeginPrintout(10);
    if (!PrintPageHeader(job) || !PrintRecordsReportHeading(job, who))
        return;

    // A full page goes on to the next before a line is printed, so a report never ends with a
    // page that holds only its headings.
    auto roomForLine = [&] {
        if (printer().currentY() < gPrintBottomLimit)
            return true;
        return PrintPageHeader(job) && PrintRecordsReportHeading(job, who);
    };
    // Starting with an empty previous name means no blank line comes before the first student.
    std::string previousName;
    for (int i = 1; i <= count; ++i) {
        const std::string text = FormatPrintLine(gRecordListLines(i));
        const std::string name = Left(text, 16);
        if (name != previousName) {
            // A change of student prints a blank separator line, checking for room first so the
            // blank line never falls below the bottom limit.
            if (!previousName.empty() && !(roomForLine() && job.print(" ")))
                return;
            previousName = name;
        }
        if (!roomForLine() || !job.print(text))
            return;
    }
    // Only a report whose every line printed is ended here. Every early return leaves an aborted
    // job.
    job.finish();
}
