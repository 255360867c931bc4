// Whole lesson screens with panels over the lesson panel, saved as PNGs to look at.

#include "panels_fixture.h"

#include "engine/flow/screen.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"

#include <QImage>

using namespace panelstest;

namespace {

// Builds whole lesson screens with Header, the lesson text routines and a panel on top, saves each
// one as a PNG with testsupport::savePng, and checks a few pixels of the grabbed window.
// windowPixel turns a point on the lesson panel into a pixel of the window image. Each check can
// then name its place in lesson rows, 25 px apart from y 5, and columns, 16 px wide.
class ScreensTest : public PanelsTest {};

// The window's client area in pixels at a pixel of the lesson panel.
QRgb windowPixel(const QImage &img, double panelX, double panelY)
{
    const platform::PictureBox &p = frmPR().pnlLesson;
    // The panel's place is in twips and is divided by 15 here. The alpha byte is masked off the
    // result.
    const int x = int(p.left() / 15 + panelX);
    const int y = int(p.top() / 15 + panelY);
    return img.pixel(x, y) & 0xFFFFFF;
}

TEST_F(ScreensTest, WiperBoxOverALessonScreen)
{
    Header("Dividing Powers");
    Locate(2, 1);
    ovPrint("To divide powers with the same base,");
    ovPrint("subtract the exponents.");
    wbPrepare(6, 38, 8, 0xFFFFFF, 0);
    wbShow();
    wbWordWrap("When the bases are the same, \\rkeep the base\\z and subtract the exponent "
               "of the denominator from the exponent of the numerator:");
    wbLocate(6, 3);
    wbPrintFraction("a^7^", "a^3^");
    wbovPrints(" = ");
    wbovPrintExponentExpression("a^7-3^", 14);
    wbovPrints(" = ");
    wbovPrintExponentExpression("a^4^", 14);
    // The image is grabbed after all drawing. Point (20, two pixels into row 6) must show the
    // box's white, and point (8, same row) the panel's blue.
    const QImage img = frmPR().grab();
    testsupport::savePng(frmPR(), "panels_wiperbox.png");
    EXPECT_TRUE(frmPR().picWiperBox.visible());
    EXPECT_EQ(windowPixel(img, 20, 5 + 4 * 25 + 2), 0xFFFFFFu) << "the box covers the panel";
    EXPECT_EQ(windowPixel(img, 8, 5 + 4 * 25 + 2), 0x0000FFu) << "blue panel beside it";
}

TEST_F(ScreensTest, CommentBoxAndPrintCellTableOverALessonScreen)
{
    Header("Mixture Problems");
    Locate(2, 1);
    ovPrint("How many liters of a 20% acid solution");
    ovPrint("must be added to 10 liters of a 50% acid");
    ovPrint("solution to make a 30% acid solution?");
    picPrintCellBoxPrepare1(7);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "50%", 0);
    picPrintCellPrint(2, "10", 0);
    picPrintCellPrint(3, ".50(10)", 0xFF0000);
    picPrintCellPrint(4, "20%", 0);
    picPrintCellPrint(5, "x", 0);
    picPrintCellPrint(6, ".20x", 0xFF0000);
    picCommentBoxPrepare2(1, 15, 4, 30, 3, 0xFFFFC0, 0, 12, 2);
    picCommentBoxWordWrap(1, "The amount of acid in the \\rfinal\\z solution is the sum "
                             "of the amounts in the two parts: 0.5" + platform::Chr(141) +
                             "10 + 0.2x = 0.3(10 + x)");
    picCommentBoxShow(1);
    lblNotesPrepare(1, 20, 28, " x liters added ", 0xFFFFFF, 0xFF0000, "Arial", -1, 0, 12);
    lblNotesShow(1);
    testsupport::savePng(frmPR(), "panels_comment_printcells.png");
    const QImage img = frmPR().grab();
    // Prepare1(7) puts the table's top at 5 + 5*25 and its left at 32, so x 33 is one pixel inside
    // its grey.
    EXPECT_EQ(windowPixel(img, 33, 5 + 5 * 25 + 2), 0xE0E0E0u) << "the table's grey";
    // RGB(192, 255, 255) stored with red in the low byte is 0xFFFFC0; on screen 0xC0FFFF.
    EXPECT_EQ(windowPixel(img, 16 * 4 + 1, 5 + 13 * 25 + 1), 0xC0FFFFu) << "the comment box";
}

TEST_F(ScreensTest, DistanceRateTimeChart)
{
    Header("Advanced Distance-Rate-Time Problems");
    picPrintCellBoxPrepare2(4);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "r", 0);
    picPrintCellPrint(2, "3", 0);
    picPrintCellPrint(3, "3r", 0xFF0000);
    picPrintCellPrint(4, "r + 10", 0);
    picPrintCellPrint(5, "2", 0);
    picPrintCellPrint(6, "2(r + 10)", 0xFF0000);
    testsupport::savePng(frmPR(), "panels_drt.png");
    // Only the sixth cell, the last one of this chart, is checked for showing.
    EXPECT_TRUE(testsupport::isShowing(frmPR().picPrintCell(6)));
}

} // namespace
