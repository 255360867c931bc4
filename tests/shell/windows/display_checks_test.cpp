// The display checks of the menu's first activation and the display-setting window: which screens
// are warned about, what the window shows per Windows version, and what it prints.

#include "records/state.h"
#include "shell/display_checks.h"
#include "shell/state.h"

#include "tests/support/recording_printer.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

namespace {

// The exact text the low-resolution message must show, CR-LF breaks included; it is compared
// whole, so any change to its wording or spacing fails the first test.
const char *const kResolutionMessage =
    "The screen resolution setting for your monitor\r\n"
    "is too low.  Some of the windows in the Quillona lessons\r\n"
    "will be cut off.\r\n"
    "\r\n"
    "To fix this problem:\r\n"
    "\r\n"
    "   - Click OK below, then leave this program.\r\n"
    "   - Use the 'Display' choice in the Windows Control Panel\r\n"
    "     to set your screen resolution to 1024 x 768 or higher.\r\n"
    "   - Restart your PC, and then restart the Quillona program.";

// Whether the top-left corner of `shown` holds the whole of `picture`, pixel for pixel.
bool shows(const QImage &shown, const QImage &picture)
{
    // A picture larger than the shown image cannot fit. A null picture is refused, so an empty
    // holder never counts as shown.
    if (shown.width() < picture.width() || shown.height() < picture.height() || picture.isNull())
        return false;
    // Only the picture's own area is compared, so the shown image may be larger and hold anything
    // beyond it.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (shown.pixel(x, y) != picture.pixel(x, y))
                return false;
    return true;
}

// Fixture for both suites here. Shell state is reset before and after each test, and teardown also
// clears the faked screen and closes every form, so a window or screen left by one test cannot
// reach the next.
class DisplayChecks : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetShellState();
    }
    void TearDown() override
    {
        // Clearing the override returns later code to the real screen metrics, even when a test
        // stopped partway.
        platform::screen::setOverride(std::nullopt);
        testsupport::closeAllForms();
        resetShellState();
        AppTest::TearDown();
    }
    // Fakes the screen with only width and DPI varied; the height stays 768, so the tests reach
    // just the width and scaling checks.
    void screen(int width, double dpi) { platform::screen::setOverride(platform::screen::Metrics{width, 768, dpi}); }
};

// A DPI above 100 brings the display-setting window, and a width of 800 or less brings the
// resolution message; when both apply, the window comes first. For example, 1024 at 101 gives the
// window alone, 801 at 96 gives nothing, and 800 at 120 gives both.
TEST_F(DisplayChecks, WarnAboutScalingAboveOneHundredAndScreensNarrowerThan801)
{
    struct Case {
        int width;
        double dpi;
        bool alert;
        bool message;
    };
    // The cases sit on either side of each threshold: 100 against 101 DPI, and 801 against 800
    // pixels.
    const Case cases[] = {
        {1024, 96, false, false}, {1024, 100, false, false}, {1024, 101, true, false}, {1024, 120, true, false},
        {801, 96, false, false},  {800, 96, false, true},    {640, 96, false, true},   {800, 120, true, true},
    };
    for (const Case &c : cases) {
        // Names the case in any failure, e.g. "800 pixels at 120 dpi".
        SCOPED_TRACE(std::to_string(c.width) + " pixels at " + std::to_string(int(c.dpi)) + " dpi");
        screen(c.width, c.dpi);
        std::vector<std::string> seen; // in the order they appeared
        // The scripted student waits until the window is loaded and visible, records it, then
        // closes it with its Close button.
        if (c.alert)
            student.when([] { return frmDPIAlertLoaded() && frmDPIAlert().visible(); },
                         [&] {
                             seen.push_back("alert");
                             testsupport::click(frmDPIAlert().cmdClose);
                         },
                         "close the display-setting window");
        // The message is answered with OK after its text, title and single OK button are checked.
        if (c.message)
            dialogs.answerMessageWith(
                [&](const platform::MessageRequest &r) {
                    seen.push_back("message");
                    EXPECT_EQ(r.text, kResolutionMessage);
                    EXPECT_EQ(r.title, std::optional<std::string>("Screen Resolution Problem"));
                    EXPECT_EQ(r.buttons, platform::MsgButtons::Ok);
                    return platform::MsgResult::Ok;
                });
        // Both handlers push into seen as they fire, so seen holds the order in which the window
        // and message appeared.
        CheckDisplay();
        std::vector<std::string> expected;
        if (c.alert)
            expected.push_back("alert");
        if (c.message)
            expected.push_back("message");
        // The vectors are compared in order, so a message shown before the window fails here.
        EXPECT_EQ(seen, expected);
        // CheckDisplay keeps the DPI it read, as a whole number.
        EXPECT_EQ(gScreenDPI, long(c.dpi));
        // Closing the window must also unload it, not just hide it.
        EXPECT_FALSE(frmDPIAlertLoaded());
        // Every scripted step must have run by the time CheckDisplay returns.
        EXPECT_TRUE(student.finished());
    }
}

