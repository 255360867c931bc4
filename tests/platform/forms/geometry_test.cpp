// Where forms and controls end up in pixels, on every platform plugin: twips on forms and in
// frames, scale units in picture boxes, the fixed frame metrics, and the screen metrics.

#include "tests/platform/forms/sample_forms.h"
#include "tests/support/ui.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using formstest::SampleForm;
using platform::DefaultInstance;

namespace {

class FormGeometry : public ::testing::Test {
protected:
    void TearDown() override { testsupport::closeAllForms(); }
};

struct PlainForm : platform::Form {
    PlainForm() : platform::Form("frmPlain") {}
};

struct MenuForm : platform::Form {
    MenuForm() : platform::Form("frmMenuOnly"), mnuFile(this, "mnuFile", "&File") {}
    platform::MenuItem mnuFile;
};

QRect pixelRect(const platform::Control &c)
{
    return c.widget()->geometry();
}

} // namespace

TEST_F(FormGeometry, ClientAreaIsOuterSizeLessFixedFrame)
{
    // 13380 x 10635 twips is 892 x 709 pixels outside.
    PlainForm plain;
    plain.move(0, 0, 13380, 10635);
    EXPECT_FALSE(plain.hasMenuBar());
    EXPECT_EQ(plain.clientWidthPixels(), 892 - 6);
    EXPECT_EQ(plain.clientHeightPixels(), 709 - 6 - 20);

    MenuForm menu;
    menu.move(0, 0, 13380, 10635);
    EXPECT_TRUE(menu.hasMenuBar());
    EXPECT_EQ(menu.clientHeightPixels(), 709 - 6 - 20 - 20);
    // Hiding the only menu gives its row back to the client area.
    menu.mnuFile.setVisible(false);
    EXPECT_EQ(menu.clientHeightPixels(), 709 - 6 - 20);

    // The window holds the menu bar and the client area, nothing else, on any plugin.
    menu.mnuFile.setVisible(true);
    menu.show();
    EXPECT_EQ(menu.widget()->size(), QSize(886, 20 + 663));
    EXPECT_EQ(menu.containerWidget()->geometry(), QRect(0, 20, 886, 663));
    EXPECT_EQ(menu.grab().size(), QSize(886, 663));
}

TEST_F(FormGeometry, WindowPositionCountsBorderAndCaption)
{
    PlainForm f;
    f.move(1500, 750, 4500, 3000);
    f.show();
    // Left 100 pixels plus the 3-pixel border; top 50 plus border and caption.
    EXPECT_EQ(f.widget()->geometry().topLeft(), QPoint(103, 73));
    EXPECT_DOUBLE_EQ(f.left(), 1500);
    EXPECT_DOUBLE_EQ(f.top(), 750);
}

TEST_F(FormGeometry, ControlsOnFormAndInFrameAreInTwips)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    // left 1500, top 60, width 3000, height 1500 twips.
    EXPECT_EQ(pixelRect(f.picBox), QRect(100, 4, 200, 100));
    EXPECT_DOUBLE_EQ(f.picBox.left(), 1500);
    EXPECT_DOUBLE_EQ(f.picBox.height(), 1500);
    // Inside the frame, from the frame's own corner: left 150, top 300 + 330.
    EXPECT_EQ(f.optSpeed(2).widget()->parentWidget(), f.fraSpeed.widget());
    EXPECT_EQ(pixelRect(f.optSpeed(2)), QRect(10, 42, 80, 18));
    // On a tab page, from the page's corner under the tabs.
    EXPECT_EQ(pixelRect(f.lblOnPage), QRect(20, 20, 100, 20));
    EXPECT_EQ(f.lblOnPage.widget()->parentWidget()->geometry().top(),
              platform::TabbedDialog::TabHeight);
}

TEST_F(FormGeometry, PictureBoxSurfaceShowsAtItsClientPosition)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.show();
    platform::Surface &s = f.picBox.surface();
    ASSERT_EQ(s.width(), 200);
    ASSERT_EQ(s.height(), 100);
    s.fillRect(110, 60, 114, 63, platform::colors::Red);
    const QImage shot = f.grab();
    // The picture box sits at (100, 4) of the client area.
    EXPECT_EQ(shot.pixel(100 + 110, 4 + 60), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(100 + 113, 4 + 62), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(100 + 114, 4 + 60), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(100 + 109, 4 + 60), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(100 + 110, 4 + 63), qRgb(0, 0, 255));
    // Its child label covers its own rectangle of the box.
    EXPECT_EQ(shot.pixel(100 + 10, 4 + 20), qRgb(255, 255, 0));
    // Outside the box: the form's back colour.
    EXPECT_EQ(shot.pixel(99, 4), qRgb(192, 192, 192));
}

