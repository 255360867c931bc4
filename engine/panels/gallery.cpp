// Gallery images, the drawing-routines list and the rules-and-hints picture, and the two
// picture stores they copy from.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/artwork.h"
#include "engine/text/frmpr.h"
#include "engine/text/frmrulesandhints.h"
#include "engine/text/state.h"
#include "platform/runtime.h"

#include <array>

namespace {

// Names of the two image stores in platform::ImageStore.
const char *const kGalleryStore = "frmHoldPictures";
const char *const kRulesStore = "frmHoldRulesAndHintsPics";

// Pixel sizes of the stored gallery pictures, elements 0 to 35. The two empty elements keep
// the size of an empty picture box.
constexpr std::array<std::array<int, 2>, 36> kGallerySizes = {{
    {134, 49}, {134, 49}, {150, 150}, {140, 65}, {221, 88}, {125, 125}, {119, 59},
    {340, 80}, {330, 320}, {330, 320}, {310, 132}, {550, 137}, {458, 77}, {494, 101},
    {470, 97}, {491, 189}, {229, 117}, {387, 117}, {145, 60}, {921, 455}, {266, 146},
    {642, 301}, {514, 241}, {286, 114}, {21, 24}, {21, 24}, {434, 293}, {378, 131},
    {378, 131}, {264, 116}, {264, 164}, {240, 180}, {180, 180}, {240, 180}, {32, 32},
    {32, 32},
}};

// Per gallery element: its painter, whether it has been painted and sized since its last change,
// and the border last used. rulesBorder is indexed 1 to 3, so element 0 is unused.
struct StoreState {
    std::array<GalleryPainter, 36> painters{};
    std::array<bool, 36> painted{};
    std::array<bool, 36> sized{};
    std::array<int, 36> border{};
    std::array<int, 4> rulesBorder{};
};

StoreState &store()
{
    static StoreState s;
    return s;
}

// Valid gallery indexes are 0 to 35; other values raise platform::controlIndexError.
void checkGalleryIndex(int j)
{
    if (j < 0 || j > 35)
        platform::controlIndexError("picGallery", j);
}

// The lesson hints picture: a small card that reminds the student how to work a problem.
void drawHintsPicture(platform::Surface &s)
{
    // A 120 by 60 card with a doubled blue frame.
    s.resize(120, 60);
    s.setPixelScale();
    s.setBackColor(platform::colors::White);
    const platform::Color blue = platform::rgb(0, 0, 160);
    s.line(0, 0, 119, 59, blue, platform::LineBox::Box);
    s.line(1, 1, 118, 58, blue, platform::LineBox::Box);
    s.textOut(8, 5, "Hints", platform::makeFont("Arial", 10, true), blue);
    const platform::Font body = platform::makeFont("Arial", 8, false);
    s.textOut(8, 23, "Work one step", body, platform::colors::Black);
    s.textOut(8, 37, "at a time.", body, platform::colors::Black);
}

// Anything but SHOWBORDER or NOBORDER ends the program.
void checkBorder(int border)
{
    if (border != SHOWBORDER && border != NOBORDER)
        platform::endProgram();
}

} // namespace

// ---- picture stores ------------------------------------------------------------------------

int galleryPictureWidth(int j)
{
    checkGalleryIndex(j);
    return kGallerySizes[std::size_t(j)][0];
}

int galleryPictureHeight(int j)
{
    checkGalleryIndex(j);
    return kGallerySizes[std::size_t(j)][1];
}

// Clearing painted makes the next galleryPicture call draw with the new painter.
void registerGalleryPainter(int j, GalleryPainter painter)
{
    checkGalleryIndex(j);
    store().painters[std::size_t(j)] = painter;
    store().painted[std::size_t(j)] = false;
}

platform::Surface &galleryPicture(int j)
{
    checkGalleryIndex(j);
    if (j == 19)
        return glyphSheet(); // the special characters' glyph sheet, drawn by the text engine
    platform::Surface &s = platform::ImageStore::picture(kGalleryStore, j);
    StoreState &st = store();
    // The store may have been touched directly before; the picture gets its size here once.
    if (!st.sized[std::size_t(j)] || s.width() != galleryPictureWidth(j) ||
        s.height() != galleryPictureHeight(j)) {
        // Resizing clears painted, so a painter runs again on the new surface.
        s.resize(galleryPictureWidth(j), galleryPictureHeight(j));
        s.setPixelScale();
        s.setBackColor(platform::colors::White);
        st.sized[std::size_t(j)] = true;
        st.painted[std::size_t(j)] = false;
    }
    // Without a painter the picture stays blank white.
    if (!st.painted[std::size_t(j)] && st.painters[std::size_t(j)]) {
        s.cls();
        st.painters[std::size_t(j)](s);
        st.painted[std::size_t(j)] = true;
    }
    return s;
}

