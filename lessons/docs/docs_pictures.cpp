// The stored pictures the documentation lesson shows: the not-equal card (1), the check mark
// that topic 3 draws transparently (2) and the figure with a lit light bulb (5), drawn in code
// into the gallery store.

#include "lessons/docs/docs_pictures.h"

#include "engine/panels/panels.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace {

using platform::Surface;
namespace colors = platform::colors;

// 134 x 49: a red not-equal sign and "means", and below it "is not equal to" in quotes.
void paintNotEqualCard(Surface &s)
{
    const platform::Font bold = platform::makeFont("Arial", 12, true);
    s.fillRect(8, 14, 26, 17, colors::Red);
    s.fillRect(8, 21, 26, 24, colors::Red);
    s.line(22, 8, 12, 30, colors::Red);
    s.line(23, 8, 13, 30, colors::Red);
    s.line(24, 8, 14, 30, colors::Red);
    s.textOut(36, 8, "means", bold, colors::Black);
    s.textOut(6, 28, "\"is not equal to\"", bold, colors::Black);
}

// 150 x 150: a thick red check mark on white.
void paintCheckMark(Surface &s)
{
    s.polygon({QPoint(14, 80), QPoint(34, 62), QPoint(60, 96), QPoint(122, 14), QPoint(140, 30),
               QPoint(62, 136)},
              colors::Red, 1, colors::Red);
}

// 125 x 125: a figure with a lit light bulb above its head.
void paintLightBulbFigure(Surface &s)
{
    const platform::Color yellow = colors::Yellow;
    s.circle(62, 26, 16, colors::Black);
    s.floodFill(62, 26, colors::Black, yellow);
    s.fillRect(56, 42, 69, 50, platform::rgb(128, 128, 128));
    for (int i = 0; i < 8; ++i) {
        static const int rays[8][4] = {{62, 2, 62, 6},   {86, 26, 82, 26}, {38, 26, 42, 26},
                                       {79, 9, 76, 12},  {45, 9, 48, 12},  {80, 43, 77, 40},
                                       {44, 43, 47, 40}, {62, 2, 62, 4}};
        s.line(rays[i][0], rays[i][1], rays[i][2], rays[i][3], platform::rgb(255, 160, 0));
    }
    s.circle(62, 72, 14, colors::Black);
    s.pset(57, 69, colors::Black);
    s.pset(67, 69, colors::Black);
    s.line(56, 77, 68, 77, colors::Black);
    s.line(62, 86, 62, 112, colors::Black);
    s.line(62, 94, 46, 104, colors::Black);
    s.line(62, 94, 78, 104, colors::Black);
    s.line(62, 112, 50, 124, colors::Black);
    s.line(62, 112, 74, 124, colors::Black);
}

} // namespace

void RegisterDocsPictures()
{
    static const bool registered = [] {
        registerGalleryPainter(1, &paintNotEqualCard);
        registerGalleryPainter(2, &paintCheckMark);
        registerGalleryPainter(5, &paintLightBulbFigure);
        // Drawn into the store now: the transparent drawing reads the store as it stands.
        for (int j : {1, 2, 5})
            galleryPicture(j);
        return true;
    }();
    (void)registered;
}
