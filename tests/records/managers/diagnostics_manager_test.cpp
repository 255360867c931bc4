// The diagnostics manager: the list of stored tests, its buttons, the report window for one or
// all students, printing, and erasing only this course's results.

#include "records/diagnostics_manager.h"

#include "records_fixture.h"

#include "tests/support/recording_printer.h"

#include <filesystem>

using namespace recordstest;
using platform::MsgResult;

namespace {

// The roster gives Zoe 2, Ann 1 and Bob 3. Bob has no stored tests, and the stranger's record
// names student 7, who is not on the roster.
class DiagnosticsManagerTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        writeRoster({{"Zoe Park", 2}, {"Ann Lee", 1}, {"Bob Stone", 3}});
    }

    // Which of the six buttons are enabled: all 0-2, then selected 0-2.
    std::vector<bool> buttons()
    {
        // Index 0 of each trio shows a report, 1 prints and 2 erases, as the tests below click
        // them.
        FrmDiagnostics &m = frmDiagnostics();
        std::vector<bool> out;
        for (int i = 0; i <= 2; ++i)
            out.push_back(m.cmdAll(i).enabled());
        for (int i = 0; i <= 2; ++i)
            out.push_back(m.cmdSelected(i).enabled());
        return out;
    }

    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        // The first 21 characters of a list line hold the padded name, and the trimmed name is
        // what gets compared.
        for (const std::string &line : listEntries(frmDiagnostics().lstStudents))
            out.push_back(platform::Trim(line.substr(0, 21)));
        return out;
    }

    // Each stored record is 72 bytes long, which is the record length given when the file is
    // opened and the size checked after a declined erase.
    const std::string zoe = diagnostic("Q5", 2, "011524", answersWrongAt({1}), RightLetters);
    const std::string ann = diagnostic("Q5", 1, "011024", answersWrongAt({2, 3}), RightLetters);
    // The same student, 1, but for course Q6, the sibling course, whose results this manager must
    // keep when erasing.
    const std::string annSibling = diagnostic("Q6", 1, "120923", RightLetters, RightLetters);
    const std::string stranger = diagnostic("Q5", 7, "011124", RightLetters, RightLetters);
};

TEST_F(DiagnosticsManagerTest, EmptyFileLeavesOnlyReturnToMenu)
{
    // An empty file opens without any message.
    write("Diag.dat", "");
    FrmDiagnostics &m = frmDiagnostics();
    EXPECT_EQ(m.caption(), "Managing Diagnostic Test Results");
    EXPECT_EQ(m.lstStudents.listCount(), 0);
    EXPECT_EQ(buttons(), std::vector<bool>(6, false));
    EXPECT_TRUE(m.cmdMenu.enabled());
    // Opening the window does not delete an empty results file.
    EXPECT_TRUE(exists("Diag.dat"));
}

TEST_F(DiagnosticsManagerTest, UnreadableFileIsReported)
{
    // A directory with the file's name makes the read fail, and the answer for the expected error
    // message is queued in advance.
    std::filesystem::create_directory(folder + "Diag.dat");
    dialogs.answerMessage(MsgResult::Ok, "Failed in attempt to read file Diag.dat");
    EXPECT_EQ(frmDiagnostics().lstStudents.listCount(), 0);
    EXPECT_EQ(buttons(), std::vector<bool>(6, false));
}

TEST_F(DiagnosticsManagerTest, ARecordWithADamagedStudentFieldIsNotListedAndIsReportedOnce)
{
    // Its student field "XX" is no student 0: not listed, said once; Erase All removes it.
    std::string damaged = zoe;
    // Bytes 4 and 5 hold the student field, so this makes Zoe's record unreadable as a number.
    damaged.replace(4, 2, "XX");
    write("Diag.dat", damaged + ann);
    dialogs.answerMessage(MsgResult::Ok, "Diag.dat holds damaged records. They are not listed.");
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann Lee"}));
    // The one request is the damaged-records notice.
    EXPECT_EQ(dialogs.requests().size(), 1u);

    // Erase All empties the file, including the damaged record, because the only other record is
    // Ann's Q5 test.
    dialogs.answerMessage(MsgResult::Yes, "ALL students");
    testsupport::click(m.cmdAll(2));
    EXPECT_EQ(read("Diag.dat"), "");
    // The second request is the erase confirmation, and rebuilding the now-empty list raises no
    // new notice.
    EXPECT_EQ(dialogs.requests().size(), 2u);
}

