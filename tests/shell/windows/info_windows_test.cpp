// The information windows: their fixed and built texts, where they stand, and their one button;
// the splash and welcome windows the logins show; the special-character chart.

#include "engine/text/state.h"
#include "platform/basic.h"
#include "engine/flow/course_info.h"
#include "shell/info_windows.h"
#include "shell/state.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixture that fixes today's date, so notices that carry the year can be checked, and closes every
// form after each test.
class InfoWindows : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        clock.setToday(QDate(2031, 5, 4));
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        AppTest::TearDown();
    }

    // The left and top a centred window of this size gets (whole twips, halves truncated).
    static std::pair<double, double> centred(const platform::Form &f)
    {
        // half rounds a size to whole twips and then halves it with integer division, dropping any
        // half. For example, a screen 15360 wide and a form 4815 wide give 7680 − 2407 = 5273.
        auto half = [](double v) { return long(std::lround(v)) / 2; };
        return {double(half(platform::screen::widthTwips()) - half(f.width())),
                double(half(platform::screen::heightTwips()) - half(f.height()))};
    }

    // Label captions from top to bottom.
    static std::vector<std::string> topToBottom(std::vector<platform::Label *> labels)
    {
        // Sorting by top gives reading order whatever the control indexes are; stable_sort keeps
        // index order for labels at the same top.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const platform::Label *a, const platform::Label *b) { return a->top() < b->top(); });
        std::vector<std::string> out;
        for (const platform::Label *l : labels)
            out.push_back(l->caption());
        return out;
    }
};

// The about box is centred and shows six labels in a fixed order from top to bottom. Closing it
// with OK destroys its default instance.
TEST_F(InfoWindows, AboutBoxNamesTheCourseAndThisYearAndClosesWithOK)
{
    FrmAbout &f = frmAbout();
    EXPECT_EQ(f.caption(), "About Quillona " + CourseTitle());
    EXPECT_EQ(std::make_pair(f.left(), f.top()), centred(f));
    std::vector<platform::Label *> labels;
    for (int i = 0; i <= 5; ++i)
        labels.push_back(&f.Label1(i));
    const std::vector<std::string> lines = topToBottom(labels);
    ASSERT_EQ(lines.size(), 6u);
    // Label1(0) must stand highest and Label1(4) lowest, so the label indexes do not follow the
    // screen order.
    EXPECT_EQ(lines[0], f.Label1(0).caption()); // the product family line
    EXPECT_EQ(lines[1], "Fendrix Series");
    EXPECT_EQ(lines[2], CourseTitle());
    EXPECT_EQ(lines[3], "Release 5.0");
    // Only the year is checked in this line.
    EXPECT_NE(lines[4].find("2031"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5], f.Label1(4).caption());
    EXPECT_TRUE(f.Label1(1).font().bold);
    EXPECT_EQ(f.Label1(1).foreColor(), platform::colors::Blue);

    EXPECT_EQ(f.cmdOK.caption(), "&OK");
    student.when([&] { return f.visible(); },
                 [&] {
                     testsupport::savePng(f, "shell_about.png");
                     testsupport::click(f.cmdOK);
                 },
                 "OK");
    f.showModal();
    EXPECT_FALSE(platform::DefaultInstance<FrmAbout>::exists());
}

// The overview stands 275 twips below the centred position. Its welcome text is built from the
// course title, in upper case at the start and in lower case inside the sentence.
TEST_F(InfoWindows, ProgramOverviewStandsBelowTheCentreAndWelcomesToTheCourse)
{
    FrmHelp &f = frmHelp();
    EXPECT_EQ(f.caption(), "Program Overview");
    const auto [left, top] = centred(f);
    EXPECT_EQ(f.left(), left);
    EXPECT_EQ(f.top(), top + 275);
    const std::string title = CourseTitle();
    EXPECT_EQ(f.lblOverview(0).caption(), "Welcome to " + title + ".");
    EXPECT_EQ(f.lblOverview(1).caption(),
              platform::UCase(title) + " is a complete and self-contained course designed for students and "
                                       "others engaged in self-study.  The lessons in the course teach the "
                                       "fundamentals of " +
                  platform::LCase(title) +
                  ".  The program provides a wealth of examples and practice problems for the student.  "
                  "Students can also measure their progress with lesson tests.");
    const char *tabs[4] = {"&Overview", "Using the &Menu", "Using a &Lesson", "Student &Records"};
    // Four tabs, each with its access key.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(f.sstabHelp.tabCaption(t), tabs[t]);
    EXPECT_NE(f.lblLesson(3).caption().find("5-problem test"), std::string::npos);
    EXPECT_EQ(f.cmdOK.caption(), "&Close");
    student.when([&] { return f.visible(); },
                 [&] {
                     // Switches to the third tab (index 2) before the picture is saved.
                     testsupport::clickTab(f.sstabHelp, 2);
                     testsupport::savePng(f, "shell_help.png");
                     testsupport::click(f.cmdOK);
                 },
                 "Close");
    f.showModal();
    EXPECT_FALSE(platform::DefaultInstance<FrmHelp>::exists());
}

// Labels 0 and 2 are fixed texts; labels 1 and 3 are checked only for being non-empty.
TEST_F(InfoWindows, TechnicalSupportGivesItsFixedTexts)
{
    FrmTechSupport &f = frmTechSupport();
    EXPECT_EQ(f.caption(), "Technical Support");
    EXPECT_EQ(std::make_pair(f.left(), f.top()), centred(f));
    EXPECT_EQ(f.Label1(0).caption(), "If you are experiencing problems using your Quillona software, please "
                                     "visit our web site for support hints and tips:");
    EXPECT_EQ(f.Label1(2).caption(), "Alternatively, you can call our technical support telephone number:");
    EXPECT_FALSE(f.Label1(1).caption().empty());
    EXPECT_FALSE(f.Label1(3).caption().empty());
    EXPECT_EQ(f.cmdOK.caption(), "&OK");
}

