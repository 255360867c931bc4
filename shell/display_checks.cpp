/*
 * Measures the screen's text scaling and width, and the Windows version. When a check fails, it
 * opens the display-setting window or shows a message. The window's constructor draws one picture
 * of the steps for each Windows version into hidden picture boxes. It builds these from the same
 * line tables that cmdPrint_Click prints, so the screen and the paper show the same steps.
 * Form_Load builds the three introductory texts through InitStuff, then ticks the option for
 * gWindowsVersion. optWinVersion_Click copies the chosen version's hidden picture and text into
 * view.
 */
#include "shell/display_checks.h"

#include "engine/text/frmpr.h"
#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "records/state.h"
#include "shell/state.h"

#include <QSysInfo>
#include <QVersionNumber>

#include <cmath>

using platform::makeFont;

namespace {

const std::string CRLF = "\r\n";
const std::string Q = "\"";

const std::vector<std::string> &linesXP()
{
    static const std::vector<std::string> lines = {
        "Windows XP - Steps to Change DPI Setting",
        "",
        "You don't want to be running one of the Quillona programs when you",
        "perform these steps.  You should be looking at the Windows Desktop.",
        "",
        "1. Right click on the Desktop, and select " + Q + "Properties" + Q + " from the",
        "   choices shown.",
        "2. In the window that appears, click the " + Q + "Settings" + Q + " tab.  Then",
        "   click " + Q + "Advanced" + Q + ".",
        "3. Look for " + Q + "DPI Setting" + Q + ".  Change the DPI setting to Normal size (96 DPI).",
        "4. Click " + Q + "OK" + Q + ".  You should then re-start your PC.",
        "",
        "NOTE - After you have re-started your PC,  please try running the",
        "       Quillona program again.  It should run successfully.",
    };
    return lines;
}

// Printed steps for Windows Vista, in the same layout as linesXP.
const std::vector<std::string> &linesVista()
{
    static const std::vector<std::string> lines = {
        "Windows Vista - Steps to Change DPI Setting",
        "",
        "You don't want to be running one of the Quillona programs when you",
        "perform these steps.  You should be looking at the Windows Desktop.",
        "",
        "1. Right click on the Desktop, and select " + Q + "Personalize" + Q + " from the",
        "   choices shown.",
        "2. In the Personalization window, go to the left pane and",
        "   click on " + Q + "Adjust font size (DPI)" + Q + ".",
        "3. Click " + Q + "Default size (96 DPI)" + Q + ".",
        "4. Click " + Q + "OK" + Q + ".  You should then re-start your PC.",
        "",
        "NOTE - After you have re-started your PC,  please try running the",
        "       Quillona program again.  It should run successfully.",
    };
    return lines;
}

// Printed steps for Windows 7; step 2 runs over three printed lines, which instructionsPicture
// joins into one paragraph.
const std::vector<std::string> &lines7()
{
    static const std::vector<std::string> lines = {
        "Windows 7 - Steps to Change DPI Setting",
        "",
        "You don't want to be running one of the Quillona programs when you",
        "perform these steps.  You should be looking at the Windows Desktop.",
        "",
        "1. Right click on the Desktop, and select " + Q + "Screen Resolution" + Q + " from the",
        "   choices shown.",
        "2. In the window that appears, click the choice that says " + Q + "Make text",
        "   and other items larger or smaller" + Q + ".  Then, click the choice " + Q + "Smaller" + Q +
            ",",
        "   and then click " + Q + "Apply" + Q + ".  You should then re-start your PC.",
        "",
        "NOTE - After you have re-started your PC,  please try running the",
        "       Quillona program again.  It should run successfully.",
    };
    return lines;
}

// Breaks a paragraph into lines no wider than `width` pixels in font f; the blanks between words
// stay as written (two after a full stop).
std::vector<std::string> wrap(const std::string &text, const platform::Font &f, int width)
{
    std::vector<std::string> out;
    std::string line;
    // Leading blanks are skipped, so i always points at the start of a word or is npos.
    std::size_t i = text.find_first_not_of(' ');
    while (i != std::string::npos && i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos)
            end = text.size();
        // next is the start of the following word, so gap holds exactly the blanks after this
        // word; this is how two blanks after a full stop survive.
        std::size_t next = text.find_first_not_of(' ', end);
        if (next == std::string::npos)
            next = text.size();
        const std::string word = text.substr(i, end - i);
        const std::string gap = text.substr(end, next - end);
        // Only a non-empty line can be broken, so a single word wider than width stays on its own
        // line rather than being split or dropped. The measure is line plus word without the gap,
        // so trailing blanks never push a word over.
        if (!line.empty() && platform::fonts::textWidth(f, line + word) > width) {
            // RTrim drops the gap that was carried at the end of the finished line.
            out.push_back(platform::RTrim(line));
            line = word + gap;
        } else {
            line += word + gap;
        }
        i = next;
    }
    // An empty or all-blank text yields no lines at all.
    if (!platform::Trim(line).empty())
        out.push_back(platform::RTrim(line));
    return out;
}