TEST_F(DiagnosticsManagerTest, WaitsForAStationThatIsWritingItsTestThenLists)
{
    write("Diag.dat", zoe);
    // Holding the file open for exclusive writing makes the manager's read wait for it.
    auto writer = platform::RecordFile::open(folder, "Diag.dat", 72, platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(writer);
    // The other station appends its student's test and lets go after a few attempts.
    int attempts = 0;
    // The condition counts its own checks and becomes true on the 21st. The other station then
    // appends Ann's test and releases the file, so the wait ends with both records present.
    student.when([&] { return ++attempts > 20; },
                 [&] {
                     ASSERT_TRUE(writer->append(ann));
                     writer->close();
                 },
                 "the other station finishes");
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann Lee", "Zoe Park"}));
    // No dialog means the wait ended without a read error.
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(DiagnosticsManagerTest, AFileHeldForFortyFiveSecondsIsReportedOnce)
{
    write("Diag.dat", zoe);
    auto writer = platform::RecordFile::open(folder, "Diag.dat", 72, platform::OpenMode::WriteExclusive);
    ASSERT_TRUE(writer);
    student.uninstall();            // thousands of short pauses
    clock.setCounterStepPerRead(0); // the pauses alone move the counter on
    dialogs.answerMessage(MsgResult::Ok, "Failed in attempt to read file Diag.dat");
    const double before = clock.pausedSeconds();
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    // The wait gives up only after at least 45 seconds of pauses, and 44.999 allows for rounding
    // in the summed pauses.
    EXPECT_GE(clock.pausedSeconds() - before, 44.999);
    EXPECT_EQ(m.lstStudents.listCount(), 0);
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

TEST_F(DiagnosticsManagerTest, ListsByNameAndEnablesTheSelectedButtonsOnAClick)
{
    write("Diag.dat", zoe + ann + stranger + annSibling);
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    // Sorted by the text: the unknown student's blank line first.
    EXPECT_EQ(names(), (std::vector<std::string>{"", "Ann Lee", "Ann Lee", "Zoe Park"}));
    // With nothing selected, only the three "all" buttons are enabled.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));

    // In the sorted list Zoe comes last, at index 3.
    testsupport::clickListItem(m.lstStudents, 3);
    // The selection hands over Zoe's raw stored record together with her number and name.
    EXPECT_EQ(gSelectedDiagnosticRecord, zoe);
    EXPECT_EQ(m.SelectedStudentNumber(), 2);
    EXPECT_EQ(m.SelectedStudentName(), "Zoe Park");
    EXPECT_EQ(buttons(), std::vector<bool>(6, true));

    // The sibling course's test can be shown and printed here, not erased.
    ASSERT_EQ(m.lstStudents.list(2).substr(50, 2), "Q6");
    testsupport::clickListItem(m.lstStudents, 2);
    // For a sibling-course test, show and print stay enabled but erase does not.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(DiagnosticsManagerTest, DisplayShowsTheReportOfOneOrAll)
{
    write("Diag.dat", zoe + ann);
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    // Ann sorts before Zoe, so index 0 is her test.
    testsupport::clickListItem(m.lstStudents, 0);

    std::vector<std::string> shown;
    std::string caption;
    // Reads the open report window, saves a picture of it, and closes it with OK.
    auto readReport = [&] {
        FrmDisplayDiagnostics &w = frmDisplayDiagnostics();
        caption = w.caption();
        shown = listEntries(w.lstRecords);
        EXPECT_EQ(w.lblHeading.caption(), "Diagnostic Test Results");
        testsupport::savePng(w, "r2_diagnostic_report.png");
        testsupport::click(w.cmdOK);
    };
    auto reportShown = [] { return frmDisplayDiagnosticsLoaded() && frmDisplayDiagnostics().visible(); };
    // The step is queued before the click and has run by the time the click returns, so caption
    // and shown hold what the window showed.
    student.when(reportShown, readReport, "read the report of Ann");
    testsupport::click(m.cmdSelected(0));
    EXPECT_EQ(caption, "STUDENT DIAGNOSTICS: Ann Lee");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[2], "Student: Ann Lee              ");

    student.when(reportShown, readReport, "read the report of all");
    testsupport::click(m.cmdAll(0));
    EXPECT_EQ(caption, "STUDENT DIAGNOSTICS: All Students");
    // Two reports with the separator between them.
    const std::vector<std::string> separator = {" ", std::string(94, '='), std::string(94, '='),
                                                " "};
    auto at = std::search(shown.begin(), shown.end(), separator.begin(), separator.end());
    ASSERT_NE(at, shown.end());
    // Four lines past the start of the separator is the next report's title, and the Student line
    // follows two lines later.
    EXPECT_EQ(*(at + 4), "First-Year Algebra Diagnostic Test Results");
    EXPECT_EQ(*(at + 6), "Student: Zoe Park             ");
    // Two rows of '=' mean one separator, which matches two reports.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(94, '=')), 2);
}

TEST_F(DiagnosticsManagerTest, PrintingAllGivesTwoPagesPerStudent)
{
    testsupport::RecordingPrinter printer;
    write("Diag.dat", zoe + ann + annSibling);
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    testsupport::click(m.cmdAll(1));
    const auto &doc = printer.lastDocument();
    EXPECT_TRUE(doc.ended);
    // Three stored tests at two pages each give six pages.
    ASSERT_EQ(doc.pages.size(), 6u);
    EXPECT_EQ(doc.pages[0].orientation, platform::Orientation::Portrait);
    // In list order: Ann's test of this course, hers of the sibling course, then Zoe's.
    EXPECT_EQ(doc.pages[2].texts().front().substr(0, 34), "Basic Math Diagnostic Test Results");
    // Zoe's report starts at page 4, and her Student line is the third text on the page.
    EXPECT_EQ(doc.pages[4].texts().at(2), "Student: Zoe Park             ");
    EXPECT_EQ(doc.pages[5].texts().front(), "First-Year Algebra Diagnostic Test Results" +
                                                std::string(21, ' ') + "Page 2 of 2");
}

TEST_F(DiagnosticsManagerTest, EraseRemovesOnlyThisCoursesResults)
{
    // Ann has two Q5 tests here, dated 011024 and 011224, plus one Q6 test.
    write("Diag.dat", zoe + ann + annSibling + diagnostic("Q5", 1, "011224", RightLetters,
                                                           RightLetters));
    FrmDiagnostics &m = frmDiagnostics();
    m.show();

    // Declining changes nothing but rebuilds the list.
    testsupport::clickListItem(m.lstStudents, 0);
    dialogs.answerMessage(MsgResult::No, "Are you sure you want to erase this student's");
    testsupport::click(m.cmdSelected(2));
    // After declining, all four 72-byte records remain.
    EXPECT_EQ(read("Diag.dat").size(), 4u * 72);
    // The rebuilt list has no selection, so the three selected buttons are disabled again.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));

    // Both of Ann's tests of this course go; hers of the sibling course and Zoe's stay.
    testsupport::clickListItem(m.lstStudents, 0);
    dialogs.answerMessageWith(
        [](const platform::MessageRequest &r) {
            EXPECT_EQ(r.text, "Are you sure you want to erase this student's Diagnostic Test "
                              "results?\r\n\r\nAnn Lee");
            // The title is an empty string, not a missing one.
            EXPECT_EQ(r.title, std::optional<std::string>(""));
            EXPECT_EQ(r.buttons, platform::MsgButtons::YesNo);
            return MsgResult::Yes;
        },
        "erase this student's");
    testsupport::click(m.cmdSelected(2));
    // Both of Ann's Q5 tests are gone in one erase, the kept records stay in their original order,
    // and Diag.TMP is left holding the same bytes.
    EXPECT_EQ(read("Diag.dat"), zoe + annSibling);
    EXPECT_EQ(read("Diag.TMP"), zoe + annSibling);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann Lee", "Zoe Park"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));

    dialogs.answerMessage(MsgResult::Yes,
                          "Are you sure you want to erase the Diagnostic Test results for ALL "
                          "students?");
    testsupport::click(m.cmdAll(2));
    // Erase All removes every Q5 test and keeps only Ann's Q6 record.
    EXPECT_EQ(read("Diag.dat"), annSibling);
}

TEST_F(DiagnosticsManagerTest, LooksRight)
{
    write("Diag.dat", zoe + ann + annSibling);
    FrmDiagnostics &m = frmDiagnostics();
    m.show();
    testsupport::clickListItem(m.lstStudents, 0);
    // savePng reports whether the picture of the window was written.
    EXPECT_TRUE(testsupport::savePng(m, "r2_diagnostics_manager.png"));
}

} // namespace
