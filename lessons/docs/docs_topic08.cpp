// Topic 8: the print-cell table of the mixture-problems lesson: what it is for, the controls
// that make it up, the routines that work it (a list walk), and a listing with the same calls
// run beside it, the table sliding down at the end.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Runs the print-cell topic as four screens. Each screen starts with a TitleBar call and moves
// forward one step at each Pause. The first screen is a short text with the mixture-problem table
// built by picPrintCellBoxPrepare1 and shown. The second lists the table's controls. The third
// lists its routines and then walks them one at a time: listAgain recolours part of the list above
// a separator, and WipeAndErase clears the explanation below it between steps. The fourth shows a
// code listing in comment box 1 and makes the same calls on the real table. kTitle is the title
// bar text of every screen.
const std::string kTitle = "Using Print Cells";

// The list entries again from `row`: the first `white` in white, the rest in cyan.
void listAgain(double row, int white, const std::vector<std::string> &entries)
{
    // The calls below count on each entry landing one row under the previous one. With row 9 and
    // white 1, Prepare1 is reprinted white on row 9, and Prepare2 and Prepare3 are printed cyan on
    // rows 10 and 11.
    Locate(row, 1);
    // The index is compared with `white`. A `white` of 0 prints every entry in cyan, and a `white`
    // at least the vector's size prints them all in white.
    for (std::size_t i = 0; i < entries.size(); ++i)
        ovColorPrint(entries[i], static_cast<int>(i) < white ? colors::White : colors::Cyan);
}

} // namespace

void DocsScript::Topic8()
{
    // Screen 1: what the table is for.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrapNarrow("In some types of problems, it helps to use a table or grid to represent the quantities "
                   "and variables of the problem.  Mixture problems are one example.",
                   38);
    Pause();
    Locate(11, 1);
    WordWrap("Below you see the table i used in the lesson on mixture problems.");
    // Row 14 is passed here and again on the last screen, where the listing shows it as
    // `picPrintCellBoxPrepare1 14`. Show is called after Prepare, in the same order the listing
    // gives.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    Pause();

    // Screen 2: the controls.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("The print cell table contains these controls:");
    ovPrint("");
    WordWrapIndent("* a picture control that displays the outer box everything appears in: \\cpicPrintCellBox\\z", 3);
    Pause();
    ovPrint("");
    WordWrapIndent("* a control array for the print cells that we display the data in: \\cpicPrintCell(1-12)\\z", 3);
    Pause();
    ovPrint("");
    WordWrapIndent("* a control array to display the labels that appear in the margin: \\clblPrintCell(1-6)\\z", 3);
    Pause();

    // Screen 3: the routines, as a list walk below the separator.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here are the SUBs i have for working with the print cell box and its contents:");
    ovPrint("");
    for (const char *entry : {"- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3",
                              "- picPrintCellBoxShow", "- picPrintCellBoxHide", "- picPrintCellBoxPrint",
                              "- picPrintCellBoxMove"})
        WordWrap(entry);
    Pause();
    // The separator at row 16 divides the routine list, which the listAgain calls place on rows 9
    // to 15, from the explanations, which each start at row 17.
    ovDrawHorizLine(16, 1, 40, 2);
    // A `white` of 0 reprints only Prepare1, in cyan, marking it as the routine being explained.
    listAgain(9, 0, {"- picPrintCellBoxPrepare1"});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrepare1\\z was custom coded to achieve the "
             "particular look i wanted for the table in the " +
             Quoted("mixture problems") + " lesson.");
    Pause();
    // Clears the explanation under the separator so that the next text at row 17 is printed onto a
    // cleared area.
    WipeAndErase("U", 21, 4, 50);
    listAgain(9, 1, {"- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3"});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrepare2\\z and \\cSUB" + platform::Chr(255) +
             "picPrintCellBoxPrepare3\\z will be made to achieve the look needed for other lessons.");
    Pause();
    WipeAndErase("U", 21, 4, 50);
    // Starts at row 10. Prepare2 and Prepare3 go back to white, and Show and Hide on rows 12 and
    // 13 turn cyan.
    listAgain(10, 2, {"- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3", "- picPrintCellBoxShow",
                      "- picPrintCellBoxHide"});
    Locate(17, 1);
    // The two Chr(13) characters put an empty line between the Show sentence and the Hide
    // sentence.
    WordWrap("\\cSUB picPrintCellBoxShow\\z makes the print cell box visible." + platform::Chr(13) +
             platform::Chr(13) + "\\cSUB picPrintCellBoxHide\\z makes the print cell box invisible.");
    Pause();
    WipeAndErase("U", 22, 5, 50);
    listAgain(12, 2, {"- picPrintCellBoxShow", "- picPrintCellBoxHide", "- picPrintCellBoxPrint"});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxPrint\\z makes it easy to print in a print cell.  "
             "In this example, \\ywstring$\\z is printed in print cell 1, in black.  "
             "Text is always centered.");
    // The example call is printed in yellow at a half-row and half-column offset, below the
    // explanation.
    Locate(22.5, 1.5);
    ovColorPrint("picPrintCellPrint 1, wstring$, vbBlack", colors::Yellow);
    Pause();
    // In the parameter order of topic 9 (rp, cp, wd, ht, dr, ds, sp, er), this moves a 40-column
    // area 0.1 rows high at row 23.7 up by 6.7 rows, at speed 50, with erase on.
    Anim2(23.7, 1, 40, 0.1, 1, 6.7, 50, 1);
    // Row 14: Print turns back to white, and Move on row 15 turns cyan.
    listAgain(14, 1, {"- picPrintCellBoxPrint", "- picPrintCellBoxMove"});
    Locate(17, 1);
    WordWrap("\\cSUB picPrintCellBoxMove\\z lets you animate the movement of the print "
             "cell box to make room for other text or the explanation.");
    Pause();

    // Screen 4: the code, and the same calls run beside it.
    TitleBar(kTitle, false);
    ovPrint("");
    Locate(4.5, 1);
    WordWrap("Here's the code that produced the print cell box at the bottom, and does the movement.");
    // Comment box 1 holds the listing. Everything after the Show line is written with an indent of
    // 3, so it sits under the Prepare and Show lines.
    picCommentBoxPrepare2(1, 8, 0.5f, 40, 5.5f, colors::Cyan, colors::Black, 11, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "picPrintCellBoxPrepare1 14");
    picCommentBoxWordWrap(1, "picPrintCellBoxShow");
    picCommentBoxWordWrapIndent(1, "picPrintCellPrint 1, " + Quoted("3.45") + ", vbBlack", 3);
    picCommentBoxWordWrapIndent(1, "picPrintCellPrint 2, " + Quoted("4.56") + ", vbBlack", 3);
    picCommentBoxWordWrapIndent(1, "GoSub 1900", 3);
    picCommentBoxWordWrapIndent(1, "picPrintCellBoxMove 2.5, 0, \"\", 100", 3);
    picCommentBoxWordWrapIndent(1, "GoSub 1900", 3);
    // The listing's calls are then made on the real table in the same order: Prepare1 with 14,
    // Show, then cells 1 and 2 printed in black.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "3.45", colors::Black);
    picPrintCellPrint(2, "4.56", colors::Black);
    Pause();
    // After the pause the table moves 2.5 rows and 0 columns, with an empty direction string and
    // speed 100, the same values as the listing. Topic 10 says a negative row count moves a
    // control up, so 2.5 moves it down.
    picPrintCellBoxMove(2.5f, 0, "", 100);
    Pause();
}