// The picture of one version's steps: its name as heading, then the printed page's warning,
// steps and note, each rewrapped to the picture's width.
QImage instructionsPicture(const std::string &name, const std::vector<std::string> &printed)
{
    const int w = 616, h = 250;
    platform::Surface s(w, h, platform::colors::White);
    s.setPixelScale();
    // A Box line from corner to corner draws the picture's border.
    s.line(0, 0, w - 1, h - 1, platform::colors::Black, platform::LineBox::Box);
    const platform::Font heading = makeFont("Arial", 10, true);
    const platform::Font body = makeFont("Arial", 8.25, false);
    int y = 6;
    s.textOut(10, y, name, heading, platform::colors::Black);
    y += platform::fonts::textHeight(heading) + 4;

    // Paragraphs: the warning, one per numbered step, the note.
    std::vector<std::pair<std::string, std::string>> paragraphs; // (number, text)
    for (std::size_t k = 1; k < printed.size(); ++k) {
        const std::string t = platform::Trim(printed[k]);
        if (t.empty()) {
            // A blank printed line becomes an empty paragraph, which is drawn below as half a line
            // of space.
            paragraphs.emplace_back("", "");
            continue;
        }
        // A step is a trimmed line that starts with a digit 1 to 9 and a full stop. For example,
        // "3. Click ..." gives number "3." and the rest as text. Only single-digit steps are
        // recognised.
        const bool step = t.size() > 2 && t[0] >= '1' && t[0] <= '9' && t[1] == '.';
        // A line that is not a step, such as "   choices shown.", is joined with one blank to the
        // paragraph before it. If that paragraph is an empty gap, the line starts a new paragraph
        // instead.
        if (step)
            paragraphs.emplace_back(t.substr(0, 2), platform::Trim(t.substr(2)));
        else if (!paragraphs.empty() && !paragraphs.back().second.empty())
            paragraphs.back().second += " " + t;
        else
            paragraphs.emplace_back("", t);
    }
    const int lineHeight = platform::fonts::textHeight(body);
    for (const auto &[number, text] : paragraphs) {
        if (text.empty()) {
            y += lineHeight / 2;
            continue;
        }
        // Steps are indented to 30 with their number at 12; other paragraphs start at 10. The wrap
        // width w - indent - 10 keeps a 10-pixel right margin, for example 616 - 30 - 10 = 576 for
        // a step.
        const int indent = number.empty() ? 10 : 30;
        if (!number.empty())
            s.textOut(12, y, number, body, platform::colors::Black);
        for (const std::string &line : wrap(text, body, w - indent - 10)) {
            s.textOut(indent, y, line, body, platform::colors::Black);
            y += lineHeight;
        }
    }
    return s.image();
}

// A yellow warning triangle with an exclamation mark.
QImage alertPicture()
{
    // The grey background matches the back colour that the window's constructor sets.
    platform::Surface s(60, 63, platform::rgb(192, 192, 192));
    s.setPixelScale();
    const std::vector<QPoint> triangle = {{29, 2}, {57, 58}, {2, 58}};
    // The triangle is outlined in black and filled with yellow.
    s.polygon(triangle, platform::colors::Black, 2, platform::rgb(255, 230, 0));
    // The mark's bar, then below it the mark's dot.
    s.fillRect(27, 18, 33, 42, platform::colors::Black);
    s.fillRect(27, 46, 33, 52, platform::colors::Black);
    return s.image();
}

} // namespace

