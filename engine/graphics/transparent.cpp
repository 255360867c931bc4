/*
 * Lays pictures with white as the transparent colour onto the lesson panel or another picture box.
 * Each picture goes into a work holder, transparentLay places it at a text cell's top-left pixel
 * and records that rectangle in gTransparentRect, and BitBltTransparent blends it in.
 * DisplayTransparentImage first saves the whole panel into the hidden frmpnlLessonCopy with
 * SavepnlLesson, so a later RestorepnlLesson, copying back only the recorded rectangle, removes
 * the latest image. GetCtrlRowCol turns a control's centre into fractional row and column.
 */
#include "engine/graphics/transparent.h"

#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"

#include <QImage>

namespace {

// The work holders picTransparentReference(0..3) of the hidden picture form: 495 x 495 twips,
// the first three sizing themselves to a picture put into them.
platform::Surface &transparentReference(int img)
{
    // Four holders exist; any other index is a script error.
    if (img < 0 || img > 3)
        graphics::programmingError("DisplayTransparentImageOnCtrl", "holder " + std::to_string(img));
    return platform::ImageStore::picture("frmHoldPictures.picTransparentReference", img);
}

void transparentLay(platform::Surface &dst, const platform::Surface &work, float rp, float cp)
{
    // The cell's top-left pixel rounded half to even: cp 3, gColWidth 14, gOriginX 5 give 33.
    const int x = graphics::nearest16((cp - 1.0) * double(gColWidth) + double(gOriginX));
    const int y = graphics::nearest16((rp - 2.0) * double(gRowHeight) + double(gOriginY));
    const TransparentRect rect{0, 0, long(work.width()) - 1, long(work.height()) - 1};
    // Recorded before drawing so RestorepnlLesson copies back exactly this area.
    gTransparentRect(0) = x;
    gTransparentRect(1) = y;
    gTransparentRect(2) = graphics::checked16(work.width());
    gTransparentRect(3) = graphics::checked16(work.height());
    BitBltTransparent(dst, work, rect, x, y, platform::rgb(255, 255, 255));
}

} // namespace

FrmpnlLessonCopy::FrmpnlLessonCopy()
    : platform::Form("frmpnlLessonCopy"), pnlLessonCopy(this, "pnlLessonCopy")
{
    pnlLessonCopy.setBorderStyle(0);
    // Room for the whole lesson panel (672 x 589 pixels).
    pnlLessonCopy.move(0, 0, 10080, 8835);
    pnlLessonCopy.surface().setPixelScale();
    pnlLessonCopy.surface().setBackColor(platform::rgb(0, 0, 255));
}

FrmpnlLessonCopy &frmpnlLessonCopy()
{
    return platform::DefaultInstance<FrmpnlLessonCopy>::get();
}

void DisplayTransparentImage(double img, float rp, float cp)
{
    // Saved before drawing so RestorepnlLesson can wipe the image off again.
    SavepnlLesson();
    const platform::Surface &source = platform::ImageStore::picture("frmHoldPictures", platform::CInt(img));
    FrmPR &f = frmPR();
    platform::PictureBox &work = f.picGalleryImage(0);
    // The gallery image box takes the picture and its size; a picture shown in it is replaced.
    work.setPicture(source.image());
    work.refresh();
    work.surface().setPixelScale();
    transparentLay(f.pnlLesson.surface(), work.surface(), rp, cp);
    f.pnlLesson.refresh();
}

void DisplayTransparentImageOnCtrl(platform::PictureBox &source, platform::PictureBox &destination, double img,
                                   float rp, float cp)
{
    const int holder = platform::CInt(img);
    platform::Surface &work = transparentReference(holder);
    const QImage picture = source.surface().image();
    // Holders 0 to 2 take the picture's size; holder 3 stays 495 twips square.
    if (holder <= 2)
        work.resize(picture.width(), picture.height());
    else
        work.resize(495 / platform::TwipsPerPixel, 495 / platform::TwipsPerPixel);
    work.setPicture(picture);
    // No save is made here, but gTransparentRect is still overwritten with this placement.
    transparentLay(destination.surface(), work, rp, cp);
    destination.refresh();
}

