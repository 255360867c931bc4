// The diagnostic test from the menu: the opening prompt of each setting, the search for an
// earlier test, the 30 items in diagnostic mode, the record it leaves, and ending it early.

#include "menu_fixture.h"

#include "shell/catalogue.h"

#include <QFile>

#include <set>

namespace {

using menutest::atAnswerWait;
using menutest::MenuTest;

// Compared whole against the message request, so every word and each \r\n must match.
const char *const kSingleUserPrompt =
    "The First-Year Algebra Diagnostic Test contains 30 questions.\r\n"
    "It measures your skill level in areas covered by a course\r\n"
    "in algebra, and provides a suggested study plan\r\n"
    "based on your performance.\r\n"
    "\r\n"
    "After the test you will be able to view or print\r\n"
    "the results using the Diagnostics Menu.\r\n"
    "\r\n"
    "Would you like to begin the test?";

// Differs from the single-user prompt only in its middle lines, which is what the per-setting
// prompt test tells apart.
const char *const kNetworkPrompt =
    "The First-Year Algebra Diagnostic Test contains 30 questions.\r\n"
    "It measures your skill level in areas covered by a course\r\n"
    "in algebra.\r\n"
    "\r\n"
    "Your teacher will be able to print out the results\r\n"
    "and review them with you.\r\n"
    "\r\n"
    "Would you like to begin the test?";

// Makes every diagnostic item play the counting lesson, so each item's call is recorded and can be
// answered by the scripted student.
class DiagnosticTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Every item's lesson is the counting lesson here.
        LoadDiagnosticTestItems();
        // The table must be loaded before this loop, because each override is keyed by the item's
        // column 1 title.
        for (int i = 1; i <= 30; ++i)
            lessons_testing::overrideLesson(gDiagnosticItems(i, 1), Counting_Lesson);
        resetShellState();
    }

    // A missing file gives an empty string, so "no file" and "empty file" read the same to the
    // tests.
    std::string diagFile(const std::string &folder) const
    {
        auto path = platform::findFile(folder, "Diag.dat");
        return path ? menutest::readFile(*path) : std::string();
    }

    void writeDiag(const std::string &folder, const std::vector<std::string> &records)
    {
        // Records are written through fitField at 72 characters, the length the file is opened
        // with; an ASSERT here ends only this helper, not the test.
        auto f = platform::RecordFile::open(folder, "Diag.dat", 72);
        ASSERT_TRUE(f);
        for (const std::string &r : records)
            ASSERT_TRUE(f->append(platform::fitField(r, 72)));
    }

    void answerItems(int count)
    {
        // One step per item: when the lesson waits for an answer on screen type 13, it keeps the
        // return button's caption and clicks box 1, which the record stores as 'A'.
        for (int k = 1; k <= count; ++k)
            student.when([] { return atAnswerWait() && gScreenType == 13; },
                         [this] {
                             captions.push_back(frmPR().cmdNavigate(3).caption());
                             testsupport::click(frmPR().picAnswer(1));
                         },
                         "answer item " + std::to_string(k));
    }

    // Filled by answerItems; the first test checks that it holds a single distinct caption.
    std::vector<std::string> captions; // the return button's caption at each item
};

