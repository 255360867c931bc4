// Transparent images laid on the lesson panel and taken off again, and the grid position of
// a control over the panel.

#include "graphics_fixture.h"

#include "engine/text/textgrid.h"

using namespace graphicstest;

namespace {

// Each test starts with picture 2 held under "frmHoldPictures", a 20 x 10 image that the display
// calls fetch by number.
class TransparentTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // Stored picture 2: a red left half, a white right half with one almost-white pixel.
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        // This pixel differs from white by one in blue, which is enough for it to be drawn.
        picture.setPixel(15, 5, qRgb(255, 255, 254));
        platform::Surface &stored = platform::ImageStore::picture("frmHoldPictures", 2);
        stored.resize(20, 10);
        stored.setPicture(picture);
    }
};

TEST_F(TransparentTest, WhitePixelsLetThePanelShowThrough)
{
    panel().fillRect(205, 130, 213, 140, Yellow); // under part of the white half and beyond
    // Row 7, column 12 gives the corner: x = 16 * 12 = 192 and y = 5 + 25 * (7 - 2) = 130; the
    // remembered rectangle holds that corner and the 20 x 10 size.
    DisplayTransparentImage(2, 7, 12);
    EXPECT_EQ(gTransparentRect(0), 192);
    EXPECT_EQ(gTransparentRect(1), 130);
    EXPECT_EQ(gTransparentRect(2), 20);
    EXPECT_EQ(gTransparentRect(3), 10);
    EXPECT_EQ(px(192, 130), Red) << "the image's upper-left pixel";
    EXPECT_EQ(px(201, 139), Red);
    // x 203 is in the white half, which runs from 202 to 211, but left of the yellow fill, so the
    // blue panel shows.
    EXPECT_EQ(px(203, 135), Blue) << "white leaves the panel's pixel";
    EXPECT_EQ(px(206, 135), Yellow);
    EXPECT_EQ(px(211, 130), Yellow);
    EXPECT_EQ(px(207, 135), platform::rgb(255, 255, 254)) << "almost white is not transparent";
    EXPECT_EQ(px(212, 131), Yellow) << "beyond the image nothing changes";
}

TEST_F(TransparentTest, RestoreRemovesTheImageAndWhatWasDrawnInsideIt)
{
    Locate(2, 1);
    ovPrint("stays");
    DisplayTransparentImage(2, 7, 12);
    panel().fillRect(195, 132, 200, 137, Yellow); // drawn over the image
    Locate(12, 1);
    ovPrint("also stays");
    // Only the remembered rectangle is repainted in blue; the text at row 2 (y 5) and row 12 (y
    // 255) lies outside it.
    RestorepnlLesson();
    EXPECT_TRUE(allOf(192, 130, 20, 10, Blue));
    EXPECT_GT(countOf(16, 5, 80, 25, White), 0);
    EXPECT_GT(countOf(16, 255, 160, 25, White), 0);
}

TEST_F(TransparentTest, OnlyTheLastImageIsRemoved)
{
    DisplayTransparentImage(2, 7, 12);
    // The second image sits at x = 16 * 20 = 320, y = 5 + 25 * 8 = 205, and its rectangle replaces
    // the first one's.
    DisplayTransparentImage(2, 10, 20);
    RestorepnlLesson();
    EXPECT_EQ(px(192, 130), Red) << "the first image stays";
    EXPECT_EQ(px(320, 205), Blue) << "the second is gone";
}

TEST_F(TransparentTest, ImageOntoAnotherBox)
{
    platform::PictureBox &source = frmPR().picGalleryImage(4);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(3, 4, qRgb(0, 0, 0));
    source.setPicture(picture);
    platform::PictureBox &target = frmPR().picGalleryImage(5);
    QImage green(300, 200, QImage::Format_RGB32);
    green.fill(QColor(0, 128, 0));
    target.setPicture(green);
    // Source pixel (3, 4) lands at (32 + 3, 30 + 4) = (35, 34); the green pixel beside it shows
    // that white was skipped.
    DisplayTransparentImageOnCtrl(source, target, 0, 3, 2);
    // At the lesson-panel pixel of cell (3, 2): x 32, y 30.
    EXPECT_EQ(target.surface().pixel(35, 34), Black);
    EXPECT_EQ(target.surface().pixel(36, 34), platform::rgb(0, 128, 0));
    EXPECT_EQ(gTransparentRect(0), 32);
    // Slot 2 holds the source's width of 30.
    EXPECT_EQ(gTransparentRect(2), 30);
}

TEST_F(TransparentTest, MaskedCopyWithAnyTransparentColour)
{
    platform::Surface src(4, 1, Red);
    src.setPixel(1, 0, Yellow);
    platform::Surface dst(6, 2, Blue);
    // Red is transparent here: source pixels 0 and 2 leave the blue target as it was, pixel 1
    // copies yellow to (2, 1), and target row 0 is untouched.
    BitBltTransparent(dst, src, TransparentRect{0, 0, 3, 0}, 1, 1, Red);
    EXPECT_EQ(dst.pixel(1, 1), Blue);
    EXPECT_EQ(dst.pixel(2, 1), Yellow);
    EXPECT_EQ(dst.pixel(3, 1), Blue);
    EXPECT_EQ(dst.pixel(2, 0), Blue);
}

TEST_F(TransparentTest, ControlCentresInGridUnits)
{
    FrmPR &f = frmPR();
    platform::Control &notes = f.picNotes(1);
    // A 32 x 25 pixel control centred on the centre of cell (6, 10): pixel (168, 117.5) of the
    // panel.
    notes.move(f.pnlLesson.left() + (168 - 16) * 15, f.pnlLesson.top() + 105 * 15, 32 * 15, 25 * 15);
    GetCtrlRowCol(notes);
    // Column 10 spans x 160 to 176 and row 6 spans y 105 to 130, so centres in their middles give
    // 10.5 and 6.5, row first.
    EXPECT_DOUBLE_EQ(gCtrlRowCol(0), 6.5);
    EXPECT_DOUBLE_EQ(gCtrlRowCol(1), 10.5);
}

} // namespace
