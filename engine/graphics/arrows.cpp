/*
 * Draws arrow marks on the lesson panel or in a picture box: short text arrows (a printed "<" or
 * ">" with a drawn tail), straight arrows with filled heads, connectors of two or three segments,
 * ray and arc labels, bullets and slashes. Every straight arrow goes through arrow1Segment. It
 * normalises the direction, draws a 3-pixel shaft as a filled box, and writes each head into slots
 * 0 to 5 of gArrowPoints for ovDrawArrowhead to fill. The multi-segment forms chain one-segment
 * calls with no head at the joints. Most routines that change the panel's fore colour, fill or
 * draw width set fixed values afterwards; only ovDrawArcLabel puts back the earlier width.
 */
#include "engine/graphics/arrows.h"

#include "engine/graphics/cellpixels.h"
#include "engine/graphics/lines.h"
#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"

#include <functional>
#include <utility>
#include <vector>

using graphics::checked16;
using platform::LineBox;

namespace {

constexpr platform::Color White = platform::rgb(255, 255, 255);

using Centre = std::function<int(double)>;

// Writes the tip and the two base corners of one head into gArrowPoints slots 0 to 5, the only
// input ovDrawArrowhead reads for its triangle; each call overwrites the previous head.
void setHead(int tipX, int tipY, int ax, int ay, int bx, int by)
{
    gArrowPoints(0) = tipX;
    gArrowPoints(1) = tipY;
    gArrowPoints(2) = ax;
    gArrowPoints(3) = ay;
    gArrowPoints(4) = bx;
    gArrowPoints(5) = by;
}

// Sums in long long so the int addition cannot overflow before checked16 sees the result.
long long add(long long a, long long b)
{
    return checked16(a + b);
}

// The one-segment arrow on the panel (box null, centres of cells) or in a picture box (centres
// are the pixel arguments). Coordinates arrive as (row, column) pairs.
void arrow1Segment(const char *routine, double r1, double c1, double r2, double c2, platform::Color colr,
                   std::string start, std::string end, const Centre &centreX, const Centre &centreY,
                   platform::PictureBox *box)
{
    // Half the spread of a head's base, across the shaft: 6 pixels when gSmallArrowheads is -1,
    // otherwise 8.
    const int hs = gSmallArrowheads == -1 ? 6 : 8;
    bool horizontal = false;
    // After this chain, point 1 is the left point of a horizontal arrow and the lower point
    // (larger row) of a vertical one; the head lambdas below rely on it. A zero-length pair
    // matches no branch and reaches the error.
    if (r1 == r2 && c2 > c1) {
        horizontal = true;
    } else if (r1 == r2 && c2 < c1) {
        // Leftwards becomes rightwards; each option stays with its point.
        std::swap(r1, r2);
        std::swap(c1, c2);
        std::swap(start, end);
        horizontal = true;
    } else if (r2 < r1 && c1 == c2) {
        horizontal = false;
    } else if (r2 > r1 && c1 == c2) {
        // Downwards becomes upwards.
        std::swap(r1, r2);
        std::swap(c1, c2);
        std::swap(start, end);
    } else {
        graphics::programmingError(routine, "the two points share neither a row nor a column");
    }
    // Options compare upper-cased, so "a" and "na" are accepted; the strings as given go into the
    // error text.
    const std::string s = platform::UCase(start), e = platform::UCase(end);
    const bool valid = (s == "A" || s == "NA") && (e == "A" || e == "NA");
    if (!valid)
        graphics::programmingError(routine, "arrow options \"" + start + "\", \"" + end + "\"");
    const bool head1 = s == "A", head2 = e == "A";

    // Centres come from the caller's functions: cell centres on the panel, rounded pixel values in
    // a box.
    const int cx1 = centreX(c1), cy1 = centreY(r1), cx2 = centreX(c2), cy2 = centreY(r2);
    // Length of a vertical head from tip to base: one pixel less than a row.
    const int R = gRowHeight - 1;
    // A null box means the lesson panel; ovDrawArrowhead makes the same choice from the same
    // pointer.
    platform::Surface &surface = box ? box->surface() : frmPR().pnlLesson.surface();
    // The shaft is a filled box between two corners, so the corners may come in either order.
    auto shaft = [&](long long xa, long long ya, long long xb, long long yb) {
        surface.line(checked16(xa), checked16(ya), checked16(xb), checked16(yb), colr, LineBox::BoxFilled);
    };
    auto head = [&](int tipX, int tipY, long long ax, long long ay, long long bx, long long by) {
        setHead(tipX, tipY, checked16(ax), checked16(ay), checked16(bx), checked16(by));
        ovDrawArrowhead(colr, box);
    };

    if (horizontal) {
        // A horizontal head's base lies 23 pixels back from its tip and spreads hs above and
        // below: tip (40, 21) with hs 8 gives base corners (63, 13) and (63, 29).
        auto leftHead = [&] { head(cx1, cy1, add(cx1, 23), add(cy1, -hs), add(cx1, 23), add(cy1, hs)); };
        auto rightHead = [&] { head(cx2, cy2, add(cx2, -23), add(cy2, -hs), add(cx2, -23), add(cy2, hs)); };
        if (head1 && head2) {
            leftHead();
            // rightHead overwrites slots 0 to 5, so the left head's base x is kept in slot 6 for
            // the shaft's start.
            gArrowPoints(6) = checked16(add(cx1, 23));
            rightHead();
            // The shaft is 3 pixels tall (cy - 1 to cy + 1) and runs between the two heads' bases.
            shaft(gArrowPoints(6), add(cy1, -1), add(cx2, -23), add(cy2, 1));
        } else if (head2) {
            rightHead();
            shaft(cx1, add(cy1, -1), add(cx2, -23), add(cy1, 1));
        } else if (head1) {
            leftHead();
            shaft(cx2, add(cy2, -1), add(cx1, 23), add(cy2, 1));
        } else {
            shaft(cx1, add(cy1, -1), cx2, add(cy1, 1));
        }
    } else {
        // The upper head has its tip at point 2 and its base R pixels lower; the lower head
        // mirrors it at point 1.
        auto upperHead = [&] { head(cx2, cy2, add(cx2, -hs), add(cy2, R), add(cx2, hs), add(cy2, R)); };
        auto lowerHead = [&] { head(cx1, cy1, add(cx1, -hs), add(cy1, -R), add(cx1, hs), add(cy1, -R)); };
        if (head1 && head2) {
            upperHead();
            // Slot 7 keeps the upper head's base y for the shaft, as slot 6 does in the horizontal
            // case.
            gArrowPoints(7) = checked16(add(cy2, R));
            lowerHead();
            shaft(add(cx1, -1), gArrowPoints(7), add(cx1, 1), add(cy1, -R));
        } else if (head2) {
            upperHead();
            // A 3-pixel-wide shaft from point 1's centre up to the upper head's base.
            shaft(add(cx1, -1), cy1, add(cx1, 1), add(cy2, R));
        } else if (head1) {
            lowerHead();
            shaft(add(cx2, -1), cy2, add(cx2, 1), add(cy1, -R));
        } else {
            shaft(add(cx1, -1), cy1, add(cx1, 1), cy2);
        }
    }
}

} // namespace