TEST_F(DiagnosticTest, RunsThirtyItemsInDiagnosticModeAndStoresTheAnswers)
{
    FrmMenu &m = startSingleUser();
    // Checks the prompt's text, buttons, icon and empty title, then answers Yes to start the test.
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, kSingleUserPrompt);
        EXPECT_EQ(r.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(r.icon, platform::MsgIcon::Question);
        EXPECT_EQ(r.title, std::optional<std::string>(""));
        return platform::MsgResult::Yes;
    });
    answerItems(30);
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, "You have completed the First-Year Algebra Diagnostic Test.\r\n\r\n"
                          "Your teacher will be able to print out the results\r\nand review them with you.");
        EXPECT_EQ(r.icon, platform::MsgIcon::Information);
        return platform::MsgResult::Ok;
    });
    // The whole test runs inside this click; the scripted student and the dialog handlers answer
    // from within it, so the checks below see the finished state.
    testsupport::click(m.mnuDiagnosticsTest);
    EXPECT_TRUE(student.finished());

    ASSERT_EQ(lessonCalls().size(), 30u);
    // Call k-1 belongs to item k: start section 6, the item's title and seed from columns 1 and 2,
    // the test flag -1 and the testing counter reset to 0.
    for (int k = 1; k <= 30; ++k) {
        const LessonCall &c = lessonCalls()[std::size_t(k - 1)];
        EXPECT_EQ(c.diagnosticItem, k);
        EXPECT_EQ(c.startSection, 6) << "item " << k;
        EXPECT_EQ(c.selected, gDiagnosticItems(k, 1)) << "item " << k;
        EXPECT_EQ(c.diagnosticSeed, gDiagnosticItems(k, 2)) << "item " << k;
        EXPECT_EQ(c.testInProgress, -1);
        EXPECT_EQ(c.testingCounter, 0);
    }
    // Spot checks on the loaded table: item 10's seed and item 28's title.
    EXPECT_EQ(lessonCalls()[9].diagnosticSeed, "32258");
    EXPECT_EQ(lessonCalls()[27].selected, "SOLVING LINEAR EQUATIONS WITH 2 OPERATIONS");
    EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()), std::set<std::string>{"End Diagnostic Test"});
    // Afterwards, status is 2, diagnostic mode and the test flag are back to 0, the menu is shown
    // and the lesson form is unloaded.
    EXPECT_EQ(gDiagnosticStatus, 2);
    EXPECT_EQ(gDiagnosticMode, 0);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    const std::string diag = diagFile(program + "/");
    // One 72-character record, whose first six characters are the key that the retake test treats
    // as Pat's record.
    ASSERT_EQ(diag.size(), 72u);
    EXPECT_EQ(diag.substr(0, 6), "Q59907");
}

TEST_F(DiagnosticTest, ItemsWithoutALessonArePassedOverAndTheTestStillEnds)
{
    // Only items 2, 16 and 28 have a lesson here; the first item and the last ones have none.
    LoadDiagnosticTestItems();
    // Every other item, including the first and the last, is left without a lesson.
    for (int i = 1; i <= 30; ++i)
        if (i != 2 && i != 16 && i != 28)
            lessons_testing::removeLesson(gDiagnosticItems(i, 1));
    FrmMenu &m = startSingleUser();
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to begin the test?");
    // Only the three items with a lesson reach an answer wait, so three answer steps are scripted.
    answerItems(3);
    dialogs.answerMessage(platform::MsgResult::Ok, "You have completed the First-Year Algebra Diagnostic Test.");
    testsupport::click(m.mnuDiagnosticsTest);
    EXPECT_TRUE(student.finished());

    ASSERT_EQ(lessonCalls().size(), 3u);
    const int asked[] = {2, 16, 28};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lessonCalls()[std::size_t(k)].diagnosticItem, asked[k]);
        EXPECT_EQ(lessonCalls()[std::size_t(k)].selected, gDiagnosticItems(asked[k], 1));
        EXPECT_EQ(lessonCalls()[std::size_t(k)].diagnosticSeed, gDiagnosticItems(asked[k], 2));
    }
    EXPECT_EQ(gDiagnosticStatus, 2);
    // Passing over items is not ending early: aborted stays 0 and the status still reaches 2.
    EXPECT_EQ(gDiagnosticAborted, 0);
    EXPECT_EQ(gDiagnosticMode, 0);
    // The record holds the three answers (box A clicked) and blanks for the items not asked.
    const std::string diag = diagFile(program + "/");
    ASSERT_EQ(diag.size(), 72u);
    // For item i the answer sits at index 11+i (12 to 41) and a second field at 41+i (42 to 71);
    // e.g. item 2 has 'A' at 13 and a non-blank at 43, while skipped items leave both blank.
    for (int i = 1; i <= 30; ++i) {
        const bool wasAsked = i == 2 || i == 16 || i == 28;
        EXPECT_EQ(diag[std::size_t(11 + i)], wasAsked ? 'A' : ' ') << "item " << i;
        EXPECT_EQ(diag[std::size_t(41 + i)] != ' ', wasAsked) << "item " << i;
    }
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
}

