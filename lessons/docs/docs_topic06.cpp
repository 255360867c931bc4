// Topic 6: the comment boxes picCommentBox(1-5): the older way (a box placed with any font and
// drawn by hand through gCtrl) against the printing routines (prepare, word wrap, indent,
// shrink to the text, show), each demonstration followed by its code in a second box.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

const std::string kTitle = "Using picCommentBox() - to show comments";
// The same light yellow as the RGB(255, 255, 224) the listings print; it is used for the example
// comment boxes here.
const platform::Color lightYellow = platform::rgb(255, 255, 224);

// Wraps each line into the given box in order; the caller prepares and shows the box first, as
// screen 1 does.
void listingLines(int box, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        picCommentBoxWordWrap(box, line);
}

} // namespace

// Builds the markup string shown in the example boxes of this topic and Topic 7. It is the
// sentence with embedded colour codes, a carriage return (Chr(13)) to break the line, then "a", "
// + b" and " = c", each followed by the character with code 145.
std::string PythagoreanComment()
{
    const std::string sq = platform::Chr(145);
    return "The \\rPythagorean Theorem\\z states the following: " + platform::Chr(13) + "a" + sq + " + b" + sq +
        " = c" + sq;
}

// The same string as the listing's BASIC writes it, with "/" where the markup has a backslash and
// Chr$ calls in place of the characters. It has to be kept in step with PythagoreanComment by
// hand.
std::string PythagoreanListingLine()
{
    return "ps$ = " + Quoted("The /rPythagorean Theorem/z states the following: ") + " + Chr$(13) + " +
        Quoted("a") + " + Chr$(145) + " + Quoted(" + b") + " + Chr$(145) + " + Quoted(" = c") + " + Chr$(145)";
}

