// The printed records report: its 113-column lines, the page header and report heading on every
// page, students kept apart, sort direction, printer errors, and one real PDF read back.

#include "records/records_list.h"
#include "records/report_print.h"

#include "records_fixture.h"

#include "tests/support/recording_printer.h"

#include <QDir>
#include <QProcess>

#include <algorithm>

using namespace recordstest;
using platform::MsgResult;
using testsupport::RecordingPrinter;

namespace {

// The three heading rows are 114 characters each, one more than a record line, as the first test
// checks. Every page repeats them under the page header.
const char *const HeadingTop =
    "                                                                             #     #     %   "
    "Practice  Pass     # ";
const char *const HeadingColumns =
    "       Name        Date                Lesson                    Activity   Att   Cor   Cor "
    "   Grade   Test?  Mins";
const char *const HeadingRule =
    "----------------  ------  ------------------------------------  ----------- ---  ----  ----  "
    "--------  -----  ----";

class RecordsReportTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // This roster is already alphabetical, so print order here comes from student number and
        // sorting alone.
        writeRoster({{"Ann Lee", 1}, {"Zoe Park", 2}, {"Christopher Alexander", 3}});
    }

    void expectPrintPrompt()
    {
        // The answer also checks the prompt: its text, its title and that it offers only an OK
        // button.
        dialogs.answerMessageWith(
            [](const platform::MessageRequest &r) {
                EXPECT_EQ(r.text, "Turn printer on, then click OK");
                EXPECT_EQ(r.title, std::optional<std::string>("Printing Student Records"));
                EXPECT_EQ(r.buttons, platform::MsgButtons::Ok);
                return MsgResult::Ok;
            },
            "Turn printer on");
    }

    // The texts of a page without the empty heading line.
    static std::vector<std::string> texts(const testsupport::RecordedPage &page)
    {
        std::vector<std::string> out = page.texts();
        // Erase-remove drops every empty line, not only the heading's. The one-space separator
        // between students is kept, which the all-students test relies on.
        out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
        return out;
    }

    // It records each document, page and placed line with font and position. The PDF test puts it
    // back as the active printer.
    RecordingPrinter printer;
};

TEST_F(RecordsReportTest, PrintedLineHas113Columns)
{
    // Worked example: 2 correct of 5 gives 40, a lesson test shows no letter grade and "No" under
    // Pass. Ann's practice, 9 of 10, gives 90 and A.
    EXPECT_EQ(FormatPrintLine(MakeRecordListLine(activity("Q5", 3, "011524", 3, 53, 5, 2, 12),
                                                 "Christopher Alexander")),
              "Christopher Alex  011524  Lesson 3.3                            Lesson Test   5     "
              "2    40             No     12");
    EXPECT_EQ(FormatPrintLine(MakeRecordListLine(activity("Q5", 1, "011524", 1, 1, 10, 9, 7),
                                                 "Ann Lee")),
              "Ann Lee           011524  Order of Operations                   Practice     10     "
              "9    90      A              7");
    EXPECT_EQ(std::string(HeadingTop).size(), 114u);
    EXPECT_EQ(std::string(HeadingColumns).size(), 114u);
    EXPECT_EQ(std::string(HeadingRule).size(), 114u);
}

TEST_F(RecordsReportTest, OneStudentOnOneLandscapePage)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 1, 5, 4, 7),
                               activity("Q5", 2, "011524", 1, 1, 5, 4, 8),
                               activity("Q5", 1, "011024", 3, 1, 6, 6, 9),
                               activity("Q5", 1, "011224", 3, 53, 5, 2, 10)}));
    expectPrintPrompt();
    PrintStudentRecords(1);

    const auto &doc = printer.lastDocument();
    ASSERT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto &page = doc.pages[0];
    EXPECT_EQ(page.orientation, platform::Orientation::Landscape);
    // Zoe's record is left out. Ann's three records print by date ascending: 011024, 011224,
    // 011524, where 4 of 5 makes 80 and grade B.
    const std::vector<std::string> expected = {
        "First-Year Algebra - Fendrix Series",
        "          Page 1",
        "STUDENT RECORDS: Ann Lee          Test Passing Grade: 60%",
        HeadingTop,
        HeadingColumns,
        HeadingRule,
        "Ann Lee           011024  Like Terms                            Practice      6     6   100"
        "      A              9",
        "Ann Lee           011224  Lesson 3.3                            Lesson Test   5     2    40"
        "             No     10",
        "Ann Lee           011524  Order of Operations                   Practice      5     4    80"
        "      B              7",
    };
    EXPECT_EQ(texts(page), expected);
    // The header line: the title at the left margin, the page number 9 inches in, same line.
    EXPECT_DOUBLE_EQ(page.lines[0].x, 0.5);
    EXPECT_DOUBLE_EQ(page.lines[0].y, 0.5);
    EXPECT_DOUBLE_EQ(page.lines[1].x, 9.0);
    EXPECT_DOUBLE_EQ(page.lines[1].y, 0.5);
    // Record lines use a fixed-pitch font, which the column layout needs.
    EXPECT_EQ(page.lines[2].font.name, "Courier New");
    EXPECT_DOUBLE_EQ(page.lines[2].font.size, 10.0);
    // The printer is put back to portrait once the landscape report is done.
    EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);
}

