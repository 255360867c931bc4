// Topic 5: printing in colour on the lesson panel (its back and fore colour, the routines that
// change the fore colour or print in another colour without changing it, the colour codes of the
// markup printer), printing inside a box drawn on the panel, and the wiper box's colours. Three
// screens show the code that ran in comment box 1 below its output.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

const std::string kTitle = "Explorations in Printing";

// Each heading made here goes on the lesson panel (indx 0), centred, size 18, yellow with a red
// shadow 1 thick; only the text and row vary.
void colourHeading(const std::string &title, float row)
{
    std::string text = title;
    PrintNiceHeading(0, text, row, -1, "", -1, 0, 18, colors::Yellow, colors::Red, 1, 0);
}

// Always uses comment box 1 with fixed values, the caller choosing only row and height. The box is
// shown before the lines are wrapped into it, one call per listing line.
void listingBox(float row, float height, const std::vector<std::string> &lines)
{
    picCommentBoxPrepare2(1, row, 0.5f, 40, height, colors::Cyan, colors::Black, 10, 0);
    picCommentBoxShow(1);
    for (const std::string &line : lines)
        picCommentBoxWordWrap(1, line);
}

// One string feeds both the printed output on screen 7 and its listing line, so the two always
// match.
const std::string simplify = "Don't forget to simplify before solving!";

} // namespace

