/*
 * Converts text-cell positions of the lesson panel to pixels from gColWidth, gRowHeight and the
 * panel origin, with row 2 at gOriginY and column 1 at gOriginX. It also keeps one saved copy of
 * the panel's fill style, fill colour, fore colour and draw width in globals. SaveDrawSettings
 * must run before RestoreDrawSettings; a second save overwrites the first, so saves do not nest.
 */
#include "engine/graphics/cellpixels.h"

#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"

#include <cmath>

using graphics::checked16;

int ColCenterPixel(double col)
{
    return checked16((long long)std::floor((col - 1) * gColWidth + gOriginX + gColWidth / 2.0));
}

int RowCenterPixel(double row)
{
    return checked16((long long)std::floor((row - 2) * gRowHeight + gOriginY + 4 + gRowHeight / 2.0));
}

int RowToPixel(int mode, int rp)
{
    // Each product and sum is done in long long and checked before use as an int: row 4 with
    // 20-pixel rows lies 40 pixels below gOriginY.
    const int top = checked16(checked16((long long)(rp - 2) * gRowHeight) + (long long)gOriginY);
    switch (mode) {
    case 1:
        return graphics::nearest16(top + gRowHeight / 2.0);
    case 2:
        return top;
    case 3:
        return checked16((long long)top + gRowHeight);
    default:
        graphics::programmingError("RowToPixel", "mode " + std::to_string(mode));
    }
}

int ColToPixel(int mode, int cp)
{
    const int left = checked16(checked16((long long)(cp - 1) * gColWidth) + (long long)gOriginX);
    switch (mode) {
    case 1:
        return graphics::nearest16(left + gColWidth / 2.0);
    case 2:
        return left;
    case 3:
        return checked16((long long)left + gColWidth);
    default:
        graphics::programmingError("ColToPixel", "mode " + std::to_string(mode));
    }
}

void SaveDrawSettings()
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    // Stored as an int and cast back to FillStyle in SetDrawSettings.
    gSavedFillStyle = int(s.fillStyle());
    gSavedFillColor = s.fillColor();
    gSavedForeColor = s.foreColor();
    gSavedDrawWidth = s.drawWidth();
}

void SetDrawSettings(int fillStyle, platform::Color fillColor, platform::Color foreColor, int drawWidth)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    s.setFillStyle(platform::FillStyle(fillStyle));
    s.setFillColor(fillColor);
    s.setForeColor(foreColor);
    s.setDrawWidth(drawWidth);
}

void RestoreDrawSettings()
{
    SetDrawSettings(gSavedFillStyle, gSavedFillColor, gSavedForeColor, gSavedDrawWidth);
}
