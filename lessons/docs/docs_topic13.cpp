// Topic 13: the four ways the lesson window prints a raised exponent, each run beside its code,
// their counterparts in the wiper box and the comment boxes, and which of them take an exponent
// size from the caller.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Plays a documentation topic in eight screens, each started by TitleBar and advanced by Pause,
// that runs every exponent-printing routine of the lesson window on screen and, for ways (2) to
// (4), then lists the call that produced it. The two helpers work as a pair: codeBox paints the
// cyan box and leaves the cursor inside it in black, and noteBelow rules a line across it and
// turns the text red, so a screen calls codeBox, prints the listing, then noteBelow and the note.
// The last screens name the wiper-box and comment-box counterparts and say which routines take an
// exponent size.
const std::string kTitle = "Ways of Printing Exponents";

// The light cyan code box over rows 13 to 23, written in black without erasing cell backgrounds.
void codeBox(const std::string &intro)
{
    // The box spans rows 13 to 23 and columns 0.5 to 40.2, below the demo printed near the top, so
    // the example stays in view while its code is listed.
    ovDrawBoxFilled(13, 0.5f, 23, 40.2f, colors::LightCyan);
    // Set before any text so the listing prints over the cyan fill rather than wiping its cells
    // back to the screen background.
    SetDontEraseBackground();
    SetColor(colors::Black);
    // The intro goes on the box's first row; the SkipLines that follows leaves one blank row
    // before the listing.
    Locate(13, 1);
    WordWrap(intro);
    SkipLines();
}

// Draws a black rule across row 18 inside the code box and moves the cursor half a row below it in
// red, so the note sits under the listing; it is called only after codeBox.
void noteBelow()
{
    ovDrawHorizLineWithColor(18, 1, 39.8f, 2, colors::Black);
    Locate(18.5, 1);
    SetColor(colors::Red);
}

} // namespace

