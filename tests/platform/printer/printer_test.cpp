// The printer: positions in inches, line advance, page breaks, orientation, errors and their
// retry, and a real PDF from the Qt backend read back with pdftotext.

#include "platform/printer.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using testsupport::RecordedDocument;
using testsupport::RecordingPrinter;
namespace fs = std::filesystem;

namespace {

// Tolerance for values that come from plain arithmetic on the scale, not from font metrics.
constexpr double kEps = 1e-9;

// Courier New (Liberation Mono) has a cell 0.6 em wide and 1.1328 em high.
constexpr double kCourierAdvance = 0.6;
// Both values are in em and become inches as em × points / 72. A 12-point line is 1.1328 × 12 / 72
// ≈ 0.1888 inch high, and ten 12-point characters are 10 × 0.6 × 12 / 72 = 1.0 inch wide.
constexpr double kCourierHeight = 1.1328;

// Runs a shell command and returns everything it wrote to standard output. The exit status is
// ignored, and if popen fails the result is empty, so a failing tool shows up as text that is not
// found.
std::string runCommand(const std::string &command)
{
    std::string out;
    if (FILE *p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// Splits pdftotext output at form feeds. A final piece holding only blanks and newlines is
// dropped, so "A\fB\f\n" gives the two pages "A" and "B".
std::vector<std::string> splitPages(const std::string &text)
{
    std::vector<std::string> pages;
    std::stringstream ss(text);
    std::string page;
    while (std::getline(ss, page, '\f'))
        pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back(); // pdftotext ends the last page with a form feed too
    return pages;
}

} // namespace

// ---- positions and metrics -----------------------------------------------------------------------

TEST(Printer, CourierMetricsAreThoseOfTheOriginalFont)
{
    const Font courier12{"Courier New", 12.0};
    EXPECT_NEAR(Printer::lineHeightInches(courier12), kCourierHeight * 12 / 72, 0.002);
    EXPECT_NEAR(Printer::textWidthInches(courier12, "ABCDEFGHIJ"), 10 * kCourierAdvance * 12 / 72, 0.001);
    // A report line of 113 columns at 10 points fits across a landscape sheet from 0.5 inch.
    const Font courier10{"Courier New", 10.0};
    // 113 × 0.6 × 10 / 72 ≈ 9.42 inches, which ends at about 9.92 inches when started at 0.5,
    // within the 11-inch landscape width.
    EXPECT_LT(0.5 + Printer::textWidthInches(courier10, std::string(113, 'W')), 11.0);
    // Bold Courier keeps its cell.
    EXPECT_NEAR(Printer::textWidthInches(Font{"Courier New", 12.0, true}, "ABCDEFGHIJ"), 1.0, 0.001);
}

TEST(Printer, LinesLandAtTheCurrentPositionAndMoveDownOneLine)
{
    RecordingPrinter p;
    p.setOrientation(Orientation::Portrait);
    p.setFontName("Courier New");
    p.setFontBold(true);
    p.setScale(0, 0, 8.5, 11);
    p.setCurrentY(1);
    p.setCurrentX(0.5);
    p.setFontSize(14);
    // Under this inch scale, textHeight is the 14-point line height in inches: 1.1328 × 14 / 72 ≈
    // 0.220.
    const double heading = p.textHeight();
    ASSERT_TRUE(p.print("Windows XP - Steps to Change DPI Setting"));
    // A print with its line end returns X to the scale's left edge (0), not to the 0.5 it started
    // from.
    EXPECT_NEAR(p.currentX(), 0.0, kEps); // back to the left edge of the scale
    EXPECT_NEAR(p.currentY(), 1 + heading, kEps);
    p.setFontSize(12);
    const double body = p.textHeight();
    p.setCurrentX(0.5);
    // An empty line still moves Y down by one 12-point line but records nothing. That is why only
    // two lines are kept, and why the second sits at 1 + heading + body.
    ASSERT_TRUE(p.print(""));
    p.setCurrentX(0.5);
    ASSERT_TRUE(p.print("You don't want to be running one of the programs when you"));
    ASSERT_TRUE(p.endDocument());

    ASSERT_EQ(p.documents().size(), 1u);
    const RecordedDocument &doc = p.lastDocument();
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto &lines = doc.pages[0].lines;
    ASSERT_EQ(lines.size(), 2u); // an empty line moves down but leaves no text
    EXPECT_NEAR(lines[0].x, 0.5, kEps);
    EXPECT_NEAR(lines[0].y, 1.0, kEps);
    EXPECT_EQ(lines[0].font, (Font{"Courier New", 14.0, true}));
    EXPECT_NEAR(lines[1].x, 0.5, kEps);
    EXPECT_NEAR(lines[1].y, 1 + heading + body, kEps);
    EXPECT_EQ(lines[1].font.size, 12.0);
}

TEST(Printer, PrintWithoutLineEndContinuesOnTheSameLine)
{
    RecordingPrinter p;
    p.setFontSize(12);
    p.setCurrentX(0.5);
    p.setCurrentY(0.5);
    ASSERT_TRUE(p.print("Course", false));
    // Without a line end, X moves by the text's width, 6 × 0.6 × 12 / 72 = 0.6 inch, giving 1.1,
    // and Y stays put.
    EXPECT_NEAR(p.currentX(), 0.5 + 6 * kCourierAdvance * 12 / 72, 0.001);
    EXPECT_NEAR(p.currentY(), 0.5, kEps);
    // The report puts the page number on the header line by going back up to it.
    p.setCurrentX(9);
    p.setCurrentY(0.5);
    ASSERT_TRUE(p.print("          Page 1"));
    ASSERT_TRUE(p.endDocument());
    const auto &lines = p.lastDocument().pages[0].lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[1].x, 9.0, kEps);
    EXPECT_NEAR(lines[1].y, lines[0].y, kEps);
}

TEST(Printer, UserScaleMapsOntoTheSheet)
{
    RecordingPrinter p;
    EXPECT_NEAR(p.scaleWidth(), 8.5, kEps); // inches by default, following the orientation
    EXPECT_NEAR(p.scaleHeight(), 11, kEps);
    p.setOrientation(Orientation::Landscape);
    EXPECT_NEAR(p.scaleWidth(), 11, kEps);
    EXPECT_NEAR(p.scaleHeight(), 8.5, kEps);

    // A 110 by 85 scale on an 11 by 8.5 inch sheet makes one unit 0.1 inch. Text sizes are
    // therefore ten times their inch values, and X 5, Y 20 land at 0.5 and 2.0 inches.
    p.setScale(0, 0, 110, 85); // tenths of an inch, landscape
    EXPECT_NEAR(p.textHeight(), 10 * Printer::lineHeightInches(p.font()), 1e-9);
    EXPECT_NEAR(p.textWidth("AB"), 10 * Printer::textWidthInches(p.font(), "AB"), 1e-9);
    p.setCurrentX(5);
    p.setCurrentY(20);
    ASSERT_TRUE(p.print("x"));
    EXPECT_NEAR(p.currentX(), 0, kEps);
    ASSERT_TRUE(p.endDocument());
    const auto &line = p.lastDocument().pages[0].lines[0];
    EXPECT_NEAR(line.x, 0.5, kEps);
    EXPECT_NEAR(line.y, 2.0, kEps);

    // A zero width leaves the previous 110-wide scale in place.
    p.setScale(1, 1, 1, 5); // no width: ignored
    EXPECT_NEAR(p.scaleWidth(), 110, kEps);
    // resetScale goes back to inches for the current orientation, here landscape with 11 across.
    p.resetScale();
    EXPECT_NEAR(p.scaleWidth(), 11, kEps);
}

// ---- pages ---------------------------------------------------------------------------------------

TEST(Printer, PagesAreMadeOnlyForOutputAndNeverAtTheEnd)
{
    // L prints a line, N starts a new page, E prints an empty line.
    struct Case {
        std::string steps;
        std::vector<int> linesPerPage; // empty: nothing printed at all
        int pageAtEnd;                 // page() just before endDocument
    } cases[] = {
        {"L", {1}, 1},
        {"LN", {1}, 2},         // a new page straight before the end makes no empty page
        {"LNN", {1}, 3},
        {"LLNLN", {2, 1}, 3},   // the diagnostic report: every page ends with a new page
        {"LNNL", {1, 0, 1}, 3}, // an empty page between two printed ones is kept
        {"NL", {0, 1}, 2},
        {"EN", {}, 2},          // empty lines print nothing
        {"", {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.steps);
        RecordingPrinter p;
        for (char step : c.steps) {
            // Each step runs in order and must succeed; 'L', 'E' and any other letter pick
            // print("line"), print("") and newPage().
            const PrintStatus s = step == 'L' ? p.print("line") : step == 'E' ? p.print("") : p.newPage();
            ASSERT_TRUE(s) << step;
        }
        // page() counts every newPage even when no page gets made: "LNN" reads 3, yet the document
        // holds only one page. endDocument then resets page() to 1.
        EXPECT_EQ(p.page(), c.pageAtEnd);
        ASSERT_TRUE(p.endDocument());
        EXPECT_EQ(p.page(), 1);
        EXPECT_FALSE(p.documentOpen());
        // With no text printed at all, not even the trailing newPage of "EN" records a document.
        if (c.linesPerPage.empty()) {
            EXPECT_TRUE(p.documents().empty());
            continue;
        }
        ASSERT_EQ(p.documents().size(), 1u);
        const RecordedDocument &doc = p.lastDocument();
        EXPECT_TRUE(doc.ended);
        ASSERT_EQ(doc.pages.size(), c.linesPerPage.size());
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            EXPECT_EQ(doc.pages[i].number, int(i) + 1);
            EXPECT_EQ(doc.pages[i].lines.size(), std::size_t(c.linesPerPage[i])) << "page " << i + 1;
        }
    }
}

TEST(Printer, NewPageStartsAtTheTopLeftOfTheScale)
{
    RecordingPrinter p;
    p.setScale(0, 0, 8.5, 11);
    p.setCurrentX(0.5);
    p.setCurrentY(0.5);
    ASSERT_TRUE(p.print("page one"));
    ASSERT_TRUE(p.newPage());
    EXPECT_EQ(p.page(), 2);
    // newPage resets both X and Y to the scale's top-left corner, not to the 0.5 used before.
    EXPECT_NEAR(p.currentX(), 0, kEps);
    EXPECT_NEAR(p.currentY(), 0, kEps);
    ASSERT_TRUE(p.print("page two"));
    ASSERT_TRUE(p.endDocument());
    const RecordedDocument &doc = p.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[1].texts(), std::vector<std::string>{"page two"});
    EXPECT_NEAR(doc.pages[1].lines[0].y, 0, kEps);
}

