/*
 * Draws the exponent definition step by step on the lesson panel. It shows the product 7 × 7 × 7 ×
 * 7 on a grey bar, the same product as a large 7 with a smaller raised 4, labelled notes with
 * arrows to the base and the exponent, and the word power. Each step waits on the caller's pause,
 * so each lesson that shows it sets its own pacing.
 */
#include "lessons/unit01/exponent_definition.h"

#include "engine/flow/lesson_kit.h"

namespace unit01 {

namespace {

void BigDigit(const std::string &text, float rp, float cp, int size)
{
    std::string t = text;
    PrintNiceHeading(0, t, rp, cp, "", -1, 0, size, colors::White, colors::Red, 1, 0);
}

} // namespace

void ShowExponentDefinition(const std::function<void()> &pause)
{
    Locate(2.5, 1);
    WordWrap38("Look at this multiplication:");
    SkipLines();
    ovDrawBoxFilled(4, 10, 4.7f, 30, colors::LightGrey);
    // The product stands on the grey box, so its cells keep what is behind them.
    SetDontEraseBackground();
    ovColorPrint("             7 " + chars::Times + " 7 " + chars::Times + " 7 " + chars::Times + " 7", colors::Black);
    SetEraseBackground();
    pause();
    SkipLines();
    WordWrap38("There are 4 factors.  Each factor has the value 7.");
    pause();
    SkipLines();
    WordWrap38("Here's how we can write the same expression using an \\yexponent\\z:");
    pause();
    // The 7 is drawn at size 48 on row 13. The 4 is drawn at size 36 on row 12.5, column 20, which
    // is half a row higher and to the right, so it reads as the exponent.
    BigDigit("7", 13, 17.6f, 48);
    BigDigit("4", 12.5f, 20, 36);
    pause();
    Locate(17.5, 1);
    WordWrap("The " + Quoted("7") + " is called the \\cBASE\\z.");
    pause();
    lblNotesPrepare(1, 14.22f, 7, " BASE ", colors::Cyan, colors::Black, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    // The arrow starts at the position GetCtrlRowCol read for note label 1 and runs along row 14
    // to column 16.2, toward the big 7.
    ovDrawArrow1Segment(14, gCtrlRowCol(1), 14, 16.2, colors::Cyan, "NA", "A");
    pause();
    Locate(19, 1);
    WordWrap38("The " + Quoted("4") + " is called the \\yEXPONENT\\z.  It tells "
               "how many times the base is used as a factor.");
    pause();
    lblNotesPrepare(2, 13.12f, 26, " EXPONENT ", colors::Yellow, colors::Black, "", -1, 0, 12);
    lblNotesShow(2);
    GetCtrlRowCol(frmPR().picNotes(2));
    ovDrawArrow1Segment(12.92, gCtrlRowCol(1), 12.92, 22, colors::Yellow, "NA", "A");
    pause();
    Locate(22.5, 1);
    ovPrints("The expression " + chars::Quote + "7");
    ovPrintExponent1("4", 15);
    WordWrap(chars::Quote + " is called a \\gPOWER\\z.");
    pause();
}

} // namespace unit01