TEST_F(FormGeometry, BorderedPictureBoxDrawsInsideTwoPixelEdge)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.picBox.setBorderStyle(1);
    EXPECT_EQ(f.picBox.borderStyle(), 1); // the property reads back as set, not as the edge width
    EXPECT_EQ(f.picBox.innerWidth(), 196);
    EXPECT_EQ(f.picBox.innerHeight(), 96);
    f.show();
    f.picBox.surface().setPixel(0, 0, platform::colors::Red);
    const QImage shot = f.grab();
    EXPECT_EQ(shot.pixel(102, 6), qRgb(255, 0, 0));
    // The edge: darker above, lighter below.
    EXPECT_NE(shot.pixel(100, 4), qRgb(0, 0, 255));
    EXPECT_NE(shot.pixel(101, 5), qRgb(0, 0, 255));
}

TEST_F(FormGeometry, AutoSizedPictureBoxTakesItsPicturesSize)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    QImage pic(95, 40, QImage::Format_RGB32);
    pic.fill(qRgb(0, 0, 128));
    f.picBox.setBorderStyle(1);
    f.picBox.setAutoSize(true);
    f.picBox.setPicture(pic);
    EXPECT_EQ(pixelRect(f.picBox).size(), QSize(99, 44));
    EXPECT_DOUBLE_EQ(f.picBox.width(), 99 * 15);
    EXPECT_EQ(f.picBox.surface().pixel(94, 39), platform::rgb(0, 0, 128));
}

TEST_F(FormGeometry, ChildrenOfPictureBoxAreInItsScaleUnits)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    // In pixels by default: left 10, top 20, 60 x 17.
    EXPECT_EQ(pixelRect(f.lblChild), QRect(10, 20, 60, 17));
    // A scale of 0..10 across and 0..5 down: one unit is 20 pixels.
    f.picBox.surface().setScale(0, 0, 10, 5);
    f.lblChild.move(1, 2, 3, 0.5);
    EXPECT_EQ(pixelRect(f.lblChild), QRect(20, 40, 60, 10));
    // y upward: the top edge of the control is at its Top.
    f.picBox.surface().setScale(0, 5, 10, 0);
    f.lblChild.move(1, 4, 3, 1);
    EXPECT_EQ(pixelRect(f.lblChild), QRect(20, 20, 60, 20));
}

TEST_F(FormGeometry, MouseEventsOfPictureBoxAreInItsScaleUnits)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.picBox.surface().setScale(0, 0, 10, 5);
    f.show();
    std::vector<std::pair<double, double>> downs;
    int clicks = 0;
    f.picBox.onMouseDown = [&](platform::MouseButton b, int, double x, double y) {
        EXPECT_EQ(b, platform::MouseButton::Left);
        downs.emplace_back(x, y);
    };
    f.picBox.onClick = [&] { ++clicks; };
    testsupport::click(f.picBox, 2.5, 1.0);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_DOUBLE_EQ(downs[0].first, 2.5);
    EXPECT_DOUBLE_EQ(downs[0].second, 1.0);
    EXPECT_EQ(clicks, 1);
    // A click on a label inside the box is the label's, not the box's.
    int labelClicks = 0;
    f.lblChild.onClick = [&] { ++labelClicks; };
    testsupport::click(f.lblChild);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormGeometry, NegativeSizeEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::setDialogs(std::make_unique<formstest::SilentDialogs>());
            SampleForm &f = DefaultInstance<SampleForm>::get();
            f.lblNote.setWidth(-15);
        },
        ::testing::ExitedWithCode(1), "lblNote.Width");
}

TEST(ScreenMetrics, ComeFromThePrimaryScreenUnlessReplaced)
{
    EXPECT_EQ(platform::screen::widthPixels(), 1280);
    EXPECT_EQ(platform::screen::heightPixels(), 1024);
    EXPECT_EQ(platform::screen::twipsPerPixelX(), 15);
    EXPECT_EQ(platform::screen::widthTwips(), 19200);

    struct Case {
        double dpi;
        int twips;
    };
    for (const Case c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{100, 14}}) {
        platform::screen::setOverride(platform::screen::Metrics{1024, 768, c.dpi});
        EXPECT_EQ(platform::screen::twipsPerPixelX(), c.twips) << c.dpi;
        EXPECT_EQ(platform::screen::twipsPerPixelY(), c.twips) << c.dpi;
        EXPECT_EQ(platform::screen::widthTwips(), 1024 * c.twips) << c.dpi;
    }
    platform::screen::setOverride(std::nullopt);
    EXPECT_EQ(platform::screen::widthPixels(), 1280);
}

TEST_F(FormGeometry, SnapshotOfSampleForm)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.lstNames.setSorted(true);
    for (const char *n : {"Walker", "Abbott", "Lopez"})
        f.lstNames.addItem(n);
    f.lstNames.setListIndex(1);
    f.txtName.setText("Maria");
    f.optSpeed(1).setValue(true);
    f.chkSound.setValue(1);
    f.picBox.surface().fillRect(20, 60, 180, 90, platform::colors::White);
    f.show();
    ASSERT_TRUE(testsupport::savePng(f, QStringLiteral("forms_sample.png")));
    QImage back(testsupport::picturePath(QStringLiteral("forms_sample.png")));
    EXPECT_EQ(back.size(), QSize(600 - 6, 500 - 6 - 20 - 20));
}