TEST(Printer, ALineBelowTheBottomGoesToANewPage)
{
    RecordingPrinter p;
    p.setOrientation(Orientation::Landscape);
    p.setFontSize(10);
    p.setCurrentY(0.5);
    ASSERT_TRUE(p.print("first"));
    // Only half a line is left on the sheet, so "second" goes to the top of page 2 at y = 0, and Y
    // ends one line height down.
    p.setCurrentY(8.5 - p.textHeight() / 2); // half a line left on the sheet
    ASSERT_TRUE(p.print("second"));
    EXPECT_EQ(p.page(), 2);
    EXPECT_NEAR(p.currentY(), p.textHeight(), kEps);
    ASSERT_TRUE(p.endDocument());
    const RecordedDocument &doc = p.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[1].texts(), std::vector<std::string>{"second"});
    EXPECT_NEAR(doc.pages[1].lines[0].y, 0, kEps);
}

TEST(Printer, OrientationAppliesToThePagesBegunAfterIt)
{
    RecordingPrinter p;
    p.setOrientation(Orientation::Landscape);
    EXPECT_NEAR(p.pageWidthInches(), 11, kEps);
    EXPECT_NEAR(p.pageHeightInches(), 8.5, kEps);
    ASSERT_TRUE(p.print("wide"));
    // The orientation is stored, but the landscape page already under way keeps its own
    // orientation; only the page begun next is portrait.
    p.setOrientation(Orientation::Portrait); // the landscape page is under way
    ASSERT_TRUE(p.print("still wide"));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print("tall"));
    ASSERT_TRUE(p.endDocument());
    const RecordedDocument &doc = p.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].orientation, Orientation::Landscape);
    EXPECT_EQ(doc.pages[0].lines.size(), 2u);
    EXPECT_EQ(doc.pages[1].orientation, Orientation::Portrait);
}

