#pragma once

// A drawing surface: a persistent RGB32 picture with the pixel-exact drawing operations the
// course relies on (lessons erase by redrawing, so nothing is antialiased and XOR drawing
// twice restores the pixels).
//
// Two families of operations:
//  - picture-box methods in user units (scale, current position, draw width/style/mode,
//    fill style): cls, pset, point, line, circle, print, textWidth, textHeight;
//  - device operations in whole pixels that ignore the scale and the current position:
//    fillRect, polygon, roundRect, floodFill, bitBlt, transparentBlt, textOut, pixel access.

#include "platform/color.h"
#include "platform/fonts.h"

#include <QImage>
#include <QPoint>

#include <functional>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Numeric values as the original picture boxes number them.
enum class DrawMode { Blackness = 1, Invert = 6, XorPen = 7, NotXorPen = 10, CopyPen = 13, Whiteness = 16 };
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };
enum class FillStyle {
    Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3,
    UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7
};
// Raster operations of block copies.
enum class RasterOp { SrcCopy, NotSrcCopy, SrcAnd, SrcInvert, SrcPaint };
// The B and BF forms of the Line method.
enum class LineBox { None, Box, BoxFilled };

// One piece of text drawn on a surface, for tests that read what a screen says.
struct TextRecord {
    std::string text; // Windows-1252
    int x = 0;        // pixel position of the top-left corner of the text
    int y = 0;
    Color color = 0;
    double size = 0; // the font size in points, so a raised exponent tells from its line
};

class Surface {
public:
    explicit Surface(int width = 1, int height = 1, Color back = colors::White);
    ~Surface();
    Surface(Surface &&) noexcept;
    Surface &operator=(Surface &&) noexcept;
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    int width() const;
    int height() const;
    // Keeps what fits; new area gets the back colour. A negative size ends the program.
    void resize(int width, int height);

    const QImage &image() const;

    // Called after every change, so that a widget showing the surface can repaint.
    void setChangedCallback(std::function<void()> callback);

    // --- settings -------------------------------------------------------------------------
    Color backColor() const;
    void setBackColor(Color c); // clears the surface, as the original picture boxes do
    Color foreColor() const;
    void setForeColor(Color c);
    Color fillColor() const;
    void setFillColor(Color c);
    FillStyle fillStyle() const;
    void setFillStyle(FillStyle s);
    int drawWidth() const;
    void setDrawWidth(int w); // below 1 ends the program
    DrawStyle drawStyle() const;
    void setDrawStyle(DrawStyle s);
    DrawMode drawMode() const;
    void setDrawMode(DrawMode m);
    const Font &font() const;
    void setFont(const Font &f);
    bool fontTransparent() const;
    void setFontTransparent(bool on);

    // Background picture shown under the drawing; cls clears back to it.
    void setPicture(const QImage &picture); // clears the surface to the new picture, as cls does
    void clearPicture();
    const QImage &picture() const;

    // --- scale (user units) ---------------------------------------------------------------
    void setScale(double x1, double y1, double x2, double y2); // Scale (x1, y1)-(x2, y2)
    void setPixelScale();                                      // ScaleMode pixels
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;
    double toPixelX(double x) const; // user x -> pixel x (not rounded)
    double toPixelY(double y) const;
    double toUserX(double px) const;
    double toUserY(double py) const;

    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    // --- picture-box methods in user units ------------------------------------------------
    void cls(); // back colour, then the picture; current position to the scale origin; transcript cleared
    void pset(double x, double y, std::optional<Color> c = std::nullopt);
    std::optional<Color> point(double x, double y) const; // nullopt outside the surface
    // A line includes both of its end pixels; a box (B) and a filled box (BF) include both
    // corners. A box without F is filled by the fill style in the fill colour; BF is filled in
    // the line's colour. Afterwards the current position is (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<Color> c = std::nullopt,
              LineBox box = LineBox::None);
    void lineTo(double x2, double y2, std::optional<Color> c = std::nullopt, LineBox box = LineBox::None);
    // Angles in radians counter-clockwise from 3 o'clock; a negative angle also draws the
    // radius to that end. Radius in horizontal units. A whole circle, or a pie with both radii,
    // is filled by the fill style in the fill colour. A negative radius ends the program.
    void circle(double cx, double cy, double radius, std::optional<Color> c = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // Text at the current position; afterwards the position is after the text (newLine false)
    // or at the left of the next line (newLine true). CR LF, CR or LF inside the text start a
    // new line at the left edge.
    void print(const std::string &text, bool newLine = true);
    double textWidth(const std::string &text) const; // user units
    double textHeight(const std::string &text) const;

    // --- device operations in pixels ------------------------------------------------------
    Color pixel(int x, int y) const; // outside the surface ends the program
    void setPixel(int x, int y, Color c);
    bool contains(int x, int y) const;
    void fillRect(int left, int top, int right, int bottom, Color c); // right and bottom excluded
    // Polygon, rounded rectangle: outline and inside in the current draw mode, like the window
    // system's pen and brush on the surface's device context. A pen width of 0 is one pixel.
    void polygon(const std::vector<QPoint> &points, Color pen, int penWidth, std::optional<Color> brush);
    void roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                   Color pen, int penWidth, std::optional<Color> brush);
    // Fills the 4-connected region around (x, y) bounded by pixels of the border colour.
    void floodFill(int x, int y, Color border, Color fill);
    // Reads the whole source rectangle first, so overlapping copies within one surface work.
    void bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy,
                RasterOp op = RasterOp::SrcCopy);
    // Copies every source pixel that is not exactly white.
    void transparentBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy);
    // Text with its cell's top-left at (x, y), in the current font and fore colour, with a
    // transparent background; recorded in the transcript.
    void textOut(int x, int y, const std::string &text);
    void textOut(int x, int y, const std::string &text, const Font &f, Color c);
    // Text turned counter-clockwise by the angle in degrees about its top-left corner.
    void textOutRotated(int x, int y, const std::string &text, const Font &f, Color c, double degrees);

    // --- transcript -----------------------------------------------------------------------
    const std::vector<TextRecord> &transcript() const;
    std::string transcriptText() const; // every text drawn since the last clear, one per line

    bool savePng(const QString &path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;

    struct SourceRows {
        const std::uint32_t *first;
        int stride; // pixels from one row to the next
        const std::uint32_t *row(int y) const { return first + std::ptrdiff_t(y) * stride; }
    };
    SourceRows readSource(const Surface &src, int sx, int sy, int w, int h, int dx, int dy) const;
};

} // namespace platform