void ovDrawArrowPointingRightWithColor(double rp, double col, platform::Color colr, std::optional<double> length)
{
    const double len = length.value_or(2);
    platform::Surface &s = frmPR().pnlLesson.surface();
    s.setForeColor(colr);
    // The ">" is printed 0.09 row above and 0.05 column left of the given cell position.
    Locate(rp - 0.09, col - 0.05);
    ovPrints(">");
    // The tail ends 0.35 column before col and, for length 2, starts 0.7 column before it; each
    // extra unit moves the start one column further left: col 10 with length 3 gives columns 8.3
    // to 9.65. Because the tail goes through ovDrawHorizLineWithColor, it uses up any pending
    // gDrawIndx selection.
    ovDrawHorizLineWithColor(float(rp), float(col - 0.7 - (len - 2)), float(col - 0.35), 3, colr);
    s.setForeColor(White);
}

void ovDrawArrowPointingLeftWithColor(double rp, double col, platform::Color colr, std::optional<double> length)
{
    const double len = length.value_or(2);
    platform::Surface &s = frmPR().pnlLesson.surface();
    s.setForeColor(colr);
    // Mirror of the right arrow: the "<" is nudged right instead, and the tail runs from col +
    // 0.35 to col + 0.7 + (length - 2).
    Locate(rp - 0.09, col + 0.05);
    ovPrints("<");
    ovDrawHorizLineWithColor(float(rp), float(col + 0.35), float(col + 0.7 + (len - 2)), 3, colr);
    s.setForeColor(White);
}

void ovDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string &startPointArrow, const std::string &endPointArrow)
{
    // Panel form: cell positions map to pixel centres through ColCenterPixel and RowCenterPixel.
    arrow1Segment("ovDrawArrow1Segment", rp1, cp1, rp2, cp2, colr, startPointArrow, endPointArrow,
                  ColCenterPixel, RowCenterPixel, nullptr);
}

void ovDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string &startPointArrow, const std::string &endPointArrow,
                         const std::string &direction)
{
    const bool verticalFirst = platform::UCase(direction) == "V";
    // Corner example: (3, 5) to (8, 12) with "V" turns at (8, 5), going down column 5 first;
    // otherwise the turn is at (3, 12), going along row 3 first. The points must differ in both
    // row and column, or one segment has zero length and arrow1Segment reports an error.
    const double cornerRow = verticalFirst ? rp2 : rp1;
    const double cornerCol = verticalFirst ? cp1 : cp2;
    ovDrawArrow1Segment(rp1, cp1, cornerRow, cornerCol, colr, platform::UCase(startPointArrow), "NA");
    ovDrawArrow1Segment(cornerRow, cornerCol, rp2, cp2, colr, "NA", platform::UCase(endPointArrow));
}

void ovDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3,
                         double rp4, double cp4, platform::Color colr, const std::string &startPointArrow,
                         const std::string &endPointArrow)
{
    // Each consecutive pair of points must share a row or a column; heads are possible only at the
    // two outer ends.
    ovDrawArrow1Segment(rp1, cp1, rp2, cp2, colr, platform::UCase(startPointArrow), "NA");
    ovDrawArrow1Segment(rp2, cp2, rp3, cp3, colr, "NA", "NA");
    ovDrawArrow1Segment(rp3, cp3, rp4, cp4, colr, "NA", platform::UCase(endPointArrow));
}

void ovDrawArrow1SegmentInBox(platform::PictureBox &box, double y1, double x1, double y2, double x2,
                              platform::Color colr, const std::string &startPointArrow,
                              const std::string &endPointArrow)
{
    // Must come before drawing, because arrow1Segment's offsets (23, hs, R) are in pixels.
    box.surface().setPixelScale();
    // In a box the coordinates are already pixels, so the centre functions only round them; y
    // values travel in the row slots and x values in the column slots.
    const Centre whole = [](double v) { return platform::CInt(v); };
    arrow1Segment("ovDrawArrow1SegmentInBox", y1, x1, y2, x2, colr, startPointArrow, endPointArrow, whole, whole,
                  &box);
}

void ovDrawArrowhead(platform::Color colour, platform::PictureBox *target)
{
    platform::PictureBox &box = target ? *target : frmPR().pnlLesson;
    // The triangle comes from slots 0 to 5 as last written by setHead; the box is refreshed after
    // the polygon is drawn.
    const std::vector<QPoint> points = {QPoint(gArrowPoints(0), gArrowPoints(1)),
                                        QPoint(gArrowPoints(2), gArrowPoints(3)),
                                        QPoint(gArrowPoints(4), gArrowPoints(5))};
    box.surface().polygon(points, colour, 1, colour);
    box.refresh();
}