TEST(Printer, DocumentsAreNamedAndEndedOneAfterAnother)
{
    RecordingPrinter p;
    ASSERT_TRUE(p.beginDocument("Student Records"));
    ASSERT_TRUE(p.print("a"));
    ASSERT_TRUE(p.newPage());
    // Beginning a document while one is open ends the first. Its trailing newPage, with nothing
    // printed after it, adds no page, so it keeps one page.
    ASSERT_TRUE(p.beginDocument("Diagnostic Report")); // ends the first
    EXPECT_EQ(p.page(), 1);
    ASSERT_TRUE(p.print("b"));
    ASSERT_TRUE(p.endDocument());
    ASSERT_EQ(p.documents().size(), 2u);
    EXPECT_EQ(p.documents()[0].name, "Student Records");
    EXPECT_EQ(p.documents()[0].pages.size(), 1u);
    EXPECT_EQ(p.documents()[1].name, "Diagnostic Report");
}

// ---- errors --------------------------------------------------------------------------------------

TEST(Printer, AFailedLineChangesNothingAndCanBeTriedAgain)
{
    struct Case {
        int errorNumber;
        std::string description;
        int times;
    } cases[] = {
        {printerror::OutOfPaper, "Printer out of paper", 1},
        {printerror::DeviceTimeout, "Device timeout", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.errorNumber);
        RecordingPrinter p;
        // The third line attempt fails c.times times in a row with the given error. Each failure
        // leaves Y unchanged, so the next attempt prints in the same place.
        p.failAtLine(3, c.errorNumber, c.times);
        ASSERT_TRUE(p.print("one"));
        ASSERT_TRUE(p.print("two"));
        const double y = p.currentY();
        for (int i = 0; i < c.times; ++i) {
            p.setCurrentX(0.5);
            const PrintStatus s = p.print("three");
            EXPECT_EQ(s.number, c.errorNumber);
            EXPECT_EQ(s.description, c.description);
            EXPECT_NEAR(p.currentY(), y, kEps);
        }
        p.setCurrentX(0.5);
        ASSERT_TRUE(p.print("three")); // the retry after OK
        ASSERT_TRUE(p.print("four"));
        ASSERT_TRUE(p.endDocument());
        EXPECT_EQ(p.lastDocument().pages[0].texts(), (std::vector<std::string>{"one", "two", "three", "four"}));
        EXPECT_EQ(p.errorsRaised().size(), std::size_t(c.times));
        // attempts counts every Line attempt, failed ones included. For DeviceTimeout that is 4
        // lines plus 3 failures, making 7.
        EXPECT_EQ(p.attempts(Printer::Step::Line), 4 + c.times);
    }
}

