// The diagnostic report: the answer table, the score, the skill-area ratings by their
// thresholds, the plan of study of both courses, and the two printed pages per student.

#include "records/diagnostic_report.h"
#include "records/report_print.h"

#include "records_fixture.h"

#include "tests/support/recording_printer.h"

using namespace recordstest;

namespace {

// Every test builds its report from a record made by the fixture's diagnostic(course, student,
// date, chosen, right) helper, with the names taken from this roster.
class DiagnosticReportTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // Records for student 1 or 2 find a name here, while the record for student 9 in
        // ScoreAndBlankAnswers finds none.
        writeRoster({{"Ann Lee", 1}, {"Zoe Park", 2}});
    }

    // Keeps only the text lines of the report built from one stored record, so the tests can index
    // them by position.
    static std::vector<std::string> lines(const std::string &record)
    {
        return MakeDiagnosticReport(record, false).lines;
    }

    // The plan of study: the lines after its heading.
    static std::vector<std::string> plan(const std::vector<std::string> &report, int areas)
    {
        // With six areas the area rows sit at 32 to 37 and the plan heading with its underline at
        // 41 and 42, so 37 + 6 = 43 is the first plan line. With four areas it is 41. A report
        // with nothing to study therefore yields an empty vector.
        return {report.begin() + 37 + areas, report.end()};
    }
};

// Each case gives the item count of a skill area, how many of them were right, and the rating
// expected for that pair; 0 right of 10 is still Poor.
TEST_F(DiagnosticReportTest, SkillAreaThresholds)
{
    struct Case {
        int items, right;
        const char *rating;
    };
    const Case cases[] = {
        {3, 1, "Poor"}, {3, 2, "Fair"}, {3, 3, "Good"},  {4, 1, "Poor"},  {4, 2, "Fair"},
        {4, 3, "Good"}, {5, 2, "Poor"}, {5, 3, "Fair"},  {5, 4, "Good"},  {6, 3, "Poor"},
        {6, 4, "Fair"}, {6, 5, "Good"}, {7, 3, "Poor"},  {7, 5, "Fair"},  {7, 6, "Good"},
        {8, 4, "Poor"}, {8, 6, "Fair"}, {8, 7, "Good"},  {9, 5, "Poor"},  {9, 7, "Fair"},
        {9, 8, "Good"}, {10, 5, "Poor"}, {10, 7, "Fair"}, {10, 8, "Good"}, {10, 0, "Poor"},
    };
    // On failure the message prints the pair as "right of items" so the failing case can be found
    // in the table.
    for (const Case &c : cases)
        EXPECT_EQ(SkillPerformance(c.items, c.right), c.rating)
            << c.right << " of " << c.items;
}

TEST_F(DiagnosticReportTest, AllRightHasAnEmptyPlan)
{
    // Course Q5 for student 1, dated 011524, with the chosen letters equal to the right ones, so
    // every item is right.
    const auto r = lines(diagnostic("Q5", 1, "011524", RightLetters, RightLetters));
    // 43 lines are the header, the two-column answer table, the score, the six area rows, and the
    // plan heading with its underline, with no lesson lines after them.
    ASSERT_EQ(r.size(), 43u);
    const std::vector<std::string> head = {
        "First-Year Algebra Diagnostic Test Results",
        " ",
        "Student: Ann Lee              ",
        "Date:    01/15/24",
        " ",
        "Prob  Student Correct            Prob  Student Correct",
        "  #    Answer  Answer Correct?     #    Answer  Answer Correct?",
        "====  ======= ======= ========   ====  ======= ======= ========",
        " ",
    };
    // The student's name is padded to 21 characters, and the date digits come out as 01/15/24.
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 9), head);
    EXPECT_EQ(r[25], "# OF PROBLEMS: 30   # CORRECT: 30   PERCENT CORRECT: 100%");
    for (int i = 32; i < 38; ++i)
        EXPECT_EQ(r[static_cast<std::size_t>(i)].substr(59), "Good") << r[static_cast<std::size_t>(i)];
    // Both the heading and its underline of 25 '=' are indented by 24 spaces.
    EXPECT_EQ(r[41], std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    EXPECT_EQ(r[42], std::string(24, ' ') + std::string(25, '='));
}

TEST_F(DiagnosticReportTest, WrongItemsNameTheirLessonsByCourse)
{
    // Items 1, 22 and 26 get a wrong chosen letter, and every other item stays right.
    const auto r = lines(diagnostic("Q5", 1, "011524", answersWrongAt({1, 22, 26}), RightLetters));
    EXPECT_EQ(r[9], "  1       E       A       No      16       D       D      Yes  ");
    // 27 of 30 is 90 percent, and the percent is right-aligned in three columns, as " 90".
    EXPECT_EQ(r[25], "# OF PROBLEMS: 30   # CORRECT: 27   PERCENT CORRECT:  90%");
    // Each area row gives the area name, its item count, the count right and the rating: 3 of 4 is
    // Good and 2 of 3 is Fair, which agrees with the threshold table.
    EXPECT_EQ(r[32], "Basic Operations with Integers         4         3         Good");
    EXPECT_EQ(r[36], "Percent                                3         2         Fair");
    // The Basic Math lessons come before the First-Year Algebra ones, each course under its own
    // heading, and every line follows a blank line.
    const std::vector<std::string> expected = {
        " ",
        "LESSONS TO STUDY IN BASIC MATH, FENDRIX SERIES:",
        " ",
        "UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Adding Whole Numbers",
        " ",
        "UNIT 10: Percent                            LESSON - Percents and Decimal Numbers",
        " ",
        "LESSONS TO STUDY IN FIRST-YEAR ALGEBRA, FENDRIX SERIES:",
        " ",
        "UNIT 3: Equations                          LESSON - Like Terms",
    };
    EXPECT_EQ(plan(r, 6), expected);
}