void ovDrawRay(double RayDir, double rp1, double cp1, double rp2, double cp2, double)
{
    const double ox = gOriginX;
    // Y gives a row's top pixel plus 2 without gOriginY, and X a column's left pixel without
    // gOriginX; most cases below add gOriginX themselves.
    auto Y = [](double r) { return (r - 2) * gRowHeight + 2; };
    auto X = [](double k) { return (k - 1) * gColWidth; };
    struct Ray {
        int ch;
        double x1, y1, x2, y2;
    };
    Ray ray{};
    // Directions 1 and 2 run along row rp1 from column cp1 to cp2, 3 and 4 down column cp1 from
    // row rp1 to rp2, and 5 to 8 between the two cells; each has its own character and pixel
    // offsets.
    if (RayDir == 1)
        ray = {136, X(cp1) + ox, Y(rp1) + 11, X(cp2) + 26, Y(rp1) + 11};
    else if (RayDir == 2)
        ray = {135, X(cp1) + 23, Y(rp1) + 11, X(cp2) + 26, Y(rp1) + 11};
    else if (RayDir == 3)
        ray = {138, X(cp1) + ox + 5, Y(rp1) + 14, X(cp1) + ox + 5, Y(rp2) + 9};
    else if (RayDir == 4)
        ray = {137, X(cp1) + ox + 5, Y(rp1) + 3, X(cp1) + ox + 5, Y(rp2) + 9};
    else if (RayDir == 5)
        ray = {215, X(cp1) + ox + 3, Y(rp1) + 9, X(cp2) + ox + 8, Y(rp2) + 14};
    else if (RayDir == 6)
        ray = {212, X(cp1) + ox + 6, Y(rp1) + 10, X(cp2) + ox + 6, Y(rp2) + 10};
    else if (RayDir == 7)
        ray = {214, X(cp1) + ox + 7, Y(rp1) + 10, X(cp2) + ox + 7, Y(rp2) + 10};
    else if (RayDir == 8)
        ray = {213, X(cp1) + ox + 5, Y(rp1) + 10, X(cp2) + ox + 5, Y(rp2) + 10};
    else
        return;
    // The character is printed in the second cell, then the line is drawn from the first endpoint.
    Locate(rp2, cp2);
    ovPrints(std::string(1, char(ray.ch)));
    frmPR().pnlLesson.surface().line(ray.x1, ray.y1, platform::CInt(ray.x2), ray.y2);
}

void ovDrawRayLabel(double rp, double cp, double wd)
{
    // The character goes in the row above, over the label's last character (column cp + wd - 1).
    Locate(rp - 1, cp + wd - 1);
    ovPrints(std::string(1, '\xD8'));
    // The bar starts 13 pixels right of column cp's left edge and ends 6 pixels past the same
    // point in the last column: with gColWidth 16, cp 5 and wd 2, it spans x 77 to 99.
    const double x1 = (cp - 1) * gColWidth + 13;
    const int x2 = platform::CInt(x1 + (wd - 1) * gColWidth + 6);
    // y is row rp's top by the (rp - 2) rule plus 1, with no gOriginY.
    const double y = (rp - 2) * gRowHeight + 1;
    frmPR().pnlLesson.surface().line(x1, y, x2, y);
}

void ovDrawArcLabel(double rp, double cp, double wd)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    // The draw width is saved so the arc can use 2 pixels and the caller's width is put back
    // afterwards.
    const int saved = s.drawWidth();
    if (wd != 2 && wd != 3)
        graphics::programmingError("ovDrawArcLabel", "wd " + std::to_string(wd));
    s.setDrawWidth(2);
    // Both arcs come from a circle whose centre lies below the row's reference: 20 pixels down
    // with radius 22 for two characters, and 40 down with radius 42, moved half a column right,
    // for three.
    if (wd == 2)
        s.circle(cp * gColWidth + gOriginX, (rp - 2) * gRowHeight + 2 + 20, 22, std::nullopt, 0.9110618695411,
                 2.2305307840489);
    else
        s.circle(cp * gColWidth + gOriginX + gColWidth * 0.5, (rp - 2) * gRowHeight + 2 + 40, 42, std::nullopt,
                 1.0367255756847, 2.1048670779053);
    s.setDrawWidth(saved);
}

void ovDrawBullet(double rp, double cp, platform::Color colr, std::optional<double> radius)
{
    // A missing radius reads as 0, so both it and any radius below 1 fall back to 6 pixels.
    double r = radius.value_or(0);
    if (r < 1)
        r = 6;
    platform::Surface &s = frmPR().pnlLesson.surface();
    // Fill becomes solid colr for the disc; afterwards it is set to transparent with colour 0, not
    // to the earlier values.
    s.setFillColor(colr);
    s.setFillStyle(platform::FillStyle::Solid);
    s.circle(graphics::colLeft(cp) + gColWidth / 2.0, graphics::rowTop(rp) + 2 + gRowHeight / 2.0, r, colr);
    s.setFillColor(0);
    s.setFillStyle(platform::FillStyle::Transparent);
}

void ovDrawSlash(double row, double column, platform::Color colour)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    s.setDrawWidth(3);
    const double left = graphics::colLeft(column), top = graphics::rowTop(row);
    // Runs from the bottom-left pixel of the cell's band (which begins 4 pixels below rowTop) to
    // its top-right pixel; the draw width is left at 1.
    s.line(left, top + 4 + gRowHeight - 1, left + gColWidth - 1, top + 4, colour);
    s.setDrawWidth(1);
}