TEST(Printer, CancelAfterAnErrorLeavesNoDocumentEnded)
{
    RecordingPrinter p;
    p.failAtLine(2, printerror::OutOfPaper);
    ASSERT_TRUE(p.print("one"));
    EXPECT_EQ(p.print("two").number, printerror::OutOfPaper);
    // killDocument records the document as killed rather than ended, keeping only the lines
    // printed before the failure.
    p.killDocument(); // the user chose Cancel
    EXPECT_FALSE(p.documentOpen());
    ASSERT_EQ(p.documents().size(), 1u);
    EXPECT_TRUE(p.lastDocument().killed);
    EXPECT_FALSE(p.lastDocument().ended);
    EXPECT_EQ(p.lastDocument().pages[0].texts(), std::vector<std::string>{"one"});

    // The next printout starts afresh on page 1.
    ASSERT_TRUE(p.print("again"));
    EXPECT_EQ(p.page(), 1);
    ASSERT_TRUE(p.endDocument());
    EXPECT_TRUE(p.lastDocument().ended);
}

TEST(Printer, NewPageAndEndOfDocumentCanFailToo)
{
    RecordingPrinter p;
    p.failAt(Printer::Step::NewPage, 1, printerror::DeviceTimeout);
    p.failAt(Printer::Step::EndDocument, 1, printerror::OutOfPaper);
    ASSERT_TRUE(p.print("one"));
    // A failed newPage leaves the page count at 1, and the next newPage can succeed.
    EXPECT_EQ(p.newPage().number, printerror::DeviceTimeout);
    EXPECT_EQ(p.page(), 1);
    ASSERT_TRUE(p.newPage());
    EXPECT_EQ(p.page(), 2);
    ASSERT_TRUE(p.print("two"));
    // A failed endDocument keeps the document open and records nothing until the end is tried
    // again and succeeds.
    EXPECT_EQ(p.endDocument().number, printerror::OutOfPaper);
    EXPECT_TRUE(p.documentOpen());
    EXPECT_TRUE(p.documents().empty());
    ASSERT_TRUE(p.endDocument());
    ASSERT_EQ(p.documents().size(), 1u);
    EXPECT_EQ(p.lastDocument().pages.size(), 2u);
}