platform::Surface &rulesGalleryPicture(int i)
{
    if (i < 1 || i > 3)
        platform::controlIndexError("picRulesGallery", i);
    const bool fresh = !platform::ImageStore::has(kRulesStore, i);
    platform::Surface &s = platform::ImageStore::picture(kRulesStore, i);
    // Drawn only when the store had no element i. Element 1 gets the hints card, and 2 and 3 get a
    // blank 32 by 32 picture.
    if (fresh) {
        if (i == 1) {
            drawHintsPicture(s);
        } else {
            s.resize(32, 32); // an empty picture box
            s.setBackColor(platform::colors::White);
        }
    }
    return s;
}

int galleryBorderStyle(int j)
{
    checkGalleryIndex(j);
    return store().border[std::size_t(j)];
}

int rulesGalleryBorderStyle(int i)
{
    if (i < 1 || i > 3)
        platform::controlIndexError("picRulesGallery", i);
    return store().rulesBorder[std::size_t(i)];
}

// ---- gallery images ------------------------------------------------------------------------

void picGalleryImagePrepare(int i, int j, float rp, float cp, int border)
{
    // Copies gallery picture j into the auto-sized box i on the lesson panel and records the
    // border under j. Because the source is fetched first, an invalid border ends the program only
    // after j has been sized and painted.
    FrmPR &f = frmPR();
    platform::PictureBox &dest = f.picGalleryImage(i);
    const platform::Surface &src = galleryPicture(j);
    checkBorder(border);
    dest.setBorderStyle(border);
    store().border[std::size_t(j)] = border;
    dest.setAutoSize(true);
    dest.setPicture(src.image());
    dest.surface().cls();

    const platform::PictureBox &panel = f.pnlLesson;
    const double columns = panel.width() / (double(gColWidth) * panels::twipsX());
    // (cp + 1) / columns of the panel width equals (cp + 1) grid columns in from the panel's left
    // edge.
    dest.move(panel.left() + (double(cp) + 1) / columns * panel.width(),
              panels::lessonRowTopTwips((double(rp) - 2) * gRowHeight + gOriginY));
    dest.refresh();
}

void picGalleryImagePrepare(int i, int j, float rp, float cp, int border, double pct,
                            platform::Color colr)
{
    picGalleryImagePrepare(i, j, rp, cp, border);
    // Only the part above pct percent of the image's height stays visible.
    platform::PictureBox &dest = frmPR().picGalleryImage(i);
    const int w = dest.innerWidth();
    const int h = dest.innerHeight();
    // Covers the image from pct percent of its height down to the bottom; for example pct 60 on a
    // height of 100 covers rows 60 to 100.
    dest.surface().line(0, pct / 100 * h, w, h, colr, platform::LineBox::BoxFilled);
    dest.refresh();
}

void picGalleryImageShow(int i)
{
    frmPR().picGalleryImage(i).setVisible(true);
}

void picGalleryImageHide(int i)
{
    frmPR().picGalleryImage(i).setVisible(false);
}

// ---- drawing-routines list -----------------------------------------------------------------

void lstDrawingSubsPrepare(float rp, float cp, float wd, float ht)
{
    // Fixed twips factors: the list was laid out for one window size, not on the text grid.
    platform::ListBox &list = frmPR().lstDrawingSubs;
    list.move(double(cp) / 41.6 * 7550 + 965, (double(rp) - 2) / 22.28 * 6070 + 90,
              double(wd) / 41.6 * 7550, double(ht) / 22.28 * 6070);
    list.refresh();
}

void lstDrawingSubsShow()
{
    frmPR().lstDrawingSubs.setVisible(true);
}

void lstDrawingSubsHide()
{
    frmPR().lstDrawingSubs.setVisible(false);
}

// ---- rules-and-hints picture ---------------------------------------------------------------

void ShowRulesAndHintsPicture(int i, int border)
{
    // Shows rules picture i at the top-left of the rules-and-hints window; rulesGalleryPicture
    // checks i before i is used as an index into rulesBorder.
    platform::PictureBox &dest = frmRulesAndHints().picRulesAndHints;
    const platform::Surface &src = rulesGalleryPicture(i);
    checkBorder(border);
    dest.setBorderStyle(border);
    store().rulesBorder[std::size_t(i)] = border;
    dest.setAutoSize(true);
    dest.setPicture(src.image());
    dest.surface().cls();
    dest.move(0, 0);
    dest.refresh();
}