TEST_F(RecordsReportTest, AllStudentsAreSeparatedByABlankLine)
{
    write("RECORDS.DAT", join({activity("Q5", 2, "011524", 1, 1, 5, 4, 1),
                               activity("Q5", 1, "011524", 1, 1, 5, 4, 2),
                               activity("Q5", 1, "011624", 1, 2, 5, 4, 3)}));
    expectPrintPrompt();
    PrintStudentRecords(-1);
    const auto lines = texts(printer.lastDocument().pages.at(0));
    // The ten lines are title, page, report heading, three heading rows, two Ann lines, the
    // one-space separator and Zoe's line.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2].substr(0, 40), "STUDENT RECORDS: All Students          T");
    EXPECT_EQ(lines[6].substr(0, 24), "Ann Lee           011524");
    EXPECT_EQ(lines[7].substr(0, 24), "Ann Lee           011624");
    EXPECT_EQ(lines[8], " ");
    EXPECT_EQ(lines[9].substr(0, 24), "Zoe Park          011524");
}

TEST_F(RecordsReportTest, DecreasingRunsFromZToAAndLatestFirst)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "123199", 1, 1, 5, 4, 1),
                               activity("Q5", 2, "011524", 1, 1, 5, 4, 2),
                               activity("Q5", 1, "011524", 3, 1, 5, 4, 3),
                               activity("Q5", 1, "011524", 1, 2, 5, 4, 4)}));
    // Direction 2 reverses both the student order and the date order.
    gRecordSortDirection = 2;
    expectPrintPrompt();
    PrintStudentRecords(-1);
    std::vector<std::string> minutes;
    for (const std::string &line : texts(printer.lastDocument().pages.at(0)))
        if (line.size() == 113)
            minutes.push_back(line.substr(109));
    // Zoe; then Ann's 2024 records (unit 3 before unit 1 going down), then her 1999 record.
    EXPECT_EQ(minutes, (std::vector<std::string>{"   2", "   3", "   4", "   1"}));
}

TEST_F(RecordsReportTest, FullPageGoesOnWithHeaderAndHeading)
{
    std::vector<std::string> records;
    // Eighty records for one student are enough to force a second page.
    for (int i = 1; i <= 80; ++i)
        records.push_back(activity("Q5", 1, "011524", 1, 1, 5, 4, i));
    write("RECORDS.DAT", join(records));
    expectPrintPrompt();
    PrintStudentRecords(1);
    const auto &doc = printer.lastDocument();
    ASSERT_GE(doc.pages.size(), 2u);
    int recordLines = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const auto lines = texts(doc.pages[p]);
        SCOPED_TRACE("page " + std::to_string(p + 1));
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[0], "First-Year Algebra - Fendrix Series");
        EXPECT_EQ(lines[1], "          Page " + std::to_string(p + 1));
        EXPECT_EQ(lines[2].substr(0, 24), "STUDENT RECORDS: Ann Lee");
        EXPECT_EQ(lines[5], HeadingRule);
        // Record lines are counted from every page. No record line may sit at 8.0 or lower on the
        // page, and the total must be exactly 80, so none are lost or repeated across the break.
        for (const auto &t : doc.pages[p].lines)
            if (t.text.size() == 113) {
                ++recordLines;
                EXPECT_LT(t.y, 8.0);
            }
    }
    EXPECT_EQ(recordLines, 80);
}