// ---- the program's printer -----------------------------------------------------------------------

TEST(Printer, ARecordingPrinterIsTheProgramsPrinterWhileItLives)
{
    // Tests run with a default recording printer installed, so no test prints for real.
    Printer *before = &printer();
    EXPECT_EQ(dynamic_cast<QtPrinter *>(before), nullptr);
    {
        // While it lives, the RecordingPrinter is what printer() returns, so calls made through
        // printer() reach it.
        RecordingPrinter recording;
        EXPECT_EQ(&printer(), &recording);
        printer().setOutputFolder("/records");
        EXPECT_EQ(recording.outputFolder(), "/records");
    }
    EXPECT_EQ(&printer(), before) << "the printer it replaced is back";
    // With no printer installed, printer() falls back to a QtPrinter. The installed one is put
    // back so later tests do not print for real.
    setPrinter(nullptr);
    EXPECT_NE(dynamic_cast<QtPrinter *>(&printer()), nullptr) << "without one installed the Qt printer serves";
    setPrinter(before);
}

// ---- the Qt backend ------------------------------------------------------------------------------

class QtPrinterPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (testsupport::scratchDir() + "/printer-test-XXXXXX").toStdString();
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the folder it
        // created, which TearDown removes.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(QtPrinterPdf, WritesTheLinesAndPagesOfAReport)
{
    QtPrinter p(QtPrinter::Target::Pdf);
    p.setOutputFolder(m_dir);
    ASSERT_TRUE(p.beginDocument("Student Records"));
    p.setOrientation(Orientation::Landscape);
    p.setFontName("Courier New");
    p.setFontSize(10);
    p.setScale(0, 0, 11, 8.5);
    for (int page = 1; page <= 2; ++page) {
        if (page > 1) {
            ASSERT_TRUE(p.newPage());
        }
        p.setCurrentX(0.5);
        p.setCurrentY(0.5);
        ASSERT_TRUE(p.print("Algebra Course", false));
        p.setCurrentX(9);
        p.setCurrentY(0.5);
        // Ten leading blanks of 10-point Courier push "Page" to 9 + 10 × 0.6 × 10 / 72 ≈ 9.83
        // inches, about 708 points.
        ASSERT_TRUE(p.print("          Page " + std::to_string(p.page())));
        p.setCurrentX(0.5);
        // The name goes in as Windows-1252 bytes, and pdftotext gives it back as UTF-8.
        ASSERT_TRUE(p.print("STUDENT RECORDS: Ren\xE9" " Dupont"));
    }
    // A newPage straight before the end makes no third page, which pdfinfo's page count confirms.
    ASSERT_TRUE(p.newPage()); // no third page from this
    ASSERT_TRUE(p.endDocument());

    const std::string file = m_dir + "/Student Records.pdf";
    EXPECT_EQ(p.lastOutputFile(), file);
    ASSERT_TRUE(fs::exists(file));

    const std::string info = runCommand("pdfinfo '" + file + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    // Landscape letter is 11 by 8.5 inches, which is 792 by 612 points.
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;

    const std::vector<std::string> pages = splitPages(runCommand("pdftotext -layout '" + file + "' -"));
    ASSERT_EQ(pages.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(pages[i].find("Algebra Course"), std::string::npos) << pages[i];
        EXPECT_NE(pages[i].find("Page " + std::to_string(i + 1)), std::string::npos) << pages[i];
        EXPECT_NE(pages[i].find("STUDENT RECORDS: Ren\xC3\xA9 Dupont"), std::string::npos) << pages[i];
    }

    // Positions: the bounding box of the first word starts half an inch (36 points) from the
    // left, and the word "Page" at 9 inches plus ten blanks of 10-point Courier.
    const std::string boxes = runCommand("pdftotext -bbox -f 1 -l 1 '" + file + "' -");
    double xMin = 0;
    // The first xMin in the bbox output belongs to the first word on page 1, "Algebra", printed at
    // 0.5 inch, which is 36 points.
    const auto at = boxes.find("xMin=\"");
    ASSERT_NE(at, std::string::npos) << boxes;
    xMin = std::atof(boxes.c_str() + at + 6);
    EXPECT_NEAR(xMin, 36.0, 1.0);
    const auto pageWord = boxes.find(">Page<");
    ASSERT_NE(pageWord, std::string::npos);
    // Searching back from ">Page<" finds the xMin attribute of that word's own box.
    const auto pageBox = boxes.rfind("xMin=\"", pageWord);
    EXPECT_NEAR(std::atof(boxes.c_str() + pageBox + 6), (9 + 10 * kCourierAdvance * 10 / 72) * 72, 1.0);
}

TEST_F(QtPrinterPdf, EachPrintoutGetsItsOwnFileAndAKilledOneLeavesNone)
{
    QtPrinter p(QtPrinter::Target::Pdf);
    p.setOutputFolder(m_dir);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(p.beginDocument("Diagnostic Report"));
        ASSERT_TRUE(p.print("report " + std::to_string(i)));
        ASSERT_TRUE(p.endDocument());
    }
    // A second printout with the same name gets " (2)" added rather than replacing the first file.
    EXPECT_EQ(p.lastOutputFile(), m_dir + "/Diagnostic Report (2).pdf");
    EXPECT_NE(runCommand("pdftotext '" + m_dir + "/Diagnostic Report.pdf' -").find("report 0"), std::string::npos);
    EXPECT_NE(runCommand("pdftotext '" + p.lastOutputFile() + "' -").find("report 1"), std::string::npos);

    // A killed document writes no file, even with a name that has folder parts in it. The listing
    // afterwards holds only the two reports, and endDocument then succeeds with nothing left to
    // end.
    ASSERT_TRUE(p.beginDocument("../Killed/Report"));
    ASSERT_TRUE(p.print("never"));
    p.killDocument();
    ASSERT_TRUE(p.endDocument()); // nothing left to end
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(m_dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Diagnostic Report (2).pdf", "Diagnostic Report.pdf"}));
}

TEST_F(QtPrinterPdf, AFolderThatCannotBeWrittenIsAnErrorValue)
{
    QtPrinter p(QtPrinter::Target::Pdf);
    p.setOutputFolder(m_dir + "/missing");
    // An output folder that cannot be written comes back as a FileAccess status from the first
    // print. killDocument then leaves no document open.
    const PrintStatus s = p.print("x");
    EXPECT_EQ(s.number, printerror::FileAccess);
    EXPECT_FALSE(s.ok());
    p.killDocument();
    EXPECT_FALSE(p.documentOpen());
}
