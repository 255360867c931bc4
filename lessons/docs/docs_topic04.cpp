// Topic 4: three ways of printing a one-line heading with a drop shadow (in a comment box of
// its own, straight onto the lesson panel, over a rounded rectangle), the two routines that do
// it with their calls as annotated listings, and a heading printed into a comment box.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

const std::string kTitle = "Printing a shadowed heading";
const std::string qq = "\"\""; // two double-quote characters: the empty font name

// Forwards to PrintNiceHeading with "", -1 and 0 fixed where the annotated listings label font,
// Bold? and Italic? (shown there as "", True, False). indx 0 prints on the lesson panel and 1-5 in
// a comment box, as screen 6 states.
void heading(int indx, std::string text, float row, float column, int size, platform::Color front,
             platform::Color shadow, int thickness, int restore)
{
    PrintNiceHeading(indx, text, row, column, "", -1, 0, size, front, shadow, thickness, restore);
}

// One line of a code listing and the yellow note printed beside it; an empty legend leaves that
// row unannotated.
struct Annotated {
    std::string line, legend;
};

// The listing from `row`, one WordWrap a line, each legend in yellow at column 22 of its row.
void annotatedListing(double row, const std::vector<Annotated> &lines)
{
    // Legends go to row + i, so the pairing needs each listing line to take exactly one row. For
    // example, from row 11.5 the twelfth line's legend goes to row 22.5. A line that wrapped would
    // push later code down while its legend stayed put.
    Locate(row, 1);
    for (const Annotated &a : lines)
        WordWrap(a.line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line of each listing, the routine name, has an empty legend and gets nothing
        // beside it.
        if (lines[i].legend.empty())
            continue;
        Locate(row + static_cast<double>(i), 22);
        ovColorPrint(lines[i].legend, colors::Yellow);
    }
}

} // namespace

