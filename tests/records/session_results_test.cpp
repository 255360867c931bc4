// The session results window: every activity saved since the program started, logged in or not,
// one line per activity with its topic, kind, counts and percent correct.

#include "records/session_results.h"

#include "records/activity_records.h"

#include "engine/flow/course_info.h"

#include "tests/records/records_fixture.h"

namespace {

// Uses the records fixture, so each test gets fresh globals, its own empty records folder, student
// 7 logged in with record keeping on, and the clock the fixture sets.
class SessionResultsTest : public recordstest::RecordsFixture {
protected:
    // What the window showed, read while it was open: the form caption, the title label, the five
    // column headings and every line of the list box, in order.
    struct Shown {
        std::string caption, title;
        std::vector<std::string> headings, lines;
    };
    // Opens the window as the Records menu does and reads it; the student closes it.
    Shown openWindow()
    {
        Shown shown;
        // The action is registered before showModal because showModal does not return until the
        // window closes; once the form is loaded and visible, the action reads it, saves a
        // screenshot and clicks OK, which ends the modal loop.
        student.when([] { return frmDisplaySessionLoaded() && frmDisplaySession().visible(); },
                     [&] {
                         FrmDisplaySession &w = frmDisplaySession();
                         shown.caption = w.caption();
                         shown.title = w.lblTitle.caption();
                         for (platform::Label *h : {&w.lblHeadLesson, &w.lblHeadActivity,
                                                    &w.lblHeadAttempted, &w.lblHeadCorrect,
                                                    &w.lblHeadPercent})
                             shown.headings.push_back(h->caption());
                         for (int i = 0; i < w.lstRecords.listCount(); ++i)
                             shown.lines.push_back(w.lstRecords.list(i));
                         testsupport::savePng(w, "records_session_results.png");
                         testsupport::click(w.cmdOK);
                     },
                     "read the list and close");
        frmDisplaySession().showModal();
        // OK must unload the form, not just hide it, so each openWindow loads and fills it afresh.
        EXPECT_FALSE(frmDisplaySessionLoaded());
        return shown;
    }
};

TEST_F(SessionResultsTest, ListsThePracticeAndTestsOfAnAnonymousSession)
{
    gRecordKeepingEnabled = 0; // nobody logged in: nothing is written, the session list grows
    gStudentName.clear();
    gStudentNum = 0;
    // With nothing saved yet, the list holds only the placeholder line.
    EXPECT_EQ(openWindow().lines, std::vector<std::string>{"No records found"});

    // Short titles are set for the two lessons used; the unit test's topic is built from the unit
    // title instead, as "Unit 6: Polynomials".
    gLessonShortTitle(3, 2) = "Solving Systems by Substitution";
    gLessonShortTitle(6, 4) = "Dividing Polynomials";
    gChapterTitle(6) = "Polynomials";
    gChapter = 3;
    gLesson = 2;
    gProbsAttempted = 4;
    gProbsCorrect = 3;
    SavePracticeRecord();
    gChapter = 6;
    gLesson = 4;
    // In lesson test mode SaveTestRecord marks the record 'T'; unit test mode below marks it 'U'
    // and names the unit.
    gLessonTestMode = 1;
    gProbsAttempted = 5;
    gProbsCorrect = 5;
    SaveTestRecord();
    gLessonTestMode = 0;
    gChapterTestMode = 1;
    gLesson = 5;
    gProbsAttempted = 12;
    gProbsCorrect = 9;
    // The clock moves 125 seconds before the unit test is saved, and its minutes field reads 003
    // where the first two read 001.
    clock.advance(125);
    SaveTestRecord();

    const Shown shown = openWindow();
    EXPECT_EQ(shown.caption, CourseTitle());
    EXPECT_EQ(shown.title, "Session Results");
    EXPECT_EQ(shown.headings, (std::vector<std::string>{"Lesson", "Activity", "# of Probs Attempted",
                                                        "# of Correct Answers", " Percent Correct"}));
    EXPECT_EQ(shown.lines,
              (std::vector<std::string>{
                  "Solving Systems by Substitution      Practice       4        3       75",
                  "Dividing Polynomials                 Lesson Test    5        5      100",
                  "Unit 6: Polynomials                  Unit Test     12        9       75"}));
    // The list lines keep the record's fields with the test markers taken off, minutes included.
    EXPECT_EQ(gRecordListCount, 3);
    // Each line is 27 blanks, the course field, then unit, lesson, attempted, correct and minutes,
    // then the kind; the practice is 03 02 004 003 001 and a blank.
    EXPECT_EQ(gRecordListLines(1), std::string(27, ' ') + "Q50302004003001 ");
    EXPECT_EQ(gRecordListLines(2), std::string(27, ' ') + "Q50604005005001T");
    EXPECT_EQ(gRecordListLines(3), std::string(27, ' ') + "Q50605012009003U");
    // Nobody is logged in, so the activity file is never created.
    EXPECT_FALSE(fileExists("records.dat"));
}

TEST_F(SessionResultsTest, PercentCorrectRoundsHalvesUp)
{
    gLessonShortTitle(1, 1) = "Order of Operations";
    struct Case {
        int attempted, correct;
        const char *percent;
    };
    // Percent is correct over attempted, rounded half up: 2 of 3 is 66.7 and shows 67, 1 of 8 is
    // 12.5 and shows 13, 998 of 999 is 99.9 and shows 100. With nothing attempted it shows 100.
    const Case cases[] = {{3, 2, "  67"}, {8, 1, "  13"}, {5, 5, " 100"},
                          {7, 0, "   0"}, {0, 0, " 100"}, {999, 998, " 100"}};
    for (const Case &c : cases) {
        char line[64];
        // A practice line for unit 1 lesson 1, one minute, laid out as in gRecordListLines.
        std::snprintf(line, sizeof line, "%27sQ50101%03d%03d001 ", "", c.attempted, c.correct);
        const std::string shown = FormatSessionLine(line);
        // Every line is 71 characters: the topic padded to 37, and the percent right-aligned in
        // the last four columns (67 to 70).
        EXPECT_EQ(shown.size(), 71u);
        EXPECT_EQ(shown.substr(67), c.percent) << c.correct << " of " << c.attempted;
        EXPECT_EQ(shown.substr(0, 37), "Order of Operations                  ");
    }
}

} // namespace