// The splash shows the year in its notice and is centred. Its program name is Verdana bold 20, 630
// twips from the top, and its button unloads it.
TEST_F(InfoWindows, SplashShowsThisYearsNoticeAndClosesWithItsButton)
{
    FrmLogo &f = frmLogo();
    EXPECT_NE(f.Label2(1).caption().find("2031"), std::string::npos);
    EXPECT_EQ(f.lblProgramName.top(), 630);
    EXPECT_EQ(std::make_pair(f.left(), f.top()), centred(f));
    EXPECT_EQ(f.lblProgramName.font().name, "Verdana");
    EXPECT_TRUE(f.lblProgramName.font().bold);
    EXPECT_EQ(f.lblProgramName.font().size, 20);
    EXPECT_EQ(f.Command1.caption(), "Click to Continue");
    f.lblVersion.setCaption("Single-User Record Keeping");
    student.when([&] { return f.visible(); },
                 [&] {
                     testsupport::savePng(f, "shell_logo.png");
                     testsupport::click(f.Command1);
                 },
                 "continue");
    f.showModal();
    EXPECT_FALSE(frmLogoLoaded());
}

TEST_F(InfoWindows, WelcomeWindowExplainsTheEmptyStudentList)
{
    FrmWelcome &f = frmWelcome();
    EXPECT_EQ(f.caption(), "Welcome");
    EXPECT_EQ(f.Label1.caption(), "Welcome to " + platform::UCase(CourseTitle()));
    EXPECT_EQ(f.Label1.foreColor(), platform::colors::Red);
    EXPECT_TRUE(f.Label1.font().bold);
    // Paragraphs are separated by pairs of single CRs (\r\r), not by CR-LF.
    EXPECT_EQ(f.Label2.caption(),
              "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.\r\r"
              "In order to keep records on students, you must add names to the student file (which is "
              "currently empty).\r\r"
              "The next screen that appears will allow you to add one or more names to the student file.\r\r"
              "When you are done adding student names, click RETURN TO MENU.\r\r"
              "Now, click OK below to proceed to the next screen.");
    // A pale yellow background behind the text.
    EXPECT_EQ(f.Picture1.surface().backColor(), platform::rgb(255, 255, 192));
    student.when([&] { return f.visible(); },
                 [&] {
                     testsupport::savePng(f, "shell_welcome.png");
                     testsupport::click(f.cmdOK);
                 },
                 "OK");
    f.showModal();
    EXPECT_FALSE(frmWelcomeLoaded());
}

// The chart holds 67 cells in four columns of 17 rows, so the 68th cell stays empty.
TEST_F(InfoWindows, SymbolChartDrawsSixtySevenNamedCodesAndLeavesTheLastCellEmpty)
{
    FrmZemboCharsDisplay &f = frmZemboCharsDisplay();
    EXPECT_EQ(f.caption(), "Varnholt Math Symbols");
    EXPECT_FALSE(f.Command1.visible());
    f.show();
    platform::doEvents();
    testsupport::savePng(f, "shell_chart.png");
    const platform::Surface &s = f.Picture1.surface();
    const auto &t = s.transcript();
    // Each row draws its name first and then its character, so the transcript alternates between
    // them.
    ASSERT_EQ(t.size(), 134u); // a name and a character per row, 67 rows
    // Row k: the name at ((c - 1) * 50 + 2, r - 0.7), the character at ((c - 1) * 50 + 42, r - 1.1 + offset).
    struct Row {
        int k;
        const char *name;
        int code;
        double offset;
    };
    const Row rows[] = {{1, "Delta", 127, 0},        {9, "Right arrow", 136, 0},    {28, "Circle with dot", 161, -0.15},
                        {52, "Right arrow", 216, -0.3}, {55, "Vertical bar", 219, 0.1}, {63, "Dot", 248, -0.2},
                        {67, "Filled box", 253, 0}};
    for (const Row &row : rows) {
        // Row k falls in column (k−1)/17+1 and row (k−1)%17+1. For example, k = 52 gives column 4,
        // row 1, with the name at x 152 and the character at x 192.
        const int c = (row.k - 1) / 17 + 1;
        const int r = (row.k - 1) % 17 + 1;
        // The name is at index 2(k−1) and the character right after it.
        const platform::TextRecord &name = t[std::size_t(2 * (row.k - 1))];
        const platform::TextRecord &ch = t[std::size_t(2 * (row.k - 1) + 1)];
        EXPECT_EQ(name.text, row.name);
        EXPECT_EQ(ch.text, platform::Chr(row.code)) << row.name;
        // One pixel of tolerance covers the rounding from chart units to pixels.
        EXPECT_NEAR(name.x, s.toPixelX((c - 1) * 50 + 2), 1.0) << row.name;
        EXPECT_NEAR(name.y, s.toPixelY(r - 0.7), 1.0) << row.name;
        EXPECT_NEAR(ch.x, s.toPixelX((c - 1) * 50 + 42), 1.0) << row.name;
        EXPECT_NEAR(ch.y, s.toPixelY(r - 1.1 + row.offset), 1.0) << row.name;
    }
    // Nothing is written in the 68th cell (column 4, row 17).
    for (const platform::TextRecord &r : t)
        EXPECT_FALSE(r.x >= s.toPixelX(150) && r.y >= s.toPixelY(16)) << r.text;
    // Command1 is hidden; calling its handler directly must add no text to the chart.
    f.Command1_Click(); // the hidden scan shows nothing
    EXPECT_EQ(s.transcript().size(), 134u);
}

} // namespace