void DocsScript::Topic13()
{
    using platform::Chr;
    const std::string cr = Chr(13);

    // Screen 1: introduction.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("First i'll talk about printing in the lesson window.");
    Pause();
    SkipLines();
    WordWrap("i wasn't happy with the exponent characters of the lesson font.  "
             "Some characters looked \\cvery\\z bad.  So i added SUBs that print "
             "exponents that look much better.");
    Pause();

    // Screen 2: way (1), the font's own exponent characters.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("Here's a summary of the different ways to print exponents in the lesson window.");
    Pause();
    SkipLines();
    WordWrap("(1) \\yThe original way\\z.  i simply print the exponent character.  The example below shows "
             "the exponent characters in the Zembo font.");
    SkipLines();
    // The ten codes are the font's exponent characters that the text above describes. They are
    // joined onto one string after the indented x so that one ovPrint shows them all, with nothing
    // raised by the program.
    std::string characters = "     x";
    for (int code : {216, 144, 145, 146, 147, 148, 149, 150, 151, 152})
        characters += Chr(code);
    ovPrint(characters);
    Pause();

    // Screen 3: way (2), ovPrintExponent1 at sizes 12 and 10.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("(2) \\ySUB ovPrintExponent1\\z.  This prints a character raised up a bit.  "
             "In the example below, i print the exponent by printing the string " +
             Quoted("23") + " and not chr$(145) and chr$(146).");
    SkipLines();
    // ovPrints keeps the cursor after the x so the raised 23 follows on the same line; the second
    // x with its size-10 exponent goes further along that line, which the note calls the one to
    // the right.
    ovPrints("     x");
    ovPrintExponent1("23", 12);
    ovPrints("     x");
    ovPrintExponent1("23", 10);
    Pause();
    // The listing shows only the size-12 call although the size-10 call also ran; the red note
    // explains that second one.
    codeBox("Here's the code that printed the expression on the left:");
    WordWrap("ovPrints " + Quoted("     x"));
    WordWrap("ovPrintExponent1 " + Quoted("23") + ", 12");
    noteBelow();
    WordWrap("NOTE: The exponent on the left is printed in font size 12.  "
             "Size 10, to the right, may be better to avoid having the exponent get too close "
             "to the line above, or if we will be doing animation.");
    Pause();

    // Screen 4: way (3), ovPrintExponentExpression (the listing prints "^" as it is).
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("(3) \\ySUB ovPrintExponentExpression\\z.  This is similar to \\cSUB ovPrintExponent1\\z.  "
             "But it's nice because you can mix regular text and exponents in one string.");
    SkipLines();
    // Each pair of ^ marks brackets an exponent, so a, b and a+b are raised at size 12 and the
    // rest prints as ordinary text.
    ovPrintExponentExpression("     x^a^x^b^ = x^a+b^", 12);
    Pause();
    codeBox("Here's the code that printed the expression above:");
    // Printed with ovPrints, not the exponent routine, so the ^ marks appear literally in the
    // listing.
    ovPrints("ovPrintExponentExpression " + Quoted("x^a^x^b^=x^a+b^") + ", 12");
    noteBelow();
    ovPrint("NOTE:");
    ovPrint("(a) Put a " + Quoted("^") + " before and after");
    ovPrint("the exponent terms.");
    ovPrint("(b) Exponents can be font size 10 or 12.");
    Pause();

    // Screen 5: way (4), WordWrap.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("(4) \\ySUB WordWrap\\z.  This is like \\cSUB ovPrintExponentExpression\\z.  "
             "But \\covPrintExponentExpression\\z doesn't have word wrap ability, and "
             "doesn't allow embedded color codes.");
    SkipLines();
    // The same ^ convention as way (3), plus an embedded \r ... \z color code around the label,
    // which is the extra that ovPrintExponentExpression lacks.
    WordWrap("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
    Pause();
    codeBox("Here's the code that printed the expression above:");
    // The listing uses ovPrint rather than WordWrap so the color codes and ^ marks are shown as
    // typed instead of being acted on.
    ovPrint("WordWrap " + Quoted("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^"));
    noteBelow();
    ovPrint("NOTE:");
    ovPrint("The exponent parts will be printed in");
    ovPrint("font size 10.");
    Pause();

    // Screen 6: the same abilities in the other print targets.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("That completes the discussion of printing exponents  in the lesson window.  The same abilities "
             "now exist in the \\cwiper box\\z and \\cpicCommentBox()\\z control array.");
    Pause();
    SkipLines();
    for (const char *line : {"\\yWiper Box SUBs\\z", "- wbovPrintExponent1", "- wbovPrintExponentExpression",
                             "- wbWordWrap"})
        WordWrap(line);
    Pause();
    SkipLines();
    for (const char *line : {"\\ypicCommentBox() SUBs\\z", "- picCommentBoxovPrintExponent1",
                             "- picCommentBoxovPrintExponentExpression", "- picCommentBoxWordWrap"})
        WordWrap(line);
    Pause();

    // Screen 7: the word-wrap routines choose their own exponent size.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("When using these variations of WordWrap:" + cr);
    WordWrap("\\c- WordWrap\\z");
    WordWrap("\\c- wbWordWrap\\z");
    WordWrap("\\c- picCommentBoxWordWrap\\z" + cr);
    WordWrap("we don't have control over the print size of embedded exponents." + cr);
    Pause();
    WordWrap("\\cSUB WordWrap\\z and \\cSUB wbWordWrap\\z print exponents in font size 10." + cr);
    Pause();
    WordWrap("\\cSUB picCommentBoxWordWrap\\z prints exponents in a font size that was "
             "determined when we " +
             Quoted("prepared") +
             " the comment box and specified its Zembo font size, which was stored in the "
             "gpicCommentBoxPrintInfo(-,-) array.");
    Pause();

    // Screen 8: the routines that take an exponent size.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("These variations of \\cWordWrap\\z use an exponent size that's appropriate, "
             "and we can't " +
             Quoted("mess things up") + " by specifying a bad size " + "for exponents." + cr);
    Pause();
    WordWrap("But what about these SUBs, where we \\yDO\\z specify an exponent size?" + cr);
    WordWrap("\\c- ovPrintExponentExpression\\z");
    WordWrap("\\c- wbovPrintExponentExpression\\z");
    WordWrap("\\c- picCommentBoxovPrintExponentExpression\\z");
    // The rule under row 16 separates the list of routines from the two answers, which both start
    // at row 17.
    ovDrawHorizLine(16, 1, 40, 2);
    Pause();
    Locate(17, 1);
    WordWrap("In the case of the first two, there's no problem.  In both the lesson window "
             "and the wiper box the font size is 15, and the exponent size you will specify "
             "is either 10 or 12.  Both sizes look OK.");
    Pause();
    // Clears the first answer so the second can be written from the same row 17 without the texts
    // overlapping.
    WipeAndErase("U", 22, 5, 50);
    Locate(17, 1);
    WordWrap("In the case of the third, use an exponent size that's "
             "appropriate.  If the Zembo print size for the comment box is 12 or less, you "
             "should probably use an exponent size of 8 or 10.");
    Pause();
}