// Only 5.1, 6.0 and 6.1 get words; every other pair, including 0.0 and later versions, gives
// "NOTA". Under this test setup the system's own version also reads as "NOTA", and the screen
// reads as 1280 pixels at 96 DPI.
TEST_F(DisplayChecks, VersionWordsOfWindowsVersionsAndOfThisSystem)
{
    EXPECT_EQ(WindowsVersionWord(5, 1), "XP");
    EXPECT_EQ(WindowsVersionWord(6, 0), "VISTA");
    EXPECT_EQ(WindowsVersionWord(6, 1), "7");
    for (auto [major, minor] : {std::pair{5, 0}, {5, 2}, {6, 2}, {10, 0}, {0, 0}})
        EXPECT_EQ(WindowsVersionWord(major, minor), "NOTA") << major << "." << minor;
    GetWindowsVersion();
    EXPECT_EQ(gWindowsVersion, "NOTA");
    EXPECT_EQ(GetScreenWidth(), 1280);
    EXPECT_EQ(GetScreenDPI(), 96);
}

class DpiWindow : public DisplayChecks {};

TEST_F(DpiWindow, OpensOnTheVersionOfTheSystemWithItsTextAndPicture)
{
    struct Case {
        const char *word;
        int option;
    };
    // Each version word selects its own option: 1 for XP, 2 for Vista, 3 for 7. Vista is given
    // here in mixed case, and option 2 is still expected for it.
    for (const Case c : {Case{"XP", 1}, Case{"Vista", 2}, Case{"7", 3}}) {
        gWindowsVersion = c.word;
        // The window is unloaded at the end of each pass, so every pass loads it afresh after the
        // word has been set.
        FrmDPIAlert &f = frmDPIAlert();
        EXPECT_EQ(f.caption(), "Screen Display Warning");
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(f.optWinVersion(i).value(), i == c.option) << c.word << " option " << i;
        const std::string &text = c.option == 1 ? f.textXP : c.option == 2 ? f.textVista : f.text7;
        EXPECT_EQ(f.lblTop.caption(), text);
        const platform::PictureBox &holder = c.option == 1 ? f.picWinXP : c.option == 2 ? f.picWinVista : f.picWin7;
        // The chosen version's picture must be copied into picInstructions, while its holder box
        // stays hidden.
        EXPECT_TRUE(shows(f.picInstructions.surface().image(), holder.surface().image()));
        EXPECT_FALSE(holder.visible());
        f.show();
        // Saves one picture per option, e.g. shell_dpi_2.png for Vista.
        testsupport::savePng(f, QString("shell_dpi_%1.png").arg(c.option));
        f.unload();
        platform::doEvents();
    }
}

// All three introductions share the same first and last paragraphs around one sentence that names
// the version shown and the other two.
TEST_F(DpiWindow, IntroductionsDifferOnlyInTheVersionSentence)
{
    gWindowsVersion = "NOTA";
    FrmDPIAlert &f = frmDPIAlert();
    const std::string p1 =
        "It appears that your screen's DPI setting may cause the overlapping of characters in the lessons of "
        "this program.  This problem can be corrected quite easily by changing your screen's DPI setting.  "
        "NOTE - The DPI setting is different from the screen's resolution.  The DPI setting is a number such "
        "as 96, while screen resolution is something like 1024 x 768.";
    const std::string p3 = "Click the button \"Print These Instructions\" to obtain a printed copy of the "
                           "instructions that you can refer to when changing the DPI setting.";
    auto text = [&](const std::string &sentence) {
        return p1 + "\r\n\r\nPlease follow the instructions below to change your screen's DPI setting.  The "
                    "instructions " +
            sentence + "one of the choices in the box to the left.\r\n\r\n" + p3;
    };
    EXPECT_EQ(f.textXP, text("are shown for Windows XP.  You can view the steps for Windows Vista or "
                             "Windows 7 by selecting "));
    EXPECT_EQ(f.textVista, text("are shown for Windows Vista.  You can view the steps for Windows XP or "
                                "Windows 7 by selecting "));
    EXPECT_EQ(f.text7, text("are shown for Windows 7.  You can view the steps for Windows XP or Windows "
                            "Vista by selecting "));

    // No version of ours: nothing selected until the user chooses one.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(f.optWinVersion(i).value());
    // With no option chosen, the label still begins with the shared first paragraph; rfind at
    // position 0 tests "starts with".
    EXPECT_EQ(f.lblTop.caption().rfind(p1, 0), 0u);
    f.show();
    testsupport::click(f.optWinVersion(2));
    EXPECT_EQ(f.lblTop.caption(), f.textVista);
    EXPECT_TRUE(shows(f.picInstructions.surface().image(), f.picWinVista.surface().image()));
    // An index outside 1 to 3 leaves the text as it was.
    f.optWinVersion_Click(9); // no such version: nothing changes
    EXPECT_EQ(f.lblTop.caption(), f.textVista);
}

