// Notes labels, gallery images, the drawing-routines list and the hints picture.

#include "panels_fixture.h"

#include "engine/flow/screen.h"
#include "engine/text/frmrulesandhints.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace panelstest;

namespace {

// Checks the note labels, the gallery pictures, the drawing-routines list and the hints picture on
// the lesson window. NotesTest and GalleryTest reach each control by index through frmPR(), call a
// Prepare routine, then read positions back in pixels with the PanelsTest helpers or grab the
// widget to look at its ink. Prepare places and fills a control, while Show and Hide change
// whether it is visible. After Header starts a screen, gallery images 1 to 5 and the drawing list
// are hidden. Tests that expect the program to end run EXPECT_EXIT in a threadsafe child and look
// for exit code 1.
class NotesTest : public PanelsTest {
protected:
    // Frame and label size in pixels (the label is measured in its frame's units).
    double labelWidth(int i) { return frame(i).unitsToPixelsX(label(i).width()); }
    double labelHeight(int i) { return frame(i).unitsToPixelsY(label(i).height()); }
    platform::PictureBox &frame(int i) { return frmPR().picNotes(i); }
    platform::Label &label(int i) { return frmPR().lblNotes(i); }
};

TEST_F(NotesTest, FontNamesAreTrimmedAndHandedBack)
{
    struct Case {
        std::string given;
        std::string handedBack;
        std::string shown;
    };
    // Each case passes a padded or empty name. The name is passed by reference and comes back
    // trimmed, with "tnr" expanded. An empty name stays empty, but the label falls back to MS Sans
    // Serif.
    const Case cases[] = {{"  tnr ", "Times New Roman", "Times New Roman"},
                          {"", "", "MS Sans Serif"},
                          {" Arial ", "Arial", "Arial"}};
    for (const Case &c : cases) {
        std::string font = c.given;
        // The -1 in the eighth argument is what the bold check below expects, and the size
        // argument 12 comes through unchanged.
        lblNotesPrepare(1, 5, 3, " BASE ", 0xFFFFFF, 0, font, -1, 0, 12);
        EXPECT_EQ(font, c.handedBack);
        EXPECT_EQ(label(1).font().name, c.shown);
        EXPECT_TRUE(label(1).font().bold);
        EXPECT_EQ(label(1).font().size, 12);
    }
}

TEST_F(NotesTest, NoteSitsAtTheTopLeftOfTheNextLessonColumn)
{
    // The expected pixels put column c+1's left at 16*(c+1), so column 1 gives 32 and column 19
    // gives 320. Row 2's top lies 5 px below the panel and each row adds 25, so row 10.5 lands at
    // 5 + 8.5*25 = 217.5.
    lblNotesPrepare(1, 2, 1, "note", 0xFFFFFF, 0, "Arial", 0, 0, 10);
    EXPECT_DOUBLE_EQ(fromPanelLeft(frame(1)), 32);
    EXPECT_DOUBLE_EQ(fromPanelTop(frame(1)), 5);
    lblNotesPrepare(2, 10.5f, 19, "note", 0xFFFFFF, 0, "Arial", 0, 0, 10);
    EXPECT_DOUBLE_EQ(fromPanelLeft(frame(2)), 320);
    EXPECT_DOUBLE_EQ(fromPanelTop(frame(2)), 5 + 8.5 * 25);
}

TEST_F(NotesTest, FrameTakesTheLabelsSizeEveryTime)
{
    // The same note is prepared three times with different captions, to show that the frame is
    // resized on each call and not only on the first.
    lblNotesPrepare(3, 4, 2, "EXPONENT and more", 0xFFFFFF, 0, "Arial", -1, 0, 14);
    EXPECT_DOUBLE_EQ(pxWidth(frame(3)), labelWidth(3));
    EXPECT_DOUBLE_EQ(pxHeight(frame(3)), labelHeight(3));
    EXPECT_EQ(frame(3).widget()->size(), label(3).widget()->size());
    const double longWidth = labelWidth(3);
    lblNotesPrepare(3, 4, 2, "x", 0xFFFFFF, 0, "Arial", -1, 0, 14);
    EXPECT_LT(labelWidth(3), longWidth);
    EXPECT_DOUBLE_EQ(pxWidth(frame(3)), labelWidth(3));
    // A \r starts a new line, so three lines must come out taller than two plain text heights.
    lblNotesPrepare(3, 4, 2, "a\rlonger line\rb", 0xFFFFFF, 0, "Arial", -1, 0, 14);
    EXPECT_DOUBLE_EQ(pxHeight(frame(3)), labelHeight(3));
    EXPECT_GT(labelHeight(3), 2 * platform::fonts::textHeight(label(3).font()));
    EXPECT_EQ(frame(3).widget()->size(), label(3).widget()->size());
}

// The first dark pixel's x in the band of a note's third line.
int thirdLineInkStart(platform::Label &l)
{
    // Only the lower third of the grabbed image is scanned, column by column from the left, and
    // the last three rows are skipped. Columns 0 to 2 never count, so a returned x is at least 3.
    // The result is -1 when no pixel darker than grey 100 is found.
    const QImage img = l.widget()->grab().toImage();
    const int top = img.height() * 2 / 3;
    for (int x = 0; x < img.width(); ++x)
        for (int y = top; y < img.height() - 3; ++y)
            if (qGray(img.pixel(x, y)) < 100 && x > 2)
                return x;
    return -1;
}

TEST_F(NotesTest, AlignmentLetterAlignsEveryLine)
{
    lblNotesShow(4);
    // The long middle line makes the label much wider than the single "I" on line three, so that
    // line's first ink moves clearly with the alignment. The letters "c" and "R" differ in case,
    // and both take effect.
    lblNotesPrepare(4, 4, 2, "A\rWWWWWWWWWW\rI", 0xFFFFFF, 0, "Arial", -1, 0, 14, "c");
    const int centred = thirdLineInkStart(label(4));
    // With no alignment letter the lines are left-aligned.
    lblNotesPrepare(4, 4, 2, "A\rWWWWWWWWWW\rI", 0xFFFFFF, 0, "Arial", -1, 0, 14);
    const int left = thirdLineInkStart(label(4));
    lblNotesPrepare(4, 4, 2, "A\rWWWWWWWWWW\rI", 0xFFFFFF, 0, "Arial", -1, 0, 14, "R");
    const int right = thirdLineInkStart(label(4));
    ASSERT_GT(left, 0);
    EXPECT_LT(left, centred);
    EXPECT_LT(centred, right);
    // A centred "I" starts within 8 px of the label's middle.
    EXPECT_NEAR(centred, label(4).widget()->width() / 2, 8);
}

TEST_F(NotesTest, PrepareAloneShowsNothingAfterAScreenStart)
{
    // Header starts a screen, and a note prepared after it stays hidden until lblNotesShow is
    // called.
    Header("Notes");
    lblNotesPrepare(5, 4, 2, " BASE ", 0xFFFFFF, 0, "Arial", -1, 0, 14);
    EXPECT_FALSE(frame(5).visible());
    lblNotesShow(5);
    EXPECT_TRUE(frame(5).visible());
    EXPECT_TRUE(testsupport::isShowing(label(5)));
    // Hiding keeps the caption, and a later Show brings the label back without preparing it again.
    lblNotesHide(5);
    EXPECT_FALSE(frame(5).visible());
    EXPECT_EQ(label(5).caption(), " BASE ");
    lblNotesShow(5);
    EXPECT_TRUE(testsupport::isShowing(label(5)));
}

// ---- gallery images -------------------------------------------------------------------------

class GalleryTest : public PanelsTest {
protected:
    platform::PictureBox &image(int i) { return frmPR().picGalleryImage(i); }
};

// Painter registered for gallery picture 5 below. It fills the whole surface with rgb(0, 160, 0),
// which reads back as 0x00A000.
void paintGreen(platform::Surface &s)
{
    s.fillRect(0, 0, s.width(), s.height(), platform::rgb(0, 160, 0));
}

TEST_F(GalleryTest, StoredPicturesHaveTheirSizes)
{
    struct Case {
        int j, w, h;
    };
    // Each entry gives a picture index with its width and height, and a failure message names the
    // index.
    const Case cases[] = {{0, 134, 49}, {9, 330, 320}, {19, 921, 455}, {24, 21, 24}, {33, 240, 180}};
    for (const Case &c : cases) {
        EXPECT_EQ(galleryPicture(c.j).width(), c.w) << c.j;
        EXPECT_EQ(galleryPicture(c.j).height(), c.h) << c.j;
    }
    EXPECT_EQ(rulesGalleryPicture(1).width(), 120);
    EXPECT_EQ(rulesGalleryPicture(1).height(), 60);
}

TEST_F(GalleryTest, PrepareCopiesAStoredPictureToALessonCell)
{
    // SHOWBORDER adds a 2-pixel frame on each side, so picture 9's 330 px width becomes 334 px
    // outside while the inner size stays 330 by 320. Cell (10.5, 19) lies 320 px across and 5 +
    // 8.5*25 down.
    picGalleryImagePrepare(1, 9, 10.5f, 19, SHOWBORDER);
    EXPECT_FALSE(image(1).visible());
    picGalleryImageShow(1);
    EXPECT_TRUE(image(1).visible());
    EXPECT_NE(image(1).borderStyle(), 0);
    EXPECT_EQ(galleryBorderStyle(9), 1);
    EXPECT_DOUBLE_EQ(pxWidth(image(1)), 334) << "the picture and its 2-pixel frame";
    EXPECT_DOUBLE_EQ(fromPanelLeft(image(1)), 320); // the left of column 20
    EXPECT_DOUBLE_EQ(fromPanelTop(image(1)), 5 + 8.5 * 25);
    EXPECT_EQ(image(1).innerWidth(), 330);
    EXPECT_EQ(image(1).innerHeight(), 320);
    const double framed = pxWidth(image(1));

    // Preparing the same image again with NOBORDER drops the outer width back to the bare 330.
    picGalleryImagePrepare(1, 9, 10.5f, 19, NOBORDER);
    EXPECT_EQ(image(1).borderStyle(), 0);
    EXPECT_LT(pxWidth(image(1)), framed);
    EXPECT_DOUBLE_EQ(pxWidth(image(1)), 330);
    picGalleryImageHide(1);
    EXPECT_FALSE(image(1).visible());
}

TEST_F(GalleryTest, PercentCoversTheLowerPartOfTheImage)
{
    registerGalleryPainter(5, &paintGreen);
    // With percent 50 and cover colour 0, rows down to 61 keep the green. Rows from 63 take the
    // cover colour, and so does the bottom-right pixel at (124, 124).
    picGalleryImagePrepare(2, 5, 4, 2, NOBORDER, 50, 0);
    const platform::Surface &s = image(2).surface();
    EXPECT_EQ(s.image().pixel(60, 20) & 0xFFFFFF, 0x00A000u);
    EXPECT_EQ(s.image().pixel(60, 61) & 0xFFFFFF, 0x00A000u);
    EXPECT_EQ(s.image().pixel(60, 63) & 0xFFFFFF, 0u);
    EXPECT_EQ(s.image().pixel(124, 124) & 0xFFFFFF, 0u);

    // The surface reference s taken before this prepare still shows the image's new contents.
    picGalleryImagePrepare(2, 5, 4, 2, NOBORDER, 0, platform::rgb(255, 0, 0));
    EXPECT_EQ(s.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "pct 0 covers the whole image";
    EXPECT_EQ(s.image().pixel(124, 124) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GalleryTest, BorderOtherThanZeroOrOneEndsTheProgram)
{
    // The threadsafe style runs each EXPECT_EXIT in a fresh child, and each call below must end
    // that child with exit code 1.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Border 2 is neither NOBORDER nor SHOWBORDER.
    EXPECT_EXIT(picGalleryImagePrepare(1, 2, 4, 2, 2), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(ShowRulesAndHintsPicture(1, -1), testing::ExitedWithCode(1), "");
}

TEST_F(GalleryTest, ScreenStartHidesImagesOneToFiveButNotZero)
{
    // Images 0 to 5 and the drawing list are all shown before Header, so the test can tell which
    // of them the screen start hides.
    for (int i = 0; i <= 5; ++i) {
        picGalleryImagePrepare(i, 2, 4, 2, NOBORDER);
        picGalleryImageShow(i);
    }
    lstDrawingSubsShow();
    Header("Gallery");
    EXPECT_TRUE(image(0).visible());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(image(i).visible()) << i;
    EXPECT_FALSE(frmPR().lstDrawingSubs.visible());
}

TEST_F(GalleryTest, DrawingListIsPlacedInFixedTwips)
{
    // The expected twip values are compared with a tolerance of one twip, and preparing leaves the
    // list hidden.
    lstDrawingSubsPrepare(5, 0.5f, 19.5f, 9);
    const platform::ListBox &l = frmPR().lstDrawingSubs;
    EXPECT_NEAR(l.left(), 1055.75, 1);
    EXPECT_NEAR(l.top(), 907.32, 1);
    EXPECT_NEAR(l.width(), 3539.06, 1);
    EXPECT_NEAR(l.height(), 2451.97, 1);
    EXPECT_FALSE(l.visible());
    lstDrawingSubsShow();
    EXPECT_TRUE(l.visible());
    lstDrawingSubsHide();
    EXPECT_FALSE(l.visible());
}

TEST_F(GalleryTest, HintsPictureGoesUnframedToTheHintsWindowsCorner)
{
    // Picture 1 of the rules gallery is 120 by 60. With border 0 it sits at the window's corner
    // with an inner size equal to the picture, and the pixel sampled at (60, 58) matches the
    // stored picture.
    ShowRulesAndHintsPicture(1, 0);
    platform::PictureBox &p = frmRulesAndHints().picRulesAndHints;
    EXPECT_EQ(p.borderStyle(), 0);
    EXPECT_EQ(p.left(), 0);
    EXPECT_EQ(p.top(), 0);
    EXPECT_EQ(p.innerWidth(), 120);
    EXPECT_EQ(p.innerHeight(), 60);
    EXPECT_EQ(rulesGalleryBorderStyle(1), 0);
    EXPECT_EQ(p.surface().image().pixel(60, 58) & 0xFFFFFF,
              rulesGalleryPicture(1).image().pixel(60, 58) & 0xFFFFFF);
}

} // namespace