void DocsScript::Topic6()
{
    // Screen 1: the old way, by hand through gCtrl.
    TitleBar(kTitle);
    WordWrap("One of the controls we can use to show comments is \\cpicCommentBox()\\z.");
    Pause();
    SkipLines();
    WordWrap("Until very recently i lamented the fact that i didn't have any "
             "useful SUBs that simplified working with \\cpicCommentBox()\\z.");
    Pause();
    SkipLines();
    WordWrap("Here's one of the ways i originally used \\cpicCommentBox()\\z:");
    // This older prepare routine takes a font name and size; the -1, 0 here appear in its listing
    // as True, False.
    picCommentBoxPrepare1(1, 15, 1, 11.5f, 3.5f, colors::White, colors::Black, "MS Sans Serif", -1, 0, 12);
    // gCtrl is pointed at box 1 so the listing's gCtrl lines describe this box. The drawing below
    // goes through the box's surface directly.
    gCtrl = &frmPR().picCommentBox(1);
    platform::Surface &hand = frmPR().picCommentBox(1).surface();
    // Two filled red bars struck through by a slash, all in box coordinates; the printed words
    // then label the figure as meaning "is not equal to".
    hand.line(20, 10, 35, 11, colors::Red, platform::LineBox::BoxFilled);
    hand.line(20, 14, 35, 15, colors::Red, platform::LineBox::BoxFilled);
    hand.setDrawWidth(2);
    hand.line(20, 20, 35, 6, colors::Red);
    // Draw width goes back to 1 after the slash, so later drawing on this surface is not left at
    // width 2.
    hand.setDrawWidth(1);
    // CurrentX and CurrentY are set before each print because printing starts at the surface's
    // current position.
    hand.setCurrentX(45);
    hand.setCurrentY(5);
    hand.print("means");
    hand.setCurrentX(2);
    hand.setCurrentY(30);
    hand.print("\"is not equal to\"");
    // The box is shown only after all drawing and printing into it is done.
    picCommentBoxShow(1);
    Pause();
    // The wipe and the move of box 1 by -10, 25 lift the box and shift it right. The narrow limit
    // of 22 on the next text keeps that text clear of the moved box.
    WipeAndErase("U", 14, 10, 50);
    picCommentBoxMove(1, -10, 25, "V", 50);
    Locate(5, 1);
    WordWrapNarrow("It took quite a bit of code to do it.  See the box below.", 22);
    Pause();
    // Box 2, 12 rows tall, holds the fourteen listing lines.
    picCommentBoxPrepare2(2, 10, 0.5f, 40, 12, colors::Cyan, colors::Black, 11, 0);
    picCommentBoxShow(2);
    listingLines(2, {"picCommentBoxPrepare1 1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, " + Quoted("MS Sans Serif") +
                         ", True, False, 12",
                     "Set gCtrl = frmPR.picCommentBox(1)", "gCtrl.Line (20, 10)-(35, 11), vbRed, BF",
                     "gCtrl.Line (20, 14)-(35, 15), vbRed, BF", "gCtrl.DrawWidth = 2",
                     "gCtrl.Line (20, 20)-(35, 6), vbRed", "gCtrl.DrawWidth = 1", "gCtrl.CurrentX = 45",
                     "gCtrl.CurrentY = 5", "gCtrl.Print " + Quoted("means"), "gCtrl.CurrentX = 2",
                     "gCtrl.CurrentY = 30", "gCtrl.Print QT$ + " + Quoted("is not equal to") + " + QT$",
                     "picCommentBoxShow 1"});
    Pause();

    // Screen 2: the heading box.
    TitleBar(kTitle);
    WordWrap("Sometimes i'll have to write a lot of code to get the right look "
             "for a particular comment box.");
    Pause();
    SkipLines();
    WordWrap("But now i have 2 ways to simplify using \\cpicCommentBox()\\z.");
    Pause();
    SkipLines();
    WordWrap("One is for creating a nice looking one line heading, with or "
             "without shadows, like this:");
    Pause();
    picCommentBoxWithNiceHeadingPrepare(1, colors::Cyan, "Solving Equations", 16, -1, "", -1, 0, 24, colors::Black,
                                        colors::White, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    Pause();
    Locate(19.5, 1);
    WordWrap("We covered this use of \\cpicCommentBox()\\z in a previous topic.");
    Pause();

    // Screen 3: the printing routines, and their code.
    TitleBar(kTitle);
    WordWrapNarrow("Here's an illustration of the other way i have to use \\cpicCommentBox()\\z.", 22);
    // Box 1 at row 5, column 25, the values its listing prints.
    picCommentBoxPrepare2(1, 5, 25, 15, 6, lightYellow, colors::Blue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, PythagoreanComment());
    Pause();
    Locate(12, 1);
    WordWrap("Here's the code that produced the comment box:");
    picCommentBoxPrepare2(2, 15, 0.5f, 40, 7, colors::Cyan, colors::Black, 11, 0);
    picCommentBoxShow(2);
    // Indent 3 lines up the continuation of a wrapped listing line; the short lines use plain
    // picCommentBoxWordWrap.
    picCommentBoxWordWrapIndent(2, "picCommentBoxPrepare2 1, 5, 25, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrap(2, "picCommentBoxShow 1");
    picCommentBoxWordWrapIndent(2, PythagoreanListingLine(), 3);
    picCommentBoxWordWrap(2, "picCommentBoxWordWrap 1, ps$");
    Pause();

    // Screen 4: pros and cons.
    TitleBar(kTitle);
    WordWrap("The SUBs that allow me to do multi-line printing to "
             "\\cpicCommentBox()\\z have these pros/cons:");
    Pause();
    // Cyan bullets mark the three pros and yellow the con; each point's row is fixed to leave room
    // for wrapping.
    struct Point {
        double row;
        platform::Color bullet;
        const char *text;
    };
    static const Point points[] = {
        {10, colors::Cyan,
         "Pro: Good control over formatting; i can have embedded color codes, just like i do when using "
         "\\cSub WordWrap\\z in the lesson window."},
        {14.5, colors::Cyan,
         "Pro: i have to use the Zembo font, so i can display special characters, and i can specify a font "
         "size from 9-15."},
        {18, colors::Cyan,
         "Pro: i could do drawing in the box if i needed to, although i don't have any SUBS to help me with "
         "that."},
        {21.5, colors::Yellow, "Con: The SUBs are only set up to use the Zembo font."},
    };
    for (const Point &p : points) {
        ovDrawBullet(p.row, 1, p.bullet);
        Locate(p.row, 3);
        // Indent 3 keeps wrapped lines aligned with the text at column 3 rather than under the
        // bullet.
        WordWrapIndent(p.text, 3);
        Pause();
    }

    // Screen 5: the tighter box.
    TitleBar(kTitle);
    std::string extra = "Extra! Extra!";
    PrintNiceHeading(0, extra, 5, 1, "", -1, 0, 24, colors::Yellow, colors::Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("This just in!  A colleague of mine has improved what was already thought to be perfect!");
    Pause();
    Locate(10.5, 1);
    WordWrap("Instead of this:");
    // Box 1 is shown first and then filled with picCommentBoxWordWrap, so it keeps the size it was
    // prepared with.
    picCommentBoxPrepare2(1, 10.5f, 25, 15, 4.5f, lightYellow, colors::Blue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, PythagoreanComment());
    // Yellow arrows at the top row of each box run from column 17.5 (18.5 for the second) to 23.5,
    // pointing at the boxes, which start at column 25.
    ovDrawArrow1Segment(10.7, 17.5, 10.7, 23.5, colors::Yellow, "na", "a");
    Pause();
    Locate(16, 1);
    WordWrap("We can have this:");
    // Box 2 is filled with picCommentBoxWordWrap0 before it is shown. Screen 7 marks this call as
    // the one that resizes, and the lesson says it removes the space below and to the right of the
    // text.
    picCommentBoxPrepare2(2, 16, 25, 15, 6, lightYellow, colors::Blue, 12, 0);
    picCommentBoxWordWrap0(2, PythagoreanComment());
    picCommentBoxShow(2);
    ovDrawArrow1Segment(16.2, 18.5, 16.2, 23.5, colors::Yellow, "na", "a");
    Pause();
    Locate(20.5, 1);
    WordWrap("The second one looks better because i've removed the excess space "
             "below and to the right of the text.");
    Pause();

    // Screen 6: both boxes and their code (the listings say row 5; the calls use 4.7).
    TitleBar(kTitle);
    // Both boxes sit on row 4.7, box 1 at column 1 and box 2 at column 20, each wrapped before
    // being shown.
    picCommentBoxPrepare2(1, 4.7f, 1, 15, 4.5f, lightYellow, colors::Blue, 12, 0);
    picCommentBoxWordWrap(1, PythagoreanComment());
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 4.7f, 20, 15, 6, lightYellow, colors::Blue, 12, 0);
    picCommentBoxWordWrap0(2, PythagoreanComment());
    picCommentBoxShow(2);
    Pause();
    Locate(9.2, 1);
    WordWrap("Here's the code for the first box:");
    // Boxes 3 and 4, each 4.6 rows tall, hold the two listings under their captions.
    picCommentBoxPrepare2(3, 10.4f, 0.5f, 40, 4.6f, colors::Cyan, colors::Black, 10, 0);
    picCommentBoxShow(3);
    picCommentBoxWordWrapIndent(3, "picCommentBoxPrepare2 1, 5, 1, 15, 4.5, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrapIndent(3, PythagoreanListingLine(), 3);
    picCommentBoxWordWrap(3, "picCommentBoxWordWrap 1, ps$ : picCommentBoxShow 1");
    Pause();
    Locate(15, 1);
    WordWrap("Here's the code for the second box:");
    picCommentBoxPrepare2(4, 16.1f, 0.5f, 40, 4.6f, colors::Cyan, colors::Black, 10, 0);
    picCommentBoxShow(4);
    picCommentBoxWordWrapIndent(4, "picCommentBoxPrepare2 2, 5, 20, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrapIndent(4, PythagoreanListingLine(), 3);
    // The embedded colour code highlights picCommentBoxWordWrap0, the one call that differs
    // between the two listings.
    picCommentBoxWordWrap(4, "\\rpicCommentBoxWordWrap0\\z 2, ps$ : picCommentBoxShow 2");
    Pause();
    Locate(21, 1);
    WordWrap("Use \\cpicCommentBoxWordWrap0\\z instead of \\cpicCommentBoxWordWrap\\z "
             "to achieve the tighter look.");
    Pause();

    // Screen 7: the printing routines, the title bar half a row higher.
    NewScreen();
    Locate(2.5, 1);
    ovPrint(kTitle);
    ovDrawBoxInverse(2.5, 1, 2.5, 40);
    Locate(3.5, 1);
    WordWrap("The primary routine for printing in a comment box "
             "is \\cSUB picCommentBoxWordWrap\\z.  This SUB is similar to "
             "SUB Wordwrap.  It will intelligently word wrap, and also allows "
             "you to have embedded color codes and embedded CHR$(13).");
    Pause();
    Locate(11, 1);
    WordWrap("Like SUB Wordwrap, it has variations for indenting, etc.  Here are "
             "the SUBs for printing in \\cpicCommentBox()\\z:");
    Pause();
    Locate(14.5, 1);
    // Printed from row 14.5, one routine name per WordWrap; the embedded colour code marks the
    // resizing variant.
    for (const char *name : {"- picCommentBoxWordWrap", "- picCommentBoxWordWraps",
                             "- picCommentBoxWordWrap0 \\y<-- to resize\\z", "- picCommentBoxWordWrapIndent",
                             "- picCommentBoxWordWrapIndents", "- picCommentBoxWordWrapNarrow",
                             "- picCommentBoxWordWrapNarrows", "- picCommentBoxWordWrapIndentNarrow",
                             "- picCommentBoxWordWrapIndentNarrows"})
        WordWrap(name);
    Pause();
}