void DocsScript::Topic4()
{
    // Built once and shared by both annotated listings, giving the legend font; "" = Times NR.
    const std::string fontLegend = "font; " + qq + " = Times NR";

    // Screen 1: the three ways.
    TitleBar(kTitle, false);
    ovPrint("");
    ovPrint("There are 2 ways.");
    ovPrint("");
    ovPrint("Inside a comment box:");
    // Read against the screen 3 legend, the arguments are: comment box 1, cyan back, row 9, and
    // column -1 for centred. Then come the three fixed font arguments, size 24, black text with a
    // white shadow 2 thick, and 8, 8 of horizontal and vertical padding.
    picCommentBoxWithNiceHeadingPrepare(1, colors::Cyan, "Solving Equations", 9, -1, "", -1, 0, 24,
                                        colors::Black, colors::White, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    Pause();
    Locate(12.5, 1);
    ovPrint("With no box:");
    // The same text printed straight onto the panel at row 14, centred, white over a red shadow.
    heading(0, "Solving Equations", 14, -1, 24, colors::White, colors::Red, 2, 0);
    Pause();
    Locate(16.2, 1);
    WordWrap("A third way is this:");
    // The rounded rectangle is drawn before the heading, so the heading at row 18.3, column 11.5
    // lands on top of it rather than under it.
    ovDrawRoundRectFilled(18, 5, 20, 35, 3, colors::White, colors::Cyan);
    heading(0, "Using Exponents", 18.3f, 11.5f, 24, colors::Black, colors::White, 2, 0);
    Pause();
    // Puts back the default font and white fore colour, as Topic 5's list describes this routine,
    // before ordinary text resumes after the three headings.
    RestoreZemboFont();
    Locate(21, 1);
    WordWrap(std::string("i have SUBs to do the first two.  i'll hold off doing the third.  ") +
             "i'm not sure it's worth the effort.");
    Pause();

    // Screen 2: the two routines of a heading in a comment box.
    TitleBar(kTitle, false);
    ovPrint("");
    // The same call as on screen 1 except for row 5, so the heading sits just under the title bar.
    picCommentBoxWithNiceHeadingPrepare(1, colors::Cyan, "Solving Equations", 5, -1, "", -1, 0, 24,
                                        colors::Black, colors::White, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    Locate(9, 1);
    WordWrap(std::string("We're using one of the elements of control array \\cpicCommentBox(1-5)\\z ") +
             "to display this heading.");
    Pause();
    ovPrint("");
    WordWrapIndentNarrow("(1) To display a heading like this you need to call two SUBs:", 5, 38);
    ovPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingPrepare");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingShow");
    Pause();
    ovPrint("");
    WordWrapIndent("(2) To erase the heading call this SUB:", 5);
    ovPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingHide");
    Pause();

    // Screen 3: the call of a heading box, annotated.
    TitleBar(kTitle, false);
    ovPrint("");
    // Padding 12, 4 here instead of 8, 8; these are the values the listing below shows on its last
    // line.
    picCommentBoxWithNiceHeadingPrepare(1, colors::Cyan, "Exponents", 5, -1, "", -1, 0, 24, colors::Black,
                                        colors::White, 2, 12, 4);
    picCommentBoxWithNiceHeadingShow(1);
    Locate(8.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    ovPrint("");
    // The listing mirrors the call above argument for argument. The BASIC names vbCyan, True and
    // False stand for what the call passes, and the leading space on each line reproduces the
    // continuation indent.
    annotatedListing(11.5, {{"picCommentBoxWithNiceHeadingPrepare", ""},
                            {" 1,", "picCommentBox(?)"},
                            {" vbCyan, ", "backcolor"},
                            {" " + Quoted("Exponents") + ",", "text to print"},
                            {" 5, -1, ", "r,c; -1 = centered"},
                            {" " + qq + ",", fontLegend},
                            {" True, ", "Bold?"},
                            {" False, ", "Italic?"},
                            {" 24,", "Font size"},
                            {" vbBlack, vbWhite, ", "front, shadow colrs"},
                            {" 2,", "shadow thickness"},
                            {" 12, 4", "horiz, vert padding"}});
    Pause();

    // Screen 4: headings straight onto the lesson panel.
    TitleBar(kTitle, false);
    ovPrint("");
    // Yellow on yellow with a shadow 0 thick is the first variation. The next call uses column 1
    // to print left-aligned instead of centred, and the third uses size 48.
    heading(0, "Solving Equations", 5, -1, 24, colors::Yellow, colors::Yellow, 0, 0);
    heading(0, "Solving Equations", 7.5f, 1, 12, colors::Cyan, colors::White, 1, 0);
    heading(0, "1 + 1 = 2", 9, -1, 48, colors::White, colors::Red, 2, 0);
    Locate(14, 1);
    WordWrap("Here are sample uses of the second kind of shadowed heading.");
    Pause();
    Locate(17, 1);
    WordWrap("You can use this effect for headings or any text you want to emphasize.");
    Pause();
    Locate(20, 1);
    WordWrap(std::string("But you are limited to showing one line of text.  ") +
             "Handling several lines would be a bit tricky.  " + "Ask me nicely and i might do it.");
    Pause();

    // Screen 5: the call of a panel heading, annotated (the listing shows eleven arguments of
    // the twelve the call passes).
    TitleBar(kTitle, false);
    ovPrint("");
    // The same heading as the first one on screen 4, so the listing below describes exactly this
    // call.
    heading(0, "Solving Equations", 5, -1, 24, colors::Yellow, colors::Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    ovPrint("");
    annotatedListing(10.5, {{"PrintNiceHeading 0,", ""},
                            {" " + Quoted("Solving Equations") + ",", "text to print"},
                            {" 5, -1, ", "r,c; -1 = centered"},
                            {" " + qq + ",", fontLegend},
                            {" True, ", "Bold?"},
                            {" False, ", "Italic?"},
                            {" 24,", "Font size"},
                            {" vbYellow, vbYellow, ", "front, shadow colrs"},
                            {" 0", "shadow thickness"}});
    Pause();
    Locate(20, 1);
    WordWrap(std::string("To erase this kind of heading, print blank lines or use a ") +
             "SUB like \\covDrawBoxFilled\\z to clear a rectangular area.");
    Pause();

    // Screen 6: headings printed into a comment box, and that screen's code in a second box
    // (the listing as written, with "@" for the exponent marks).
    TitleBar(kTitle, false);
    SkipLines();
    // Column 1 puts this heading at the left edge rather than centring it.
    heading(0, "Extra! Extra!", 5, 1, 24, colors::Yellow, colors::Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap(std::string("We now have the ability to print several shadowed or unshadowed lines in a ") +
             "\\cpicCommentBox()\\z element.");
    Pause();
    Locate(12, 1);
    WordWrap("Here's an example:");
    // Box 1 is prepared and shown before the two headings and the expression are printed into it.
    picCommentBoxPrepare2(1, 14, -1, 36, 5.7f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    // indx 1 sends this heading into comment box 1 rather than the panel, and the last argument is
    // 1 here, where every panel heading passes 0.
    heading(1, "Rule For Multiplying Powers", 0.7f, -1, 24, colors::Black, colors::White, 2, 1);
    picCommentBoxLocate(1, 3.2, 13);
    // In the expression string each exponent sits between two ^ marks, and the character with code
    // 248 is placed between the two powers.
    picCommentBoxovPrintExponentExpression(1, "a^m^" + platform::Chr(248) + "a^n^ = a^m+n^", 12);
    heading(1, "for all positive integers m and n", 5, -1, 14, colors::Black, colors::White, 0, 1);
    Pause();
    // The wipe and the move of box 1 by -9 go together, lifting the example so the lower screen is
    // free for the listing box at row 13.
    WipeAndErase("U", 13, 9, 50);
    picCommentBoxMove(1, -9, 0, "V", 50);
    Locate(11.5, 1);
    WordWrap("Here's the code that produced it:");
    // Box 2 holds the code listing; the code vector below is wrapped into it one entry at a time
    // with an indent of 4.
    picCommentBoxPrepare2(2, 13, 0.5f, 40, 10.5f, colors::Cyan, colors::Black, 10, 0);
    picCommentBoxShow(2);
    const std::vector<std::string> code = {
        "picCommentBoxPrepare2 1, 15, -1, 36, 6.7, RGB(128, 255, 255), vbRed, 15, 0",
        "picCommentBoxShow 1",
        "PrintNiceHeading 1, " + Quoted("Rule For Multiplying Powers") + ", 1.7, -1, " + qq +
            ", True, False, 24, vbBlack, vbWhite, 2",
        "picCommentBoxLocate 1, 4.2, 13",
        "picCommentBoxovPrintExponentExpression 1, " + Quoted("a@m@") + " + Chr$(248) + " +
            Quoted("a@n@ = a@m+n@") + ", 12   '@ is really carat",
        "PrintNiceHeading 1, " + Quoted("for all positive integers m and n") + ", 7, -1, " + qq +
            ", True, False, 14, vbBlack, vbWhite, 0",
    };
    for (const std::string &line : code)
        picCommentBoxWordWrapIndent(2, line, 4);
    // Locating sets box 2's print position, and CurY is read back from gpicCommentBoxPrintInfo[2],
    // so the rule is drawn at the height of row 11.3 without converting the row by hand. The rule
    // runs from x 0 to x 1000 regardless of the box width.
    picCommentBoxLocate(2, 11.3, 1);
    platform::Surface &box2 = frmPR().picCommentBox(2).surface();
    const double ruleY = gpicCommentBoxPrintInfo[2].CurY;
    // The rule takes the box's fore colour as it stands here, because it is drawn before
    // picCommentBoxSetColor switches the colour to red.
    box2.line(0, ruleY, 1000, ruleY, box2.foreColor());
    picCommentBoxSetColor(2, colors::Red);
    picCommentBoxLocate(2, 12, 1);
    // Printed in red from row 12 of box 2, below the rule.
    picCommentBoxWordWrap(2, std::string("Some of this code won't make sense until you read Topic 6. ") +
                                 "The key thing is that \\bSUB PrintNiceHeading\\z now has the " +
                                 "parameter \\bindx\\z.  If 0, it prints in the lesson window. " +
                                 "If 1-5, it prints in a picCommentBox() element.");
    Pause();
}