// ---- measurements -------------------------------------------------------------------------

long GetScreenDPI()
{
    const double dpi = platform::screen::logicalDpi();
    // The negated test also catches NaN, as well as zero and negative values; all of these are
    // reported as -1.
    if (!(dpi > 0))
        return -1;
    // Rounded to the nearest whole number, for example 119.8 gives 120.
    return std::lround(dpi);
}

long GetScreenWidth()
{
    return platform::screen::widthPixels();
}

std::string WindowsVersionWord(int major, int minor)
{
    if (major == 5 && minor == 1)
        return "XP";
    if (major == 6 && minor == 0)
        return "VISTA";
    if (major == 6 && minor == 1)
        return "7";
    // Any other pair gives NOTA, for example 10.0 or 6.2.
    return "NOTA";
}

void GetWindowsVersion()
{
    // Only Windows has these versions; every other system gets "NOTA".
    if (QSysInfo::kernelType() != QLatin1String("winnt")) {
        // The pair (0, 0) matches no version, so gWindowsVersion becomes NOTA.
        gWindowsVersion = WindowsVersionWord(0, 0);
        return;
    }
    // A kernel version such as "6.1.7601" gives major 6 and minor 1, hence "7". A string that does
    // not parse gives a null version whose major and minor read as 0, hence NOTA.
    const QVersionNumber v = QVersionNumber::fromString(QSysInfo::kernelVersion());
    gWindowsVersion = WindowsVersionWord(v.majorVersion(), v.minorVersion());
}

void CheckDisplay()
{
    gScreenDPI = GetScreenDPI();
    // Must run before the window can open, because the window's Form_Load picks its option from
    // gWindowsVersion.
    GetWindowsVersion();
    // 96 passes, while 120 opens the window and waits until it is closed. The -1 of an
    // unmeasurable screen also passes.
    if (gScreenDPI > 100)
        frmDPIAlert().showModal();
    // A width of 800 or less gets the message, and 801 passes. Both checks can fire in one run,
    // with the window first.
    if (GetScreenWidth() < 801) {
        platform::msgBox("The screen resolution setting for your monitor" + CRLF +
                             "is too low.  Some of the windows in the Quillona lessons" + CRLF +
                             "will be cut off." + CRLF + CRLF + "To fix this problem:" + CRLF + CRLF +
                             "   - Click OK below, then leave this program." + CRLF +
                             "   - Use the 'Display' choice in the Windows Control Panel" + CRLF +
                             "     to set your screen resolution to 1024 x 768 or higher." + CRLF +
                             "   - Restart your PC, and then restart the Quillona program.",
                         platform::MsgButtons::Ok, platform::MsgIcon::None,
                         std::string("Screen Resolution Problem"));
    }
}

// The version numbers match the option buttons' indexes. Any other value gives an empty list,
// including 0 when no option is chosen.
const std::vector<std::string> &DpiInstructionLines(int version)
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    switch (version) {
    case 1:
        return linesXP();
    case 2:
        return linesVista();
    case 3:
        return lines7();
    default:
        return none;
    }
}

// ---- the display-setting window ------------------------------------------------------------

