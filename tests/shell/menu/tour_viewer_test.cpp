// The program tour (its steps, navigation box and arrow) and the authors' image viewer.

#include "menu_fixture.h"

#include "engine/panels/panels.h"
#include "engine/flow/course_info.h"
#include "shell/gallery_viewer.h"
#include "shell/tour.h"

namespace {

using menutest::MenuTest;

// Whether the top-left corner of `shown` holds `picture`, pixel for pixel (as far as `shown` goes).
bool shows(const QImage &shown, const QImage &picture)
{
    // Only the top-left overlap is compared. An empty overlap returns false, so a zero-sized image
    // never counts as shown.
    const int w = std::min(shown.width(), picture.width());
    const int h = std::min(shown.height(), picture.height());
    if (w < 1 || h < 1)
        return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shown.pixel(x, y) != picture.pixel(x, y))
                return false;
    return true;
}

// Box groups a control's position and size; the defaulted == lets one EXPECT_EQ compare all four
// values.
class TourTest : public MenuTest {
protected:
    struct Box {
        double left, top, width, height;
        bool operator==(const Box &) const = default;
    };
    static Box box(const platform::Control &c) { return {c.left(), c.top(), c.width(), c.height()}; }
};

// Opens the tour through the click handler and checks layout and pictures for steps 1 to 3, then
// Restart and End Tour. The grid globals are set to other values first, so the vector check proves
// the tour sets them.
TEST_F(TourTest, WalksThroughThreeStepsAndGivesTheMenuBack)
{
    FrmMenu &m = startSingleUser();
    gRowHeight = 30;
    gColWidth = 10;
    gOriginX = 0;
    gwbOriginY = 0;
    m.mnuHelpProgramTour_Click(); // the item itself is hidden
    FrmTour &t = frmTour();
    EXPECT_TRUE(t.visible());
    EXPECT_FALSE(m.visible());
    EXPECT_EQ(t.caption(), "Program Tour - " + CourseTitle());
    EXPECT_EQ(t.width(), 13005);
    EXPECT_EQ(t.height(), 10395);
    EXPECT_EQ(std::vector<int>({gRowHeight, gColWidth, gOriginX, gOriginY, gwbOriginX, gwbOriginY}),
              std::vector<int>({25, 16, 16, 5, 16, 5}));

    // Step 1: the menu picture, the box at 230, 125 with the explanation, Restart disabled.
    const platform::Color outer = platform::rgb(49, 173, 206);
    const platform::Color inner = platform::rgb(192, 255, 255);
    EXPECT_EQ(t.step(), 1);
    EXPECT_EQ(box(t.picTourNavBoxOuter), (Box{230, 125, 400, 450}));
    EXPECT_EQ(box(t.picTourNavBoxInner), (Box{16, 16, 365, 415}));
    EXPECT_EQ(t.picTourNavBoxOuter.surface().backColor(), outer);
    EXPECT_EQ(t.picTourNavBoxInner.surface().backColor(), inner);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(t.cmdNav(i).top(), 367) << i;
    EXPECT_EQ(t.cmdNav(1).left(), 8);
    // The gap spreads three buttons across the inner box. With button width w it is (349 - 3w) /
    // 2, so the third button ends at 8 + 3w + 2 gaps = 357, leaving 8 on the right to match the 8
    // on the left.
    const double gap = (365 - 16 - 3 * t.cmdNav(1).width()) / 2;
    EXPECT_DOUBLE_EQ(t.cmdNav(2).left(), 8 + t.cmdNav(1).width() + gap);
    EXPECT_DOUBLE_EQ(t.cmdNav(3).left(), t.cmdNav(2).left() + t.cmdNav(2).width() + gap);
    EXPECT_TRUE(shows(t.picTourBkgd.surface().image(), tourScreenPicture(1).image()));
    const QImage text = tourTextPicture(1).image();
    EXPECT_TRUE(shows(t.picTourNavBoxInner.surface().image(), text));
    EXPECT_FALSE(t.cmdNav(1).enabled());
    EXPECT_EQ(t.cmdNav(1).caption(), "Restart Tour");
    EXPECT_EQ(t.cmdNav(2).caption(), "Next");
    EXPECT_EQ(t.cmdNav(3).caption(), "End Tour");
    testsupport::savePng(t, "shell_tour_step1.png");

    // Step 2: the lesson picture with the arrow at cell (18, 20), the smaller box keeps its text.
    testsupport::click(t.cmdNav(2));
    EXPECT_EQ(t.step(), 2);
    EXPECT_EQ(box(t.picTourNavBoxOuter), (Box{10, 200, 330, 385}));
    EXPECT_EQ(box(t.picTourNavBoxInner), (Box{16, 16, 295, 350}));
    // The buttons move up by 65, from 367 to 302, the same amount the inner box lost in height:
    // 415 - 350.
    EXPECT_EQ(t.cmdNav(2).top(), 302);
    EXPECT_TRUE(shows(t.picTourNavBoxInner.surface().image(), text));
    EXPECT_TRUE(t.cmdNav(1).enabled());
    const platform::Surface &bk = t.picTourBkgd.surface();
    const platform::Surface &arrow = tourArrowPicture(2);
    const platform::Surface &screen2 = tourScreenPicture(2);
    // The arrow is laid over the background at pixel offset (320, 405) and every pixel is checked.
    // Requiring more than 500 inked pixels keeps a blank arrow from passing.
    int inked = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) {
            const platform::Color a = arrow.pixel(x, y);
            // The arrow's white pixels let the screen picture show; its ink covers it.
            const platform::Color want = a == platform::colors::White ? screen2.pixel(320 + x, 405 + y) : a;
            ASSERT_EQ(bk.pixel(320 + x, 405 + y), want) << x << "," << y;
            inked += a != platform::colors::White;
        }
    EXPECT_GT(inked, 500);
    testsupport::savePng(t, "shell_tour_step2.png");

    // Step 3, then Next changes nothing; Restart goes back to step 1.
    testsupport::click(t.cmdNav(2));
    EXPECT_TRUE(shows(t.picTourBkgd.surface().image(), tourScreenPicture(5).image()));
    // Step 3's grab is kept so the next Next can be shown to change nothing on screen, even though
    // step() moves on to 4.
    const QImage step3 = t.grab();
    testsupport::click(t.cmdNav(2));
    EXPECT_EQ(t.step(), 4);
    EXPECT_TRUE(shows(t.grab(), step3));
    testsupport::click(t.cmdNav(1));
    EXPECT_EQ(t.step(), 1);
    EXPECT_FALSE(t.cmdNav(1).enabled());
    EXPECT_EQ(box(t.picTourNavBoxOuter), (Box{230, 125, 400, 450}));

    // End Tour: the menu again, and the next tour starts at step 1.
    testsupport::click(t.cmdNav(2));
    testsupport::click(t.cmdNav(3));
    platform::doEvents();
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmTourLoaded());
    m.mnuHelpProgramTour_Click();
    EXPECT_EQ(frmTour().step(), 1);
}