TEST_F(DiagnosticTest, TheOpeningPromptFitsTheSettingAndNoChangesNothing)
{
    // Setting 2 uses a roster in the program folder; setting 3 uses the class files in the parent
    // folder with a network login.
    for (int setting : {2, 3}) {
        SCOPED_TRACE("setting " + std::to_string(setting));
        writeSetting("RecordKeeping=" + std::to_string(setting) + "\n");
        if (setting == 2) {
            writeRoster({{"Pat Doe", 7}});
            scriptSingleUserLogin("Pat Doe");
        } else {
            writeNetworkFiles("Period 3 Algebra", 5, 60, {{"Pat Doe", 7}});
            scriptNetworkLogin("Pat Doe");
        }
        FrmMenu &m = startProgram();
        // Answers No; setting 3 must show the network prompt and setting 2 the single-user one.
        dialogs.answerMessageWith([setting](const platform::MessageRequest &r) {
            EXPECT_EQ(r.text, setting == 3 ? kNetworkPrompt : kSingleUserPrompt);
            return platform::MsgResult::No;
        });
        testsupport::click(m.mnuDiagnosticsTest);
        EXPECT_TRUE(lessonCalls().empty());
        EXPECT_EQ(gDiagnosticMode, 0);
        EXPECT_FALSE(frmPRLoaded());
        EXPECT_TRUE(m.visible());
        // Each pass ends by closing the forms and resetting state, so the second setting starts
        // from nothing.
        testsupport::closeAllForms();
        menutest::resetAllState();
    }
}

TEST_F(DiagnosticTest, ARetakeReplacesOnlyThisStudentsEarlierTestAndMayBeEndedEarly)
{
    const std::string blank(60, ' ');
    // Another course's record and another class's student 7 come first: neither is Pat's.
    writeDiag(program + "/", {"Q69907" + blank, "Q50507" + blank, "Q59907" + std::string(66, 'A'),
                              "Q59903" + blank});
    // Snapshot used to show that an ended retake leaves the file exactly as it was.
    const std::string before = diagFile(program + "/");
    FrmMenu &m = startSingleUser();

    // The retake question answered No: nothing runs.
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to begin the test?");
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, "You have already taken a First-Year Algebra Diagnostic Test.\r\n"
                          "If you take the test again it will erase the previous\r\nresults.\r\n\r\n"
                          "Would you like to take the test again (and erase the previous results)?");
        EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
        return platform::MsgResult::No;
    });
    testsupport::click(m.mnuDiagnosticsTest);
    // The earlier test is found as record 3 even though the retake is then declined.
    EXPECT_EQ(gDiagnosticRecordNum, 3);
    EXPECT_TRUE(lessonCalls().empty());

    // Yes, then the test ended at its second item: no completion message, the old record kept.
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to begin the test?");
    dialogs.answerMessage(platform::MsgResult::Yes, "You have already taken");
    answerItems(1);
    // clickLater advances the clock first, since a navigation click at the same moment the wait
    // began is ignored.
    student.when([] { return atAnswerWait() && gScreenType == 13; },
                 [this] { clickLater(frmPR().cmdNavigate(3)); }, "end the test at item 2");
    // Confirms ending the test; no completion message is scripted after this.
    dialogs.answerMessage(platform::MsgResult::Yes, "Do you want to end the test?");
    testsupport::click(m.mnuDiagnosticsTest);
    EXPECT_TRUE(student.finished());
    // Two calls: item 2's lesson had already started when the test was ended.
    EXPECT_EQ(lessonCalls().size(), 2u);
    EXPECT_EQ(gDiagnosticAborted, 1);
    EXPECT_EQ(gDiagnosticMode, 0);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_EQ(diagFile(program + "/"), before);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
}

TEST_F(DiagnosticTest, WithoutAProperStudentNumberTheProgramEnds)
{
    // The threadsafe style runs the death statement in a newly started copy of the test process
    // instead of a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FrmMenu &m = startSingleUser();
    // Set after login, so the menu sees a logged-in student with an invalid number.
    gStudentNum = 0;
    // The child must exit with code 1 and write this message to stderr; gtest matches it as a
    // regular expression.
    EXPECT_EXIT(
        {
            dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to begin the test?");
            m.mnuDiagnosticsTest_Click();
        },
        ::testing::ExitedWithCode(1),
                "gClassNum% or gStudentNum% do not have proper values");
}

} // namespace
