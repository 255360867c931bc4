// Topic 0: the authors' test bench. New or changed routines run one after another, most followed
// by a wait, with sample text only: no title bar and no listing. After its last wait it runs
// straight on into the topic menu.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"
#include "engine/graphics/graphbox.h"
#include "engine/text/nonzembo.h"

namespace {

// Wraps platform::Chr so that the samples below can splice character codes into their strings with
// "+".
std::string C(int code)
{
    return platform::Chr(code);
}

// Passes the arguments that the samples never vary to PrintNiceHeading: -1 and 0 after the font,
// white as the second colour and 1 as the last. A caller chooses only the box, text, row, column,
// font, size, front colour and thickness.
void niceHeading(int box, std::string text, float row, float column, const std::string &font, int size,
                 platform::Color front, int thickness)
{
    PrintNiceHeading(box, text, row, column, font, -1, 0, size, front, colors::White, thickness, 1);
}

// Calls SetDontEraseBackground before each print, so the word lands on the filled box drawn just
// before it. Row and column go straight to Locate, so the label sits wherever that position falls
// and not within the box.
void exponentsLabel(double row, double column, platform::Color colr)
{
    SetDontEraseBackground();
    Locate(row, column);
    SetColor(colr);
    ovPrint("Exponents");
}

// Prepares each sample box at a fixed 15 by 6 with the same colours, and shows it before wrapping.
// With an empty tail, only the fixed run of letters and four codes is wrapped.
void commentBoxSample(int box, float row, float column, int size, const std::string &tail)
{
    picCommentBoxPrepare2(box, row, column, 15, 6, platform::rgb(255, 255, 224), colors::Blue, size, 0);
    picCommentBoxShow(box);
    picCommentBoxWordWrap(box, "a" + C(141) + "x" + C(248) + "y" + C(130) + "z" + C(249) + tail);
}

} // namespace