TEST_F(TourTest, StoredTourPicturesHaveTheirSizes)
{
    // Each case names a picture store through a function pointer, gives an index into it and the
    // expected pixel size.
    struct Case {
        platform::Surface &(*store)(int);
        int index, width, height;
    };
    const Case cases[] = {{tourScreenPicture, 1, 863, 669}, {tourScreenPicture, 2, 865, 671},
                          {tourScreenPicture, 5, 867, 672}, {tourTextPicture, 1, 300, 200},
                          {tourArrowPicture, 1, 116, 38},   {tourArrowPicture, 2, 106, 38},
                          {tourArrowPicture, 3, 94, 59}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.store(c.index).width(), c.width) << c.index;
        EXPECT_EQ(c.store(c.index).height(), c.height) << c.index;
    }
}

class ViewerTest : public MenuTest {};

TEST_F(ViewerTest, ShowsTheChosenElementWithItsApproximateSize)
{
    FrmViewpicGalleryImages &v = frmViewpicGalleryImages();
    // Before the viewer is shown, the test checks its caption, its client area and that source 1
    // is chosen. The area is 937 by 639 pixels, which at 15 per pixel gives 14055 by 9585.
    EXPECT_EQ(v.caption(), "Form1");
    EXPECT_EQ(v.clientWidthPixels() * 15, 14055);
    EXPECT_EQ(v.clientHeightPixels() * 15, 9585);
    EXPECT_TRUE(v.optSource(1).value());
    v.show();

    struct Case {
        int source;
        const char *text;
        std::function<const platform::Surface &()> element;
    };
    // Cases cover empty text as element 0, 3.7 rounding up to 4, reading the leading number of '12
    // apples', and one element from each of sources 2 to 4.
    const Case cases[] = {
        {1, "", [] { return std::cref(galleryPicture(0)); }},
        {1, "2.5", [] { return std::cref(galleryPicture(2)); }},  // a half goes to the even number
        {1, "3.7", [] { return std::cref(galleryPicture(4)); }},
        {1, "12 apples", [] { return std::cref(galleryPicture(12)); }},
        {1, "35", [] { return std::cref(galleryPicture(35)); }}, // an element without a picture
        {2, "1", [] { return std::cref(tourScreenPicture(1)); }},
        {3, "3", [] { return std::cref(tourArrowPicture(3)); }},
        {4, "1", [] { return std::cref(tourTextPicture(1)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("source ") + std::to_string(c.source) + ", \"" + c.text + "\"");
        // An option is clicked only when it is not already chosen, at 120, 120 inside it; the
        // assert stops the case if the click did not take.
        if (!v.optSource(c.source).value())
            testsupport::click(v.optSource(c.source), 120, 120);
        ASSERT_TRUE(v.optSource(c.source).value());
        v.txtImageNumber.setText(c.text);
        testsupport::click(v.cmdDisplay);
        const QImage want = c.element().image();
        EXPECT_TRUE(shows(v.pic1.surface().image(), want));
        // The info label reads 'width, height'. Each number may equal the picture's size or be one
        // less, since the shown size is approximate.
        const std::string info = v.lblImageInfo.caption();
        const auto comma = info.find(", ");
        ASSERT_NE(comma, std::string::npos) << info;
        const int w = std::stoi(info.substr(0, comma));
        const int h = std::stoi(info.substr(comma + 2));
        EXPECT_TRUE(w == want.width() || w == want.width() - 1) << info;
        EXPECT_TRUE(h == want.height() || h == want.height() - 1) << info;
    }
    // ApproximatePixels gives 300 back unchanged.
    EXPECT_EQ(ApproximatePixels(300), 300);
}

TEST_F(ViewerTest, AsksForASourceAndRefusesANumberItsStoreDoesNotHave)
{
    // Number 40 is outside source 1's store, so its message is answered and the info label stays
    // empty. With no source chosen the viewer asks for one and shows nothing, and Exit unloads the
    // form.
    FrmViewpicGalleryImages &v = frmViewpicGalleryImages();
    v.show();
    v.txtImageNumber.setText("40");
    dialogs.answerMessage(platform::MsgResult::Ok, "no image 40");
    testsupport::click(v.cmdDisplay);
    EXPECT_EQ(v.lblImageInfo.caption(), "");

    v.optSource(1).setValue(false);
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, "Select a source");
        EXPECT_EQ(r.buttons, platform::MsgButtons::Ok);
        return platform::MsgResult::Ok;
    });
    v.txtImageNumber.setText("1");
    testsupport::click(v.cmdDisplay);
    EXPECT_EQ(v.lblImageInfo.caption(), "");

    testsupport::click(v.cmdExit);
    platform::doEvents();
    EXPECT_FALSE(frmViewpicGalleryImagesLoaded());
}

} // namespace