FrmDPIAlert::FrmDPIAlert()
    : platform::Form("frmDPIAlert"),
      picAlert(this, "picAlert"),
      lblTop(this, "lblTop"),
      frmWinVersion(this, "frmWinVersion"),
      lblWinVersion(&frmWinVersion, "lblWinVersion"),
      optWinVersion(&frmWinVersion, "optWinVersion", 1, 3),
      picInstructions(this, "picInstructions"),
      picWinXP(this, "picWinXP"),
      picWinVista(this, "picWinVista"),
      picWin7(this, "picWin7"),
      cmdPrint(this, "cmdPrint"),
      cmdClose(this, "cmdClose")
{
    setCaption("Screen Display Warning");
    move(0, 0, 12000, 7800);
    setBackColor(platform::rgb(192, 192, 192));

    picAlert.setBorderStyle(0);
    picAlert.setAutoSize(true);
    picAlert.move(240, 240);
    picAlert.setPicture(alertPicture());

    lblTop.setWordWrap(true);
    lblTop.setBackTransparent(true);
    lblTop.setFont(makeFont("MS Sans Serif", 8.25, false));
    lblTop.move(1320, 180, 10380, 2280);

    frmWinVersion.move(240, 2640, 1800, 1740);
    frmWinVersion.setBackColor(platform::rgb(192, 192, 192));
    lblWinVersion.setCaption("Windows Version");
    lblWinVersion.setBackTransparent(true);
    lblWinVersion.setFont(makeFont("MS Sans Serif", 8.25, true));
    lblWinVersion.move(120, 240, 1560, 255);
    // Index 0 is unused because the option array runs from 1 to 3.
    static const char *const captions[4] = {"", "XP", "Vista", "Windows 7"};
    optWinVersion.forEach([](int i, platform::OptionButton &o) {
        o.setCaption(captions[i]);
        o.setBackColor(platform::rgb(192, 192, 192));
        // The options are stacked 360 units apart, at tops 600, 960 and 1320.
        o.move(240, 600 + (i - 1) * 360, 1440, 300);
    });
    optWinVersion.setOnClick([this](int i) { optWinVersion_Click(i); });

    picInstructions.setBorderStyle(1);
    picInstructions.surface().setBackColor(platform::colors::White);
    picInstructions.move(2280, 2640, 9360, 3840);

    // The three pictures sit in hidden, auto-sized boxes. optWinVersion_Click copies the chosen
    // one into picInstructions.
    for (platform::PictureBox *p : {&picWinXP, &picWinVista, &picWin7}) {
        p->setVisible(false);
        p->setBorderStyle(0);
        p->setAutoSize(true);
        p->move(0, 0);
    }
    // Drawn once here, from the same line tables that cmdPrint_Click prints.
    picWinXP.setPicture(instructionsPicture("Windows XP", linesXP()));
    picWinVista.setPicture(instructionsPicture("Windows Vista", linesVista()));
    picWin7.setPicture(instructionsPicture("Windows 7", lines7()));

    cmdPrint.setCaption("Print These Instructions");
    cmdPrint.move(2280, 6720, 2640, 420);
    cmdPrint.onClick = [this] { cmdPrint_Click(); };
    cmdClose.setCaption("Close");
    cmdClose.move(10340, 6720, 1300, 420);
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void FrmDPIAlert::Form_Load()
{
    CenterForm(*this);
    // Must come before the version check, because the fallback caption below reads textXP.
    InitStuff();
    // The match ignores case. For NOTA, no option is ticked, and the caption keeps textXP only up
    // to its first CRLF: the opening paragraph, which names no version.
    const std::string version = platform::UCase(gWindowsVersion);
    if (version == "XP")
        optWinVersion(1).setValue(true);
    else if (version == "VISTA")
        optWinVersion(2).setValue(true);
    else if (version == "7")
        optWinVersion(3).setValue(true);
    else
        // No version selected: the explanation, and a pointer to the version choices.
        lblTop.setCaption(textXP.substr(0, textXP.find(CRLF)) + CRLF + CRLF +
                          "Please choose your version of Windows in the box to the left to see "
                          "the steps that change the DPI setting.");
}

void FrmDPIAlert::InitStuff()
{
    const std::string p1 =
        std::string("It appears that your screen's DPI setting may cause the overlapping of characters in ") +
        "the lessons of this program.  This problem can be corrected quite easily by changing " +
        "your screen's DPI setting.  NOTE - The DPI setting is different from the screen's resolution.  " +
        "The DPI setting is a number such as 96, while screen resolution is something like 1024 x 768.";
    const std::string p3 = "Click the button " + Q + "Print These Instructions" + Q +
        " to obtain a printed copy of " +
        "the instructions that you can refer to when changing the DPI setting.";
    // The three texts differ only in the sentence that names the shown version and the other two.
    auto text = [&](const std::string &sentence) {
        return p1 + CRLF + CRLF + "Please follow the instructions below to change your screen's DPI setting.  The instructions " +
            sentence + "one of the choices in the box to the left." + CRLF + CRLF + p3;
    };
    textXP = text("are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 by selecting ");
    textVista = text("are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 by selecting ");
    text7 = text("are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista by selecting ");
}

void FrmDPIAlert::optWinVersion_Click(int index)
{
    // Shows the image held by the hidden box for that version, together with its text. An index
    // outside 1 to 3 changes nothing.
    switch (index) {
    case 1:
        picInstructions.setPicture(picWinXP.surface().image());
        lblTop.setCaption(textXP);
        break;
    case 2:
        picInstructions.setPicture(picWinVista.surface().image());
        lblTop.setCaption(textVista);
        break;
    case 3:
        picInstructions.setPicture(picWin7.surface().image());
        lblTop.setCaption(text7);
        break;
    default:
        break;
    }
}

void FrmDPIAlert::cmdPrint_Click()
{
    // Printing starts only after the user clicks OK.
    platform::msgBox("Turn printer on, then click OK", platform::MsgButtons::Ok, platform::MsgIcon::None,
                     std::string("Change DPI Setting"));
    // version stays 0 when no option is ticked, which happens when gWindowsVersion was NOTA and
    // the user chose nothing.
    int version = 0;
    for (int i = 1; i <= 3 && version == 0; ++i)
        if (optWinVersion(i).value())
            version = i;

    platform::Printer &p = platform::printer();
    // An empty gRecordsPath leaves the printer's output folder as it was.
    if (!gRecordsPath.empty())
        p.setOutputFolder(gRecordsPath);
    platform::PrintStatus st = p.beginDocument("DPI Setting Instructions");
    // With no version chosen, the document is still begun, given a new page and ended, but it
    // holds no lines.
    if (st && version > 0) {
        const std::vector<std::string> &lines = DpiInstructionLines(version);
        p.setOrientation(platform::Orientation::Portrait);
        p.setFontName("Courier New");
        p.setFontBold(true);
        // The page is scaled as a letter sheet of 8.5 by 11, so the text starts 1 down and 0.5 in
        // from the left.
        p.setScale(0, 0, 8.5, 11);
        p.setCurrentY(1);
        p.setCurrentX(0.5);
        p.setFontSize(14);
        // The heading is printed at 14 points and the remaining lines at 12. X is set again before
        // each line to keep the 0.5 margin.
        st = p.print(lines.front());
        p.setFontSize(12);
        // The loop stops at the first failed print, and st then carries that error.
        for (std::size_t k = 1; k < lines.size() && st; ++k) {
            p.setCurrentX(0.5);
            st = p.print(lines[k]);
        }
    }
    if (st)
        st = p.newPage();
    if (st)
        st = p.endDocument();
    // Any failure, from beginDocument onward, abandons the document with killDocument and reports
    // the status number and description.
    if (!st) {
        p.killDocument();
        platform::msgBox("The instructions could not be printed." + CRLF + CRLF + "Error " +
                             std::to_string(st.number) + ": " + st.description,
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         std::string("Change DPI Setting"));
        return;
    }
    // A non-empty lastOutputFile means the output went to a file rather than a printer. When no
    // version was chosen, nothing is said.
    if (version > 0 && !p.lastOutputFile().empty())
        platform::msgBox("No printer is set up.  The instructions were saved in the file" + CRLF +
                             p.lastOutputFile(),
                         platform::MsgButtons::Ok, platform::MsgIcon::Information,
                         std::string("Change DPI Setting"));
}

void FrmDPIAlert::cmdClose_Click()
{
    unload();
}

FrmDPIAlert &frmDPIAlert()
{
    // One shared window, returned on every call; frmDPIAlertLoaded asks DefaultInstance::exists
    // whether it is there.
    return platform::DefaultInstance<FrmDPIAlert>::get();
}

bool frmDPIAlertLoaded()
{
    return platform::DefaultInstance<FrmDPIAlert>::exists();
}