// Runs its samples in two screens, with a Pause between steps, and returns after the final wait on
// the cell grid.
void DocsScript::Topic0()
{
    // Screen 1.
    NewScreen();
    std::string amount = "123.45";
    // The amount goes in as a string; "%" is the last argument of the right-aligned print.
    ovPrintRightAligned(amount, 10, 30, 3, colors::White, "Arial", -1, 14, std::string("%"));
    Pause();

    // The graph box that takes the sample is hidden by every new screen: it is placed and shown
    // here so that the sample can be seen.
    picGraph2DPrepare(1, 6, 1, 20, 2);
    platform::PictureBox &graph = frmPR().picGraph2D(1);
    // Sets the scale so that (0, 0) to (width, height) spans the surface, which puts the text's
    // starting x and y of 0, 0 at its top left.
    graph.surface().setScale(0, 0, graph.surface().width(), graph.surface().height());
    double x = 0, y = 0;
    ovTextOutPic(graph, "2" + C(249) + " " + C(133) + "2cos(30" + C(216) + ")", x, y, colors::Black);
    graph.setVisible(true);
    Pause();
    // Hidden again before the next sample, which starts at row 6, column 1, the same first two
    // values the graph box was prepared with.
    graph.setVisible(false);

    Locate(6, 1);
    NonZemboWordWrapSetup("Arial", -1, 20, 16, 656, 0);
    NonZemboWordWrap("Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    Pause();

    // Box 1 is prepared and shown before its three headings are drawn into it at rows 1, 2.5 and
    // 5.
    picCommentBoxPrepare2(1, 6.3f, 2.5f, 36, 6, colors::Cyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    niceHeading(1, "Rule for a^m^ times a^n^", 1, -1, "", 14, colors::Black, 1);
    niceHeading(1, "a^m . ^a^n^ = a^m+n^", 2.5f, -1, "", 24, colors::Red, 0);
    niceHeading(1, "for all positive integers m and n", 5, -1, "", 14, colors::Black, 0);
    Pause();

    // Re-preparing box 1 gives it new colours and a new size for the sample that follows.
    picCommentBoxPrepare2(1, 5, -1, 36, 5.7f, colors::LightCyan, colors::Black, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    picCommentBoxSetColor(1, colors::Red);
    picCommentBoxLocate(1, 3.2, 13);
    picCommentBoxovPrintExponentExpression(1, "a^m^" + C(248) + "a^n^ = a^m+n^", 8);
    picCommentBoxSetColor(1, colors::Black);
    niceHeading(1, "for all positive integers m and n", 5, -1, "MS Sans Serif", 14, colors::Black, 0);
    niceHeading(1, "Rule For Multiplying Powers", 1, 8, "", 14, colors::Black, 0);
    Pause();

    // Box 2 shows the same expression as box 1, but at exponent size 12 where box 1 used 8.
    picCommentBoxPrepare2(2, 14, -1, 36, 5.7f, colors::Cyan, colors::Red, 15, 0);
    picCommentBoxShow(2);
    niceHeading(2, "Rule For Multiplying Powers", 1, -1, "", 14, colors::Black, 0);
    picCommentBoxLocate(2, 3.2, 13);
    picCommentBoxovPrintExponentExpression(2, "a^m^" + C(248) + "a^n^ = a^m+n^", 12);
    niceHeading(2, "for all positive integers m and n", 5, -1, "", 14, colors::Black, 0);
    Pause();

    gDrawIndx = 2;
    ovDrawHorizLineWithColor(5, 1, 10, 2, colors::Black);
    Pause();

    // Each pair draws an offset box first and the main box over it, so an edge of the first shows
    // beside the second. Here the grey box runs from 6.1, 20.15 to 10.8, 35.15 against 6, 20 to
    // 10.7, 35, leaving 0.1 row below and 0.15 column to the right.
    ovDrawBoxFilled(6.1f, 20.15f, 10.8f, 35.15f, platform::rgb(128, 128, 128));
    ovDrawBoxFilled(6, 20, 10.7f, 35, colors::PaleCyan);
    exponentsLabel(8, 24, colors::Blue);
    Pause();
    // The offset doubles to 0.2 row and 0.2 to 0.3 column, for a wider edge.
    ovDrawBoxFilled(6.2f, 20.2f, 10.9f, 35.3f, colors::LightGrey);
    ovDrawBoxFilled(6, 20, 10.7f, 35, colors::Cyan);
    exponentsLabel(8, 23, colors::Black);
    Pause();
    ovDrawBoxFilled(16.1f, 1.15f, 20.8f, 15.15f, colors::Cyan);
    ovDrawBoxFilled(16, 1, 20.7f, 15, colors::LightGrey);
    exponentsLabel(8, 4, colors::Black);
    Pause();
    ovDrawBoxFilled(16.1f, 20.15f, 20.8f, 35.15f, colors::LightGrey);
    ovDrawBoxFilled(16, 20, 20.7f, 35, colors::Cyan);
    exponentsLabel(8, 23, colors::Black);
    Pause();

    picCommentBoxPrepare2(1, 3, 1, 15, 6, platform::rgb(255, 255, 224), colors::Blue, 12, 0);
    // Box 1 is wrapped before it is shown, while box 2 below is located, wrapped and only then
    // shown. Chr 13 is a carriage return inside the wrapped text.
    picCommentBoxWordWrap(1, "The \\rPythagorean Theorem\\z states the following: " + C(13) + "a" + C(145) +
                                 " + b" + C(145) + " = c" + C(145));
    picCommentBoxShow(1);
    Pause();
    picCommentBoxPrepare2(2, 10, 5, 20, 6, platform::rgb(255, 255, 224), colors::Blue, 12, 0);
    picCommentBoxLocate(2, 1, 3);
    picCommentBoxWordWrap(2, "Let's see how it looks at this size when we have exponents a^m^a^n^ = a^m+n^ "
                             "such as in this case");
    picCommentBoxShow(2);
    Pause();

    // The same seven characters through the panel's own print method (the font's glyphs) and
    // through the lesson printer (the four codes drawn).
    const std::string seven = C(130) + " " + C(141) + " " + C(248) + " " + C(249);
    platform::Surface &panel = frmPR().pnlLesson.surface();
    // Sets the panel's print position directly in its own units, since panel.print does not go
    // through Locate.
    panel.setCurrentX(12);
    panel.setCurrentY(20);
    panel.print(seven);
    Locate(5, 1);
    ovPrint(seven);
    Pause();

    // Screen 2.
    NewScreen();
    ovDrawBoxFilled(5, 10, 12, 30, platform::rgb(192, 192, 192));
    // Called after the grey box so that the three coloured words print over it.
    SetDontEraseBackground();
    Locate(6, 15);
    ovColorPrint("Exponents", colors::Red);
    Locate(8, 15);
    ovColorPrint("Exponents", colors::Blue);
    Locate(10, 15);
    ovColorPrint("Exponents", colors::Black);
    Pause();

    picCommentBoxPrepare2(1, 5, 15, 20, 8, platform::rgb(255, 255, 224), colors::Blue, 15, 0);
    picCommentBoxShow(1);
    // One rule string is printed at rows 2, 4 and 6 with exponent sizes 12, 10 and 8, so the three
    // sizes can be compared.
    const std::string rule = "x^a^ " + C(248) + " x^b^ = x^a+b^";
    picCommentBoxLocate(1, 2, 1);
    picCommentBoxovPrintExponentExpression(1, rule, 12);
    Pause();
    picCommentBoxLocate(1, 4, 1);
    picCommentBoxovPrintExponentExpression(1, rule, 10);
    Pause();
    picCommentBoxLocate(1, 6, 1);
    picCommentBoxovPrintExponentExpression(1, rule, 8);
    Pause();
    picCommentBoxovPrint(1, "Line 2");
    picCommentBoxovPrints(1, "x");
    // The exponent size comes from the size stored for box 1, not from a literal.
    picCommentBoxovPrintExponent1(1, "2", gpicCommentBoxPrintInfo[1].ExponentFontSize);
    picCommentBoxovPrint(1, "=2");
    picCommentBoxWordWrap(1, "We have seen that \\rx^a^ " + C(248) +
                                 " x^b^ = x^a+b^\\z is a verfy nice rule and we should try to remember it.");
    Pause();

    wbPrepare(5, 36, 4.5f, colors::White, colors::Black);
    wbShow();
    std::string wbText = "Exponents Rule: x^a^ " + C(248) + " x^b^ = x^a+b^";
    wbLocate(1, 1);
    wbWordWrap(wbText);
    Pause();
    // Skips lines between the two wraps so that the second rule starts below the first.
    wbSkipLines();
    wbText = "\\rPower Rule\\z: x^a^" + C(248) + "x^b^ = x^a+b^";
    wbWordWrap(wbText);
    Pause();

    Locate(3, 1);
    WordWrap("\\rPower Rule\\z: x^a^" + C(248) + "x^b^ = x^a+b^");
    Pause();
    WordWrap("3 " + C(141) + " 4 + 5");
    Pause();
    WordWrap("It's been a long time since you sent meeee money, ahem, ahem");
    Pause();
    WordWrap("Exponents Rule: x^a^ " + C(248) + " x^b^ = x^a+b^");
    Pause();
    SkipLines();
    SkipLines();
    std::string rulePanel = "Exponents Rule: x^a^ " + C(248) + " x^b^ = x^a+b^";
    ovPrintExponentExpression(rulePanel, 12);
    Pause();
    ovPrint("");
    WordWrap("a");
    Pause();

    // Boxes 1 to 3 take sizes 12, 10 and 15, with a long tail, a one-letter tail and none.
    commentBoxSample(1, 5, 25, 12, "hello sir yes how are you today");
    Pause();
    commentBoxSample(2, 5, 1, 10, "a");
    Pause();
    commentBoxSample(3, 12, 1, 15, "");
    Pause();

    Locate(3, 10);
    std::string product = "x^a^" + C(248) + "x^b^ = x^a+b^";
    ovPrintExponentExpression(product, 12);
    Pause();

    // The shadow box ends at 8.2 while the main box ends at 7, so 1.2 rows of grey show below it.
    ovDrawBoxFilled(5.2f, 10.3f, 8.2f, 30.3f, platform::rgb(192, 192, 192));
    ovDrawBoxFilled(5, 10, 7, 30, colors::LightGrey);
    wbPrepare(18, 31, 4, colors::White, colors::Black);
    wbShow();
    wbLocate(3, 10);
    wbSetColor(colors::Red);
    // Builds the rule piece by piece in red: the base text through wbWordWraps and each exponent
    // through wbovPrintExponent1 at size 12.
    wbWordWraps("x");
    wbovPrintExponent1("a", 12);
    wbWordWraps(C(248) + "x");
    wbovPrintExponent1("b", 12);
    wbWordWraps(" = x");
    wbovPrintExponent1("a+b", 12);
    Pause();

    // The cell grid's authoring marks, with one more wait so that the author can see them before
    // the menu clears the panel.
    DrawCellGrid(2.0);
    Pause();
}
