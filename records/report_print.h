#pragma once

// Printed reports of the records: the records report (the records list on paper, landscape,
// grouped by student, with a page header and the report heading on every page) and the
// conventions every report of the records shares: BeginPrintout (font, page geometry, margins)
// and PrintPageHeader (a new page with its header line).
//
// Reports go to the program's printer: the default printer, or a PDF beside the records when
// no printer is set up, in which case the user is told the file's name.

#include <optional>
#include <string>

// The steps of one printout under the reports' error handling. A device time-out or an empty
// paper tray asks to try the step again or to cancel; any other printer error is reported. A
// cancelled or failed printout is thrown away (nothing half-printed is left open), the printer
// is put back to portrait, and every later step of the job does nothing and returns false.
class PrintJob {
public:
    explicit PrintJob(std::string documentName);
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;
    ~PrintJob(); // a job neither finished nor aborted is thrown away

    bool ok() const { return !m_aborted; }
    // Prints text at (x, current y) and moves to the next line.
    bool printAt(double x, const std::string &text);
    bool print(const std::string &text); // at gPrintLeftMargin
    bool newPage();
    // Ends the document, puts the printer back to portrait and, when the report went to a
    // file, tells the user where.
    bool finish();

private:
    template <class Step>
    bool run(Step step);
    void abort();

    std::string m_name;
    bool m_begun = false;
    bool m_aborted = false;
    bool m_finished = false;
};

// Courier New at `size` points (12 when omitted); page geometry by the printer's orientation:
// inches on a letter-size sheet, page number at 6 (portrait) or 9 inches (landscape); margins
// 0.5 inch; no page begun yet.
void BeginPrintout(std::optional<double> size = std::nullopt);
// Begins a page (a new page unless it is the first) with the header line: this course's
// title at the left margin and "Page n" at gPageNumberLeft.
bool PrintPageHeader(PrintJob &job);
// The 113-column printed line of a records list line; its topic is never cut.
std::string FormatPrintLine(const std::string &line);
// The report heading of the records report (five lines, the second empty) for "who".
bool PrintRecordsReportHeading(PrintJob &job, const std::string &who);
// Prints the records report of a student number, or -1 for all students.
void PrintStudentRecords(int selector);