void DocsScript::Topic5()
{
    // Screen 1: introduction.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrapNarrow("i have many routines for printing, \\ySO MANY WAYS\\z that it's easy to forget them.", 38);
    Pause();
    ovPrint("");
    WordWrap("First i'll talk about how to print in different colors.");
    ovPrint("");
    WordWrap("i'll cover printing in the lesson window \\c(frmPR.pnlLesson)\\z and in the wiper box "
             "\\c(frmPR.picWiperBox)\\z.");
    Pause();
    ovPrint("");
    WordWrap("i'll leave out colors in \\clblNotes()\\z controls and \\cpicCommentBox()\\z controls, "
             "since their own topics cover them.");
    Pause();

    // Screen 2: the two colours of the lesson panel.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("In printing, there are two colors to consider: the \\cforecolor\\z and the \\cbackcolor\\z.");
    Pause();
    ovPrint("");
    colourHeading("Lesson Screen - frmPR.pnlLesson", 9);
    Locate(11, 1);
    WordWrap("The backcolor is BLUE.  This never changes.");
    Pause();
    ovPrint("");
    WordWrap("The forecolor is usually WHITE.  In fact, \\cSUB Header\\z, which is called at the start "
             "of each new screen, calls \\cSUB RestoreZemboFont\\z, which sets the forecolor to white.");
    Pause();
    ovPrint("");
    WordWrap("We can change the forecolor by calling \\cSUB SetColor\\z.  The new "
             "forecolor remains in effect until you call \\cSetColor\\z again "
             "or begin a new screen.");
    Pause();

    // Screen 3: colour without changing the fore colour.
    TitleBar(kTitle, false);
    colourHeading("Lesson Screen - frmPR.pnlLesson", 5);
    Locate(7, 1);
    WordWrap("We can print in other colors without changing the forecolor "
             "by calling \\cSUB SetColor\\z.  Here are two ways:");
    ovPrint("");
    WordWrap("(a) Using \\cSUB ovColorPrint()\\z");
    ovPrint("");
    WordWrap("(b) Calling \\cSUB WordWrap()\\z and placing embedded color codes in the print string.");
    Pause();

    // Screen 4: the routines that affect colours.
    TitleBar(kTitle, false);
    colourHeading("Lesson Screen - frmPR.pnlLesson", 4.5f);
    Locate(6, 1);
    WordWrap("These SUBs affect colors in printing:");
    // Each entry carries its own row rather than following the cursor. The gaps between rows, such
    // as 7.5 to 11, leave room for a description to wrap over several lines.
    struct Entry {
        double row;
        const char *name, *description;
    };
    static const Entry entries[] = {
        {7.5, "\\cSub Header\\z - ", "Called when we start a new screen.  Restores defaults, calls SUB RestoreZemboFont."},
        {11, "\\cSub RestoreZemboFont\\z - ",
         "Restores default font (Zembo, Bold 15) and sets forecolor to WHITE.  Called by \\ySub Header\\z."},
        {14.5, "\\cSub SetColor\\z - ", "Changes the forecolor."},
        {16, "\\cSub RestoreColor\\z - ", "A utility called by other routines."},
        {18.5, "\\cSub ovColorPrint s$, colr&\\z - ",
         "Prints the string in the specified color; doesn't change forecolor."},
        {22, "\\cSub WordWrap s$\\z - ", "Allows embedded color codes; doesn't change forecolor."},
    };
    // Name and description are printed by two calls at the entry's fixed row. The pause after each
    // entry makes the entries appear one at a time.
    for (const Entry &e : entries) {
        Locate(e.row, 1);
        WordWraps(e.name);
        WordWrap(e.description);
        Pause();
    }

    // Screen 5: colour demonstration with its code (the listing writes "/" for the backslash
    // of a colour code so that the box prints it).
    TitleBar(kTitle, false);
    Locate(5, 1);
    WordWrap("The following output was produced by the code in the box at bottom.");
    // The rule at row 7 separates the introduction from the demonstration output, which starts at
    // row 8.
    ovDrawHorizLine(7, 1, 40, 2);
    Pause();
    Locate(8, 1);
    // The output below is produced by the calls themselves. The "(new screen)" lines are plain
    // text standing for the listing's GoSub 1600.
    ovPrint("(new screen)");
    ovPrint("Forecolor is white");
    // From here every plain print comes out cyan until SetColor is called again.
    SetColor(colors::Cyan);
    ovPrint("Forecolor is cyan");
    // ovColorPrint prints this one line in red and leaves the fore colour cyan, which the next
    // line demonstrates.
    ovColorPrint("i'm red just for this line", colors::Red);
    ovPrint("Forecolor is still cyan");
    WordWrap("But \\yembedded color codes\\z are OK");
    // Setting white by hand gives the state the lesson says a new screen starts in; the listing
    // writes this as GoSub 1600.
    SetColor(colors::White);
    ovPrint("(new screen)");
    ovPrint("Forecolor is white");
    // The listing starts at row 17 with 6.5 rows of height, one entry per line of code run above.
    listingBox(17, 6.5f,
               {"GoSub 1600", "ovPrint " + Quoted("Forecolor is white"), "SetColor vbCyan",
                "ovPrint " + Quoted("Forecolor is cyan"),
                "ovColorPrint " + Quoted("i'm red just for this line") + ", vbRed",
                "ovPrint " + Quoted("Forecolor is still cyan"),
                "WordWrap " + Quoted("But /yembedded color codes/z are OK"), "GoSub 1600",
                "ovPrint " + Quoted("Forecolor is white")});
    Pause();

    // Screen 6: printing in a box.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Previous topics have covered how to print in controls "
             "like the \\clblNotes()\\z controls or the \\cpicCommentBox()\\z controls.");
    ovPrint("");
    WordWrap("Printing in a box makes the text stand out, because of the box's border or its "
             "different background color.");
    Pause();
    ovPrint("");
    WordWrap("But we can also draw a box in \\cfrmPR.pnlLesson\\z and print "
             "inside it, as long as the text doesn't spill outside the box.");
    Pause();

    // Screen 7: a box printed without the background setting (the problem).
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("This box, and the printing inside it, were produced by the code below the box.");
    // The box spans columns 5 to 35. Printing starts at row 9, column 6, with indent 6 and narrow
    // limit 34, keeping the wrapped text inside the box.
    ovDrawBoxFilled(8, 5, 11, 35, colors::LightCyan);
    // Black remains the fore colour until the SetColor(White) before the explanation below;
    // without that reset the explanation would print black on the blue panel.
    SetColor(colors::Black);
    Locate(9, 6);
    // Printed without SetDontEraseBackground. Per the text that follows, TextOut therefore clears
    // behind the text with the panel's blue.
    WordWrapIndentNarrow(simplify, 6, 34);
    Pause();
    // Shared by the listings of screens 7 and 8, so both show the values of this screen.
    const std::string wrapLine = "WordWrapIndentNarrow " + Quoted(simplify) + ", 6, 34";
    listingBox(13, 4, {"ovDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetColor vbBlack", "Locate 9, 6", wrapLine});
    Pause();
    Locate(18, 1);
    SetColor(colors::White);
    WordWrap("The problem is that \\cSUB TextOut\\z, which actually handles the "
             "printing, erases the background before printing, using "
             "what it thinks is the proper backcolor: blue.");
    Pause();

    // Screen 8: the remedy (the listing keeps the values of screen 7).
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("To correct the problem, we need to get \\cSUB TextOut\\z to not "
             "erase the background before printing.  To do that, call "
             "\\cSUB SetDontEraseBackground\\z before printing.");
    Pause();
    // SetDontEraseBackground comes after the box is drawn and before the print, as the text above
    // requires.
    ovDrawBoxFilled(11, 5, 14, 35, colors::LightCyan);
    SetDontEraseBackground();
    SetColor(colors::Black);
    Locate(12, 6);
    // The sentence equals simplify, built here from two pieces.
    WordWrapIndentNarrow(std::string("Don't forget to simplify before ") + "solving!", 6, 34);
    Pause();
    Locate(15.5, 1);
    SetColor(colors::White);
    WordWrap("Here's the code that produced the box and the printing in the box:");
    // Box 1 is prepared directly with the same fixed values listingBox uses, at row 18 with height
    // 5. The five listing lines are wrapped into it after it is shown.
    picCommentBoxPrepare2(1, 18, 0.5f, 40, 5, colors::Cyan, colors::Black, 10, 0);
    picCommentBoxShow(1);
    for (const std::string &line : {std::string("ovDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)"),
                                    std::string("SetDontEraseBackground"), std::string("SetColor vbBlack"),
                                    std::string("Locate 9, 6"), wrapLine})
        picCommentBoxWordWrap(1, line);
    Pause();

    // Screen 9: the wiper box.
    TitleBar(kTitle, false);
    ovPrint("");
    // The same heading helper, now naming the wiper box.
    colourHeading("Wiper Box - frmPR.picWiperBox", 5);
    Locate(7, 1);
    WordWrap("The backcolor of the Wiper Box is WHITE.  This never changes.");
    Pause();
    ovPrint("");
    WordWrap("The forecolor is usually BLACK.  In fact, \\cSUB Header\\z, "
             "called at the start of each new screen, calls \\cSUB wbRestoreZemboFont\\z, which sets the forecolor to black.");
    Pause();
    ovPrint("");
    WordWrap("The wiper box has routines like those "
             "for \\cfrmPR.pnlLesson\\z.  But we can't do a 'narrow' print, "
             "we can't draw boxes in it, and we can't show \\clblNotes()\\z "
             "or \\cpicCommentBox()\\z controls there.");
    Pause();
}
