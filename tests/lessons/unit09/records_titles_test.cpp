// Practice in two lessons of unit 9 from the course menu, then the records as the Records menu
// shows them: the session results, the records manager's list of all students and its printed
// report each name the lessons by their whole short titles ("Solving Systems by Elimination",
// "Solving Systems by Substitution", as long as the full titles), with the columns after them in
// line.

#include "records/records_list.h"
#include "records/records_manager.h"
#include "records/session_results.h"

#include "tests/support/installed_course.h"
#include "tests/support/recording_printer.h"

#include "systems_play.h"

namespace {

using namespace systemsplay;

class Unit9RecordsTitlesTest : public testsupport::InstalledCourseTest {
protected:
    // Lesson `row` of unit 9 from the menu: straight to practice, one problem answered right or
    // wrong, then Leave Lesson from the answer's feedback.
    void practiseOneProblem(FrmMenu &m, int row, bool right)
    {
        testsupport::clickListItem(m.lstChapter, 8);
        testsupport::clickListItem(m.lstLesson, row);
        student.when([] { return atPause() && gScreenType == 9; },
                     [] { testsupport::click(frmPR().picNav(3)); }, "go to practice");
        student.when([] { return atAnswerWait() && gScreenType == 2; },
                     [right] {
                         const int box = solutionBox();
                         testsupport::click(frmPR().picAnswer(right ? box : box % 4 + 1));
                     },
                     "answer the practice problem");
        student.when(feedbackShown, [] { testsupport::click(frmCorrect().cmdOption(4)); },
                     "leave the lesson");
        testsupport::click(m.cmdStart);
        EXPECT_TRUE(student.finished());
        EXPECT_TRUE(m.visible());
    }

    // The entries of a list, each checked to be drawn whole inside the list.
    static std::vector<std::string> entriesShownWhole(platform::ListBox &list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) {
            out.push_back(list.list(i));
            EXPECT_TRUE(testsupport::listEntryShownWhole(list, i)) << list.list(i);
        }
        return out;
    }

    testsupport::RecordingPrinter printer;
};

TEST_F(Unit9RecordsTitlesTest, SessionResultsRecordsListAndReportShowTheWholeTitles)
{
    FrmMenu &m = testsupport::startCourseProgram();
    ASSERT_TRUE(student.finished());
    practiseOneProblem(m, 1, true);  // Solving Systems by Elimination
    practiseOneProblem(m, 2, false); // Solving Systems by Substitution

    std::vector<std::string> session;
    student.when([] { return frmDisplaySessionLoaded() && frmDisplaySession().visible(); },
                 [&] {
                     session = entriesShownWhole(frmDisplaySession().lstRecords);
                     testsupport::savePng(frmDisplaySession(), "u9_session_results.png");
                     testsupport::click(frmDisplaySession().cmdOK);
                 },
                 "read the session results");
    testsupport::click(m.mnuRecordsSessionSee);
    EXPECT_EQ(session,
              (std::vector<std::string>{
                  "Solving Systems by Elimination       Practice       1        1      100",
                  "Solving Systems by Substitution      Practice       1        0        0"}));

    std::vector<std::string> listed;
    student.when([] { return frmRecordsLoaded() && frmRecords().visible(); },
                 [] { testsupport::click(frmRecords().cmdAll(1)); }, "display all records");
    student.when([] { return frmDisplayLoaded() && frmDisplay().visible(); },
                 [&] {
                     listed = entriesShownWhole(frmDisplay().lstRecords);
                     testsupport::savePng(frmDisplay(), "u9_records_list.png");
                     testsupport::click(frmDisplay().cmdOK);
                 },
                 "read the records list");
    dialogs.answerMessage(platform::MsgResult::Ok, "Turn printer on, then click OK");
    student.when([] { return frmRecordsLoaded() && frmRecords().visible() && !frmDisplayLoaded(); },
                 [] { testsupport::click(frmRecords().cmdAll(2)); }, "print all records");
    student.when([] { return frmRecordsLoaded() && frmRecords().visible(); },
                 [] { testsupport::click(frmRecords().cmdMenu); }, "back to the menu");
    testsupport::click(m.mnuRecordsRecords);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(listed,
              (std::vector<std::string>{
                  "Pat Doe           031224  Solving Systems by Elimination       Practice      1"
                  "     1   100                  1",
                  "Pat Doe           031224  Solving Systems by Substitution      Practice      1"
                  "     0     0                  1"}));

    const testsupport::RecordedDocument &report = printer.lastDocument();
    ASSERT_TRUE(report.ended);
    ASSERT_EQ(report.pages.size(), 1u);
    const std::vector<std::string> printed = report.pages[0].texts();
    ASSERT_EQ(printed.size(), 8u); // the page header, the heading, the two records
    EXPECT_EQ(printed[6],
              "Pat Doe           031224  Solving Systems by Elimination        Practice      1"
              "     1   100                     1");
    EXPECT_EQ(printed[7],
              "Pat Doe           031224  Solving Systems by Substitution       Practice      1"
              "     0     0                     1");
}

} // namespace
