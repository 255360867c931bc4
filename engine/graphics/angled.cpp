#include "engine/graphics/angled.h"

#include "engine/graphics/pixels.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/forms.h"

#include <cmath>
#include <cstdlib>

namespace graphics {

AngledFont angledFont(double angle, double size, const std::string &face, int twipsPerPixelY)
{
    AngledFont f;
    f.height = platform::CLng(-20 * size / twipsPerPixelY);
    f.escapement = long(platform::CLng(angle)) * 10;
    f.weight = 1600;
    f.faceName = face + std::string(1, '\0');
    if (f.faceName.size() < 32)
        f.faceName.append(32 - f.faceName.size(), ' ');
    f.faceName.resize(32);
    return f;
}

} // namespace graphics

void ovPrintAngled(double indx, double angle, double x, double y, const std::string &text,
                   platform::Color colr, double size, std::optional<std::string> face)
{
    const graphics::AngledFont rec =
        graphics::angledFont(angle, size, face.value_or("Arial"), platform::screen::twipsPerPixelY());
    // The record's height is the character height in pixels; our fonts are sized in points at
    // 96 dots per inch. Any weight above the named ones draws bold.
    platform::Font font;
    font.name = rec.faceName.substr(0, rec.faceName.find('\0'));
    font.size = std::labs(rec.height) * 72.0 / 96.0;
    font.bold = rec.weight >= 600;
    platform::Surface &s = frmPR().picGraph2D(platform::CInt(indx)).surface();
    const platform::Color saved = s.foreColor();
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setForeColor(colr);
    const int px = graphics::nearest16(s.toPixelX(x)), py = graphics::nearest16(s.toPixelY(y));
    s.textOutRotated(px, py, text, font, colr, rec.escapement / 10.0);
    // Printing leaves the position at the start of the next line, as the box's print does.
    s.setCurrentX(s.scaleLeft());
    s.setCurrentY(s.toUserY(py + std::labs(rec.height)));
    s.setForeColor(saved);
}

double SlopeAngle(double m)
{
    return std::atan(m) * 360 / 6.2832;
}

namespace {

void fillFrom(int x, int y, platform::Color paintColor, platform::Color boundaryColor)
{
    platform::PictureBox &panel = frmPR().pnlLesson;
    gBrush = 1; // the fill's brush is held for this call only
    panel.surface().floodFill(x, y, boundaryColor, paintColor);
    gBrush = 0;
    panel.refresh();
}

} // namespace

void Paint2(double rp, double cp, platform::Color paintColor, platform::Color boundaryColor)
{
    const double x = std::floor((cp - 1) * gColWidth + gOriginX + gColWidth / 2.0);
    const double y = std::floor((rp - 2) * gRowHeight + gOriginY + gRowHeight / 2.0);
    fillFrom(graphics::checked16((long long)x), graphics::checked16((long long)y), paintColor, boundaryColor);
}

void ovPaint(double pixelRow, double pixelCol, platform::Color paintColor, platform::Color boundaryColor)
{
    fillFrom(platform::CInt(pixelCol), platform::CInt(pixelRow), paintColor, boundaryColor);
}