TEST_F(RecordsReportTest, MoreThanAThousandRecordsArePrintedWhole)
{
    std::vector<std::string> records;
    // 1200 records spread over three students, with minutes cycling below 1000. The count checks
    // that nothing stops at a thousand.
    for (int i = 0; i < 1200; ++i)
        records.push_back(activity("Q5", 1 + i % 3, "011524", 1, 1, 5, 4, i % 1000));
    write("RECORDS.DAT", join(records));
    expectPrintPrompt();
    PrintStudentRecords(-1);
    int recordLines = 0;
    for (const auto &page : printer.lastDocument().pages)
        for (const auto &line : page.lines)
            recordLines += line.text.size() == 113;
    EXPECT_EQ(recordLines, 1200);
}

TEST_F(RecordsReportTest, NoRecordsPrintsNothing)
{
    dialogs.answerMessage(MsgResult::Ok, "No records found.");
    PrintStudentRecords(2);
    // Student 2 has no records, so the message appears and no document is even started.
    EXPECT_TRUE(printer.documents().empty());
}

TEST_F(RecordsReportTest, PrinterErrorsRetryOrAbortTheJob)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 1, 5, 4, 7),
                               activity("Q5", 1, "011624", 1, 1, 5, 4, 8)}));
    struct Case {
        int error;
        MsgResult answer;
        const char *message;
        bool ended;
    };
    // Each case pairs a printer error with the answer given to its message. With OK, paper-out and
    // timeout retry the line and the job ends normally. Cancel, or the general printer error,
    // kills the job.
    const Case cases[] = {
        {platform::printerror::OutOfPaper, MsgResult::Ok,
         "Printer is out of paper.\rInsert paper, then click OK to continue", true},
        {platform::printerror::OutOfPaper, MsgResult::Cancel, "Printer is out of paper.", false},
        {platform::printerror::DeviceTimeout, MsgResult::Ok,
         "Turn printer on, then click OK to continue.", true},
        {platform::printerror::DeviceTimeout, MsgResult::Cancel, "Turn printer on, then click OK to",
         false},
        {platform::printerror::PrinterError, MsgResult::Ok, "Error = 482", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // The recorder is cleared per case so lastDocument() and the failure point belong to that
        // case only.
        printer.clear();
        // The eighth printed line fails, which falls within the record lines after the header and
        // heading.
        printer.failAtLine(8, c.error);
        expectPrintPrompt();
        dialogs.answerMessage(c.answer, c.message);
        PrintStudentRecords(1);
        ASSERT_FALSE(printer.documents().empty());
        const auto &doc = printer.lastDocument();
        EXPECT_EQ(doc.ended, c.ended);
        EXPECT_EQ(doc.killed, !c.ended);
        // In every outcome the document is closed and portrait restored, so the next case starts
        // clean.
        EXPECT_FALSE(printer.documentOpen());
        EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);
        if (c.ended) {
            int recordLines = 0;
            for (const auto &line : texts(doc.pages.at(0)))
                recordLines += line.size() == 113;
            EXPECT_EQ(recordLines, 2); // the failed line was printed again, once
        }
    }
}

TEST_F(RecordsReportTest, WithoutAPrinterTheReportIsAPdfBesideTheRecords)
{
    write("RECORDS.DAT", join({activity("Q5", 1, "011524", 1, 1, 5, 4, 7)}));
    // This printer writes a real PDF file rather than recording lines.
    platform::QtPrinter pdf(platform::QtPrinter::Target::Pdf);
    platform::setPrinter(&pdf);
    expectPrintPrompt();
    std::string told;
    dialogs.answerMessageWith(
        [&](const platform::MessageRequest &r) {
            told = r.text;
            return MsgResult::Ok;
        },
        "saved in the file");
    PrintStudentRecords(1);
    // The recorder is restored before any ASSERT can return early, since the PDF printer is a
    // local that would otherwise stay installed after the test.
    platform::setPrinter(&printer);

    const std::string file = pdf.lastOutputFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).absolutePath(),
              QDir(QString::fromStdString(folder)).absolutePath());
    // The message shown to the user names the full path of the saved file.
    EXPECT_NE(told.find(file), std::string::npos);

    QProcess pdftotext;
    // pdftotext with -layout prints the PDF's text to standard output, given as "-". The wait
    // below has no timeout.
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(file), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(-1));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Each check prints the whole extracted text on failure, to show what was actually read back.
    EXPECT_TRUE(text.contains("First-Year Algebra - Fendrix Series")) << text.toStdString();
    EXPECT_TRUE(text.contains("STUDENT RECORDS: Ann Lee")) << text.toStdString();
    EXPECT_TRUE(text.contains("Order of Operations")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page 1")) << text.toStdString();
}

} // namespace
