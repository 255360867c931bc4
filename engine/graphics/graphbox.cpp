/*
 * Places the picture boxes picGraph2D(indx) over the lesson panel and draws graphs in them, each
 * box with its own user scale. picGraph2DPrepare sizes, clears and hides a box.
 * DrawCoordinatePlane or DrawNumberLine then shows it and sets the scale that DrawGraphPoint and
 * DrawGraphLine draw in afterwards. A double indx is rounded with CInt to choose the box. Both
 * DrawCoordinatePlane and DrawNumberLine leave the box's font size at 12.
 */
#include "engine/graphics/graphbox.h"

#include "engine/flow/utilities.h"
#include "engine/graphics/pixels.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/forms.h"

using platform::LineBox;

namespace {

constexpr platform::Color Black = platform::rgb(0, 0, 0);
constexpr platform::Color Cyan = platform::rgb(0, 255, 255);

platform::PictureBox &graphBox(double indx)
{
    return frmPR().picGraph2D(platform::CInt(indx));
}

// Copies the whole font and changes only its size, so face and style stay.
void setFontSize(platform::Surface &s, double size)
{
    platform::Font f = s.font();
    f.size = size;
    s.setFont(f);
}

// Print with the text's top-left corner at (x, y) of the box's scale.
void printAt(platform::Surface &s, double x, double y, const std::string &text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print(text);
}

} // namespace

void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht)
{
    FrmPR &f = frmPR();
    const double W = f.pnlLesson.width(), L = f.pnlLesson.left(), T = f.pnlLesson.top();
    // Box positions are in twips, so pixel offsets from the panel are multiplied by twips per
    // pixel.
    const double tx = platform::screen::twipsPerPixelX(), ty = platform::screen::twipsPerPixelY();
    platform::PictureBox &box = graphBox(indx);
    box.setVisible(false);
    // Column c begins gColWidth * c pixels from the panel's edge, so the box begins at the right
    // edge of column cp.
    box.setLeft(L + W * (cp + 1) / (W / (gColWidth * tx)));
    // The top lies at row rp's top pixel, counting row 2 at gOriginY.
    box.setTop(T + ty * (gOriginY + (rp - 2) * gRowHeight));
    box.setWidth(wd * gColWidth * tx);
    box.setHeight(ht * gRowHeight * ty);
    box.surface().setBackColor(platform::rgb(255, 255, 255));
    box.surface().cls();
    box.refresh();
}

void DrawCoordinatePlane(double indx, const std::string &xyOption, const std::string &numbersOption,
                         std::optional<double> thin)
{
    platform::PictureBox &box = graphBox(indx);
    platform::Surface &s = box.surface();
    setFontSize(s, 8);
    box.setVisible(true);
    // Left -6.5 to right 6.5 and top 6.5 to bottom -6.5, so y grows upward and the grid lines at
    // -5 to 5 leave 1.5 units of margin.
    s.setScale(-6.5, 6.5, 6.5, -6.5);
    for (int i = -5; i <= 5; ++i)
        s.line(i, 5.5, i, -5.5, Cyan);
    for (int i = -5; i <= 5; ++i)
        s.line(5.5, i, -5.5, i, Cyan);
    if (thin) {
        s.line(0, 5.5, 0, -5.5, Black);
        s.line(-5.5, 0, 5.5, 0, Black);
    } else {
        // Thick axes are filled boxes 0.1 unit across, centred on 0.
        s.line(-0.05, 5.5, 0.05, -5.5, Black, LineBox::BoxFilled);
        s.line(-5.5, -0.05, 5.5, 0.05, Black, LineBox::BoxFilled);
    }
    if (platform::UCase(numbersOption) == "SHOWNUMBERS") {
        // Labels are placed by their top-left corner. y labels sit left of the axis with their top
        // half a unit above their line; x labels sit just below the axis.
        for (int k = 1; k <= 5; ++k)
            printAt(s, -0.6, k + 0.5, std::to_string(k));
        for (int k = 1; k <= 5; ++k)
            printAt(s, -0.8, 0.5 - k, "-" + std::to_string(k));
        for (int k = 1; k <= 5; ++k)
            printAt(s, k - 0.2, -0.2, std::to_string(k));
        for (int k = 1; k <= 5; ++k)
            printAt(s, -k - 0.4, -0.2, "-" + std::to_string(k));
    }
    setFontSize(s, 12);
    if (platform::UCase(xyOption) == "XY") {
        printAt(s, 6, 0.5, "x");
        printAt(s, 0.2, 6.3, "y");
    }
}

void DrawNumberLine(double indx, const std::string &ends, double f)
{
    // The tick and label loops step by f: a factor of 0 or less would never end.
    if (!(f > 0))
        graphics::programmingError("DrawNumberLine", "scale factor " + NumStr(f));
    platform::PictureBox &box = graphBox(indx);
    platform::Surface &s = box.surface();
    setFontSize(s, 8);
    box.setVisible(true);
    // Horizontal ±4f keeps the line and labels in the same relative place whatever f is; vertical
    // ±3 with y upward.
    s.setScale(-4 * f, 3, 4 * f, -3);
    if (ends == "arrows")
        s.line(-3.9 * f, 0, 3.9 * f, 0);
    else if (ends == "noarrows")
        s.line(-3.75 * f, 0, 3.75 * f, 0);
    else
        graphics::programmingError("DrawNumberLine", "ends \"" + ends + "\"");
    // A tick every half f from -3.5f to 3.5f, one unit tall.
    for (double t = -3.5 * f; t <= 3.5 * f; t += 0.5 * f)
        s.line(t, 0.5, t, -0.5);
    for (double v = -3 * f; v <= 3 * f; v += f) {
        // Negative labels begin further left, so the minus sign does not push the digits off
        // their tick.
        const double x = v < 0 ? f * (v / f - 0.2) : f * (v / f - 0.05);
        // With f 1, the label for -2 starts at -2.2 and the label for 2 at 1.95.
        printAt(s, x, -0.7, NumStr(v));
    }
    if (ends == "arrows") {
        // The arrowheads are ">" and "<" printed at 14 points by their top-left corner at the
        // line's ends.
        setFontSize(s, 14);
        printAt(s, 3.8 * f, 0.98, ">");
        printAt(s, -3.95 * f, 0.98, "<");
        setFontSize(s, 8);
    }
    setFontSize(s, 12);
}

void DrawGraphPoint(int indx, double x, double y, platform::Color colr, std::optional<double> r)
{
    platform::Surface &s = frmPR().picGraph2D(indx).surface();
    // The fill settings are saved first and put back after, so later drawing in the box keeps its
    // fill.
    const platform::Color savedColor = s.fillColor();
    const platform::FillStyle savedStyle = s.fillStyle();
    s.setFillColor(colr);
    s.setFillStyle(platform::FillStyle::Solid);
    s.circle(x, y, r.value_or(0.2), colr);
    s.setFillColor(savedColor);
    s.setFillStyle(savedStyle);
}

void DrawGraphLine(double indx, double m, double b, platform::Color colr, double width)
{
    platform::Surface &s = graphBox(indx).surface();
    // Endpoints at x = ±100, beyond the plane's ±6.5, so the line crosses the whole box: m 2, b 1
    // gives (-100, -199) to (100, 201).
    const double y1 = m * 100 + b;
    const double y2 = m * -100 + b;
    s.setDrawWidth(platform::CInt(width));
    s.line(-100, y2, 100, y1, colr);
    s.setDrawWidth(1);
}
