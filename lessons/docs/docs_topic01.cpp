// Topic 1: the notes labels lblNotes(1-5) in their frames picNotes(1-5), the three routines that
// work them, three annotated calls beside their labels, a label of several lines with the code
// that made it, and how a frame gets its size.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

const std::string kTitle = "Using lblNotes() - to show comments";
const std::string q = "\""; // a double quote in a listing

void listing(const std::vector<std::string> &lines)
{
    ovPrint("");
    for (const std::string &line : lines)
        WordWrap(line);
}

// The legend beside listings A and B: each entry on the row of the line it explains.
void legendAB()
{
    static const char *legend[8] = {"r,c upr lft corner", "text to display", "backcolor",
                                    "forecolor", "font;Def=MS San Serif", "bold",
                                    "italic", "font size"};
    for (int i = 0; i < 8; ++i) {
        Locate(9 + i, 20);
        ovColorPrint(legend[i], colors::Yellow);
    }
}

std::string sectionMenu()
{
    return std::string(" Select a section to see") + '\r' + '\r' + "  1. Use of lblNotes" + '\r' +
        "  2. Displaying images" + '\r' + "  3. Leave lesson";
}

} // namespace

void DocsScript::Topic1()
{
    // Screen 1: the two control arrays.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("We have a control array: \\clblNotes(1-5)\\z");
    ovPrint("");
    WordWrap("We have another control array: \\cpicNotes(1-5)\\z");
    ovPrint("");
    WordWraps("Each \\clblNotes()\\z control is contained by the corresponding ");
    WordWraps("\\cpicNotes()\\z control (the one with the same index), ");
    WordWrap("so that the label doesn't flash while \\cpnlLesson\\z is animated.");
    Pause();

    // Screen 2: the three routines.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWraps("We use the \\clblNotes()\\z controls to show comments.  We can have up to 5 ");
    WordWrap("showing at a time (i could increase that if necessary).");
    Pause();
    ovPrint("");
    WordWrap("There are 3 SUBs for working with the \\clblNotes()\\z controls:");
    ovPrint("");
    WordWrap("- lblNotesPrepare");
    WordWrap("- lblNotesShow");
    WordWrap("- lblNotesHide");
    Pause();

    // Screen 3: a first annotated call, and a label beside an animation.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    listing({"lblNotesPrepare 1, ", " 7.5, 30,      ", " " + q + " Hello " + q + ",", " vbWhite,",
             " vbBlue,", " " + q + q + ",", " True,", " False,", " 12"});
    legendAB();
    lblNotesPrepare(1, 7.5f, 30, " Hello ", colors::White, colors::Blue, "", -1, 0, 12);
    lblNotesShow(1);
    Pause();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    Pause();
    Locate(18, 27);
    WordWrap("a^2^ + b^2^ = c^2^");
    Pause();
    MultiAnim(18, 27, 12, 1, "D04U04", 100, 1, 0.0);
    Pause();

    // Screen 4: another font, size and colours.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    listing({"lblNotesPrepare 1, ", " 7, 30,      ", " " + q + " Hello " + q + ",", " vbYellow,",
             " vbRed,", " " + q + "Times New Roman" + q + ",", " True,", " False,", " 14"});
    legendAB();
    lblNotesPrepare(1, 7, 30, " Hello ", colors::Yellow, colors::Red, "Times New Roman", -1, 0, 14);
    lblNotesShow(1);
    Locate(18, 1);
    WordWrap("Here we've changed the font, the font size, and the colors.");
    Pause();

    // Screen 5: special characters, and what a notes label cannot do. The listing names code 145
    // where the call passes 178: both are shown as they stand.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    listing({"lblNotesPrepare 1, ", " 7, 30,      ",
             " " + q + " A = " + q + "+chr$(249)+" + q + "r" + q + "+chr$(145),", " vbYellow,",
             " vbBlack,", " " + q + "Courier New" + q + ",", " True,", " False,", " 15"});
    lblNotesPrepare(1, 7, 30, " A = " + platform::Chr(249) + "r" + platform::Chr(178), colors::Yellow,
                    colors::Black, "Courier New", -1, 0, 15);
    lblNotesShow(1);
    Locate(17.5, 1);
    WordWraps("Here we've used the Zembo font to show special characters ");
    WordWrap("(e.g., exponents).");
    Pause();
    Locate(19.7, 1);
    WordWrap("Drawbacks of the lblNotes() controls: We can't do drawing or "
             "graphics inside the box, we can't print with a shadow, "
             "and we can use only one color.");
    ovDrawBoxInverse(19.7, 1, 22.7, 40);
    Pause();

    // Screen 6: a label of several lines beside an animation.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's an example that uses \\clblNotes()\\z to show text over multiple lines.");
    lblNotesPrepare(1, 8, 1, sectionMenu(), colors::White, colors::Blue, "", -1, 0, 10);
    lblNotesShow(1);
    Pause();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    Pause();
    Locate(8, 27);
    const std::string sq = platform::Chr(145);
    ovPrint("a" + sq + " + b" + sq + " = c" + sq);
    Pause();
    MultiAnim(8, 27, 12, 1, "D10U10", 25, 1, 0.0);
    Pause();

    // Screen 7: the code that made the label of screen 6 (the listing as written, which places
    // it at 3, 20 and spaces its lines a little differently from the call).
    TitleBar("Using lblNotes()", false);
    lblNotesPrepare(1, 2.5f, 20, sectionMenu(), colors::White, colors::Blue, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawBoxFilled(7.4f, 0.5f, 23, 40.2f, colors::LightCyan);
    SetDontEraseBackground();
    SetColor(colors::Black);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the \\rlblNotes()\\z control above:");
    listing({"ps$=" + q + "Select a section to see" + q + "+Chr$(13)", "ps$=ps$+Chr$(13)",
             "ps$=ps$+" + q + " 1. Use of lblNotes" + q + "+Chr$(13)",
             "ps$=ps$+" + q + " 2. Displaying images" + q + "+Chr$(13)",
             "ps$=ps$+" + q + " 3. Leave lesson" + q + "+Chr$(13)", "lblNotesPrepare 1, ", " 3, 20,",
             " ps$,", " vbWhite, vbBlue,", " " + q + q + ",", " True,", " False,", " 10"});
    SetColor(colors::Red);
    static const char *legendD[7] = {"r,c upr lft corner", "text to display", "backcolr, forecolr",
                                     "font;Def=MS San Serif", "bold?", "italic?", "font size"};
    for (int i = 0; i < 7; ++i) {
        Locate(16.5 + i, 20);
        ovPrint(legendD[i]);
    }
    Pause();

    // Screen 8: how a label and its frame get their size.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("\\yA Technical Comment\\z");
    ovPrint("");
    WordWrap("Recall that each \\clblNotes()\\z control is contained by a "
             "\\cpicNotes()\\z control.  The \\yAutosize\\z property of each label is "
             "\\yTrue\\z, so the label is sized "
             "to fit its text.");
    Pause();
    ovPrint("");
    WordWrap("But the corresponding \\cpicNotes()\\z control won't automatically "
             "resize itself to fit the label.");
    Pause();
    ovPrint("");
    WordWrap("So i put code in \\cSUB lblNotesPrepare\\z to set the width and "
             "height of the \\cpicNotes()\\z control "
             "to those of the \\clblNotes()\\z control.");
    Pause();
}