void BitBltTransparent(platform::Surface &dst, const platform::Surface &src, const TransparentRect &rect, int dx,
                       int dy, platform::Color colour)
{
    const int w = graphics::checked16((long long)rect.right - rect.left + 1);
    const int h = graphics::checked16((long long)rect.bottom - rect.top + 1);
    // An empty or inverted rectangle draws nothing.
    if (w <= 0 || h <= 0)
        return;
    // The mask of the transparent colour selects, pixel by pixel, the background under the
    // image or the image itself; the combined block lands in one copy.
    QImage result = dst.image().copy(dx, dy, w, h).convertToFormat(QImage::Format_RGB32);
    const QImage &image = src.image();
    // Alpha is forced opaque on both sides so only the colour decides transparency.
    const std::uint32_t transparent = platform::toArgb(colour) | 0xFF000000u;
    for (int y = 0; y < h; ++y) {
        const int sy = int(rect.top) + y;
        // Source pixels outside the picture leave the background as it was.
        if (sy < 0 || sy >= image.height())
            continue;
        for (int x = 0; x < w; ++x) {
            const int sx = int(rect.left) + x;
            if (sx < 0 || sx >= image.width())
                continue;
            const std::uint32_t p = image.pixel(sx, sy) | 0xFF000000u;
            if (p != transparent)
                result.setPixel(x, y, p);
        }
    }
    platform::Surface block(w, h);
    block.setPicture(result);
    dst.bitBlt(dx, dy, w, h, block, 0, 0);
}

void SavepnlLesson()
{
    platform::PictureBox &panel = frmPR().pnlLesson;
    platform::PictureBox &copy = frmpnlLessonCopy().pnlLessonCopy;
    const int w = graphics::nearest32(panel.surface().scaleWidth());
    const int h = graphics::nearest32(panel.surface().scaleHeight());
    // The copy only grows, never shrinks, so a larger earlier copy is kept.
    if (copy.innerWidth() < w || copy.innerHeight() < h)
        copy.move(0, 0, double(w) * platform::TwipsPerPixel, double(h) * platform::TwipsPerPixel);
    copy.surface().bitBlt(0, 0, w, h, panel.surface(), 0, 0);
    copy.refresh();
}

void RestorepnlLesson()
{
    platform::PictureBox &panel = frmPR().pnlLesson;
    const platform::Surface &copy = frmpnlLessonCopy().pnlLessonCopy.surface();
    const int x = gTransparentRect(0), y = gTransparentRect(1);
    // Source and destination share position, so the saved pixels return exactly where the image
    // covered them.
    panel.surface().bitBlt(x, y, gTransparentRect(2), gTransparentRect(3), copy, x, y);
    panel.refresh();
}

void GetCtrlRowCol(const platform::Control &ctrl)
{
    const platform::PictureBox &panel = frmPR().pnlLesson;
    const double tx = platform::screen::twipsPerPixelX(), ty = platform::screen::twipsPerPixelY();
    // The products are single precision, the rest double; nothing is rounded.
    const double colUnit = double(double(gColWidth) * float(tx));
    const double rowUnit = double(double(gRowHeight) * float(ty));
    // Centre minus panel and grid origins, in cells: with 15 twips per pixel and gColWidth 14 a
    // column is 210 twips, so an offset of 315 gives 1.5 + 1 = 2.5, mid column 2. Rows add 2
    // because row 2 is the top row.
    gCtrlRowCol(1) = ((ctrl.left() + ctrl.width() / 2) - panel.left() - gOriginX * tx) / colUnit + 1;
    gCtrlRowCol(0) = ((ctrl.top() + ctrl.height() / 2) - panel.top() - gOriginY * ty) / rowUnit + 2;
}
