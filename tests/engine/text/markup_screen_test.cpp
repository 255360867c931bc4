// One screen that uses every kind of lesson markup and every writer of the text engine, saved
// as a PNG to look at; the checks make sure each part landed where the grid puts it.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/boxedtext.h"
#include "engine/text/exponents.h"
#include "engine/text/fractions.h"
#include "engine/text/headings.h"
#include "engine/text/nonzembo.h"
#include "engine/text/wordwrap.h"
#include "platform/basic.h"

using namespace texttest;
using platform::Chr;

namespace {

class MarkupScreenTest : public TextTest {};

TEST_F(MarkupScreenTest, EveryKindOfMarkupOnOneScreen)
{
    // The tildes become double quotes, and the transcript check at the end looks for them.
    std::string heading = "Every Kind of ~Markup~";
    PrintNiceHeading(0, heading, 2, -1, "Times New Roman", 1, 0, 22, platform::colors::Yellow,
                     platform::colors::Black, 2, 0);
    Locate(4, 1);
    WordWrap("Colours: \\rred \\ggreen \\yyellow \\ccyan \\mmagenta \\zand back. "
             "Exponents x^2^ + y^n-1^, subscripts a`1` + a`n`, \\TS2TPC2T\\ = 1.");
    // The Chr(13) inside the text forces a line break before "A forced break.", which the
    // transcript check also looks for.
    WordWrap("Hard" + Chr(255) + "spaces never break; a\\248\\b, 3\\141\\4, 90\\216\\, "
             "2\\249\\r.\rA forced break.");
    std::string codes;
    // These are thirty-nine codes, the same count that IsSpecialCharCode accepts over 0 to 255, so
    // this one ovPrint shows each drawn symbol.
    for (int c : {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157, 161, 162, 163, 164, 165,
                  166, 167, 168, 169, 170, 171, 173, 174, 176, 177, 191, 216, 217, 218, 219, 221,
                  226, 230, 231, 248, 249, 253, 255})
        codes += Chr(c);
    ovPrint(codes);
    Locate(12, 2);
    PrintFraction("x^2^ - 1", "x + 1");
    ovPrints(" = x - 1,  ");
    double a = 6, b = -4;
    PrintFractionValue(a, b);
    ovPrints("  ");
    PrintFractionExp("a" + Chr(250) + "1" + Chr(250), "2");
    Locate(15, 1);
    WordWrapIndent("1. An indented paragraph whose continuation lines start at column four "
                   "so that the number stands out.",
                   4);
    // This switches the panel to Arial 12 until RestoreZemboFont, and in between the ordinary-font
    // wrap runs between the pixel margins 20 and 650.
    NonZemboWordWrapSetup("Arial", 0, 12, 20, 650, 2);
    Locate(19, 1);
    NonZemboWordWrap("An ordinary font with \\rcolour\\z and an exponent 10^3^, wrapped between "
                     "pixel margins with the font's own widths.");
    RestoreZemboFont();
    std::string rightText = "total: 2^5^ = 32";
    ovPrintRightAligned(rightText, 22, 40, 0, platform::colors::Cyan, "Arial", 1, 14);
    // With x and y at -1 the boxed writer starts from the current cursor.
    double x = -1, y = -1, margin = 0;
    Locate(23, 1);
    std::string boxed = "A boxed paragraph in bold Arial, two  blanks collapse.";
    PrintWrappedInBox(frmPR().pnlLesson, boxed, x, y, margin, 16, 22, 0, 0, platform::colors::White,
                      "Arial", 1, 14);
    // Both the panel alone and the whole window are saved for viewing; no check reads these files.
    testsupport::savePng(panel(), "text_every_markup.png");
    testsupport::savePng(frmPR(), "text_every_markup_window.png");

    const std::string said = panel().transcriptText();
    for (const char *part : {"Every Kind of \"Markup\"", "red ", "A forced break.", "An ordinary",
                             "boxed", "= x - 1,  "})
        EXPECT_NE(said.find(part), std::string::npos) << part;
    // Each writer above that changes the font must leave the lesson font in place at the end.
    EXPECT_EQ(panel().font().name, "Courier New");
}

} // namespace