// After the turn-printer-on prompt, one page is printed in bold Courier New at x 0.5 inch. The
// heading is 14 point at y 1 inch and the rest are 12 point below it.
TEST_F(DpiWindow, PrintsTheSelectedVersionsStepsOnOnePage)
{
    testsupport::RecordingPrinter printer;
    gWindowsVersion = "7";
    FrmDPIAlert &f = frmDPIAlert();
    f.show();
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, "Turn printer on, then click OK");
        EXPECT_EQ(r.title, std::optional<std::string>("Change DPI Setting"));
        return platform::MsgResult::Ok;
    });
    testsupport::click(f.cmdPrint);
    const testsupport::RecordedDocument &doc = printer.lastDocument();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    // Empty lines leave no text on paper but take their line.
    const std::vector<std::string> &all = DpiInstructionLines(3);
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[0], "Windows 7 - Steps to Change DPI Setting");
    EXPECT_EQ(all[8], "   and other items larger or smaller\".  Then, click the choice \"Smaller\",");
    const auto &printed = doc.pages[0].lines;
    platform::Font courier;
    courier.name = "Courier New";
    courier.bold = true;
    courier.size = 14;
    // The line heights come from the same platform call, so the expected positions follow the font
    // metrics rather than fixed numbers.
    const double heading = platform::Printer::lineHeightInches(courier);
    courier.size = 12;
    const double line = platform::Printer::lineHeightInches(courier);
    // k walks the source lines and p the printed ones. An empty source line prints nothing but
    // still advances k, so it keeps its vertical space.
    std::size_t p = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k].empty())
            continue;
        ASSERT_LT(p, printed.size());
        EXPECT_EQ(printed[p].text, all[k]);
        EXPECT_DOUBLE_EQ(printed[p].x, 0.5) << k;
        EXPECT_NEAR(printed[p].y, k == 0 ? 1.0 : 1.0 + heading + double(k - 1) * line, 1e-9) << k;
        EXPECT_EQ(printed[p].font.name, "Courier New");
        EXPECT_TRUE(printed[p].font.bold);
        EXPECT_EQ(printed[p].font.size, k == 0 ? 14 : 12) << k;
        ++p;
    }
    // No extra lines may be printed beyond the non-empty ones.
    EXPECT_EQ(p, printed.size());

    // Another version chosen prints its own page: XP has four steps on 14 lines.
    testsupport::click(f.optWinVersion(1), 120, 150); // on its round button
    ASSERT_TRUE(f.optWinVersion(1).value());
    ASSERT_FALSE(f.optWinVersion(3).value());
    dialogs.answerMessage(platform::MsgResult::Ok, "Turn printer on");
    testsupport::click(f.cmdPrint);
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_EQ(printer.lastDocument().pages.at(0).texts().front(), "Windows XP - Steps to Change DPI Setting");
    EXPECT_EQ(printer.lastDocument().pages.at(0).texts().back(),
              "       Quillona program again.  It should run successfully.");
    EXPECT_EQ(DpiInstructionLines(1).size(), 14u);
    EXPECT_EQ(DpiInstructionLines(2)[9], "3. Click \"Default size (96 DPI)\".");
}

TEST_F(DpiWindow, PrintsNothingWithoutAVersionAndReportsAPrinterFailure)
{
    testsupport::RecordingPrinter printer;
    gWindowsVersion = "NOTA";
    FrmDPIAlert &f = frmDPIAlert();
    f.show();
    dialogs.answerMessage(platform::MsgResult::Ok, "Turn printer on");
    testsupport::click(f.cmdPrint);
    EXPECT_TRUE(printer.documents().empty());

    testsupport::click(f.optWinVersion(2));
    printer.failAtLine(3, platform::printerror::OutOfPaper);
    dialogs.answerMessage(platform::MsgResult::Ok, "Turn printer on");
    // The answers are given in order: first the printer prompt, then the failure message.
    dialogs.answerMessage(platform::MsgResult::Ok, "could not be printed");
    testsupport::click(f.cmdPrint);
    ASSERT_EQ(printer.documents().size(), 1u);
    // The failed job is killed, not ended.
    EXPECT_TRUE(printer.lastDocument().killed);
    EXPECT_NE(dialogs.lastText().find("27"), std::string::npos);
}

// Close must unload the window, so it no longer exists once the modal loop returns.
TEST_F(DpiWindow, CloseUnloadsTheWindow)
{
    gWindowsVersion = "XP";
    student.when([] { return frmDPIAlert().visible(); }, [] { testsupport::click(frmDPIAlert().cmdClose); }, "Close");
    frmDPIAlert().showModal();
    EXPECT_FALSE(frmDPIAlertLoaded());
}

} // namespace