TEST_F(DiagnosticReportTest, ALessonBehindTwoItemsIsNamedOnce)
{
    // Two wrong items that lead to the same lesson produce a single lesson line, and the Basic
    // Math heading is left out because no lesson falls under it.
    const auto r = lines(diagnostic("Q5", 1, "011524", answersWrongAt({19, 21}), RightLetters));
    const std::vector<std::string> expected = {
        " ",
        "LESSONS TO STUDY IN FIRST-YEAR ALGEBRA, FENDRIX SERIES:",
        " ",
        "UNIT 1: Review of Arithmetic               LESSON - Using Exponents",
    };
    EXPECT_EQ(plan(r, 6), expected);
}

TEST_F(DiagnosticReportTest, SiblingCourseHasFourAreasAndItsOwnPlan)
{
    const auto r = lines(diagnostic("Q6", 2, "020324", answersWrongAt({26, 30}), RightLetters));
    EXPECT_EQ(r[0], "Basic Math Diagnostic Test Results");
    EXPECT_EQ(r[2], "Student: Zoe Park             ");
    EXPECT_EQ(r[35].substr(0, 34), "Other Operations with Integers    ");
    EXPECT_EQ(r[35].substr(59), "Fair"); // 5 of 7
    const auto p = plan(r, 4);
    // The six lines are a blank, the Basic Math heading, and then a blank before each of the two
    // lessons; no algebra heading appears.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[1], "LESSONS TO STUDY IN BASIC MATH, FENDRIX SERIES:");
    EXPECT_EQ(p[3], "UNIT 7: Positive and Negative Numbers      LESSON - The Number Line");
    EXPECT_EQ(p[5].substr(0, 16), "UNIT 10: Percent");
}

TEST_F(DiagnosticReportTest, ScoreAndBlankAnswers)
{
    // 20 right of 30 is 66.7 percent, written as 67.
    std::vector<int> wrong;
    for (int i = 21; i <= 30; ++i)
        wrong.push_back(i);
    auto r = lines(diagnostic("Q5", 1, "011524", answersWrongAt(wrong), RightLetters));
    // 66.7 rounds up to 67 instead of being cut to 66.
    EXPECT_EQ(r[25], "# OF PROBLEMS: 30   # CORRECT: 20   PERCENT CORRECT:  67%");

    // A blank is no answer, even where the right letter is blank too; an unknown student
    // leaves the name empty.
    std::string chosen = RightLetters, right = RightLetters;
    chosen[0] = ' ';
    right[0] = ' ';
    r = lines(diagnostic("Q5", 9, "011524", chosen, right));
    EXPECT_EQ(r[2], "Student: ");
    // Item 1 shows both answer columns blank and counts as not correct.
    EXPECT_EQ(r[9].substr(0, 30), "  1                       No  ");
    // 29 of 30 is 96.7 percent, which rounds to 97.
    EXPECT_EQ(r[25], "# OF PROBLEMS: 30   # CORRECT: 29   PERCENT CORRECT:  97%");
}

TEST_F(DiagnosticReportTest, PrintedReportTakesTwoPages)
{
    // The recording printer captures each printed document so that its pages and text lines can be
    // checked afterwards.
    testsupport::RecordingPrinter printer;
    const std::string record = diagnostic("Q5", 1, "011524", answersWrongAt({1, 22, 26}),
                                          RightLetters);
    const auto shown = lines(record);
    {
        PrintJob job("Diagnostic Test Results");
        printer.setOrientation(platform::Orientation::Portrait);
        // The 11 given here is the font size that the last assertion expects on the first line of
        // page 2.
        BeginPrintout(11);
        ASSERT_TRUE(PrintDiagnosticReport(record, job));
        ASSERT_TRUE(job.finish());
    }
    const auto &doc = printer.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    const auto page1 = doc.pages[0].texts();
    const auto page2 = doc.pages[1].texts();
    // Page 1 starts with the report's title, then 21 spaces, then the page number out of the
    // total.
    EXPECT_EQ(page1.front(),
              "First-Year Algebra Diagnostic Test Results" + std::string(21, ' ') + "Page 1 of 2");
    EXPECT_EQ(page1.size(), 38u); // lines 1 to 32 + 6
    EXPECT_EQ(page1.back(), shown[37]);
    // Page 2 repeats the title with its own page number and the student line at index 2, and its
    // plan heading sits one line lower than in the on-screen report.
    EXPECT_EQ(page2.front(),
              "First-Year Algebra Diagnostic Test Results" + std::string(21, ' ') + "Page 2 of 2");
    EXPECT_EQ(page2[2], "Student: Ann Lee              ");
    EXPECT_EQ(page2[5], " ");
    EXPECT_EQ(page2[6], std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    EXPECT_EQ(page2.back(), "UNIT 3: Equations                          LESSON - Like Terms");
    // Page 2's first line is placed at 0.5 on both axes.
    EXPECT_DOUBLE_EQ(doc.pages[1].lines[0].y, 0.5);
    EXPECT_DOUBLE_EQ(doc.pages[1].lines[0].x, 0.5);
    EXPECT_DOUBLE_EQ(doc.pages[1].lines[0].font.size, 11.0);
}

} // namespace
