/*
 * Keeps a 32-bit RGB image together with its drawing state (colours, fill and pen style, draw
 * mode, font, scale, current position) and paints figures and text onto it. Picture-box methods
 * such as pset, line, circle and print take user coordinates, convert them through the scale, and
 * step a Pen along Bresenham lines or midpoint-ellipse outlines. Each figure first calls
 * beginFigure, and every pixel then goes through plotOnce, so no figure changes a pixel twice.
 * Device operations (fillRect, polygon, roundRect, floodFill, bitBlt, textOut) take pixel
 * coordinates directly. Text is drawn from cached bilevel glyph runs and recorded in a transcript,
 * and most changes end with notify, which calls the changed callback.
 */
#include "platform/surface.h"

#include "platform/runtime.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

// Pixel conventions, decided once:
//  - a line includes both of its end pixels (the Line method draws its last point too);
//  - the outline and the filled box of Line B / BF include both corners;
//  - fillRect, roundRect and the GDI-style device rectangles exclude their right and bottom edge;
//  - user coordinates become pixels by rounding to the nearest whole pixel, halves to even;
//  - within one figure no pixel is changed twice, so XOR and NOT-XOR figures undo themselves.

namespace platform {

namespace {

// Colours are kept in their low 24 bits; wherever a pixel is written from a computed value, the
// top byte is forced to 0xFF.
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Saturates far beyond any surface so that a wild coordinate cannot overflow an int.
int nearest(double v)
{
    // The negated comparisons also send NaN to the low bound. Inside the range, nearbyint in the
    // default rounding mode rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
    constexpr double limit = 1 << 30;
    if (!(v > -limit))
        return -(1 << 30);
    if (!(v < limit))
        return 1 << 30;
    return int(std::nearbyint(v));
}

// Rejects NaN and both infinities, which a scale conversion can produce from wild input.
bool finite(double v) { return std::isfinite(v); }

// Dash patterns of cosmetic pens, in pixels on, off, on, ...
struct DashPattern {
    // Number of entries used in lengths. Entries at even indexes are drawn and entries at odd
    // indexes are skipped, as penStep counts them.
    int count;
    int lengths[6];
};
// Returns null for any style without a pattern, and penStep then draws every step. Dash, for
// example, repeats every 24 steps: 18 drawn, then 6 skipped.
const DashPattern *patternFor(DrawStyle s)
{
    static const DashPattern dash{2, {18, 6}};
    static const DashPattern dot{2, {3, 3}};
    static const DashPattern dashDot{4, {9, 6, 3, 6}};
    static const DashPattern dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (s) {
    case DrawStyle::Dash: return &dash;
    case DrawStyle::Dot: return &dot;
    case DrawStyle::DashDot: return &dashDot;
    case DrawStyle::DashDotDot: return &dashDotDot;
    default: return nullptr;
    }
}

// Hatch brushes repeat every 8 pixels from the surface's top-left corner.
bool hatchCovers(FillStyle s, int x, int y)
{
    // Cell positions are taken from absolute surface coordinates, so hatches of neighbouring
    // figures line up. UpwardDiagonal covers (7,0), (6,1) … (0,7) of each cell, a line that rises
    // to the right; DownwardDiagonal covers mx == my.
    const int mx = x & 7, my = y & 7;
    switch (s) {
    case FillStyle::Solid: return true;
    case FillStyle::Transparent: return false;
    case FillStyle::HorizontalLine: return my == 0;
    case FillStyle::VerticalLine: return mx == 0;
    case FillStyle::UpwardDiagonal: return ((mx + my) & 7) == 7;
    case FillStyle::DownwardDiagonal: return ((mx - my) & 7) == 0;
    case FillStyle::Cross: return mx == 0 || my == 0;
    case FillStyle::DiagonalCross: return ((mx + my) & 7) == 7 || ((mx - my) & 7) == 0;
    }
    // Reached only for a value outside the listed styles.
    return false;
}

// Offsets covered by a round pen of the given width (a w x w square up to width 3).
const std::vector<QPoint> &penFootprint(int width)
{
    // Built once per width and kept for the program's life. The returned reference stays valid
    // because the elements of an unordered_map do not move when it rehashes.
    static std::unordered_map<int, std::vector<QPoint>> cache;
    auto it = cache.find(width);
    if (it != cache.end())
        return it->second;
    std::vector<QPoint> pts;
    // The span covers width pixels around the centre; an even width puts its extra pixel on the
    // positive side. Width 4 gives lo = -1, hi = 2 and a centre c of 0.5.
    const int lo = -((width - 1) / 2);
    const int hi = lo + width - 1;
    const double c = (lo + hi) / 2.0;
    // For width 4, r2 is 4.25. A corner such as (-1, -1) lies at 1.5² + 1.5² = 4.5 from the
    // centre, so the four corners drop out and 12 offsets remain. Widths up to 3 keep the whole
    // square through the width <= 3 test.
    const double r2 = (width / 2.0) * (width / 2.0) + 0.25;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2 || width <= 3)
                pts.emplace_back(dx, dy);
    return cache.emplace(width, std::move(pts)).first->second;
}

// Applies a pen to one RGB32 pixel by the draw mode (bitwise on the 24 colour bits).
inline std::uint32_t applyMode(std::uint32_t dst, std::uint32_t penArgb, DrawMode mode)
{
    // Only the colour bits take part. Invert ignores the pen. Applying XorPen twice with the same
    // pen restores the pixel: 0x00FF00 ^ 0xFFFFFF gives 0xFF00FF, which gives 0x00FF00 again.
    const std::uint32_t pen = penArgb & kRgbMask;
    const std::uint32_t d = dst & kRgbMask;
    std::uint32_t out;
    switch (mode) {
    case DrawMode::Blackness: out = 0; break;
    case DrawMode::Whiteness: out = kRgbMask; break;
    case DrawMode::Invert: out = ~d; break;
    case DrawMode::XorPen: out = d ^ pen; break;
    case DrawMode::NotXorPen: out = ~(d ^ pen); break;
    case DrawMode::CopyPen:
    default: out = pen; break;
    }
    return 0xFF000000u | (out & kRgbMask);
}

// Liang-Barsky clip of a segment to a rectangle; false when nothing is left.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top,
                 double right, double bottom)
{
    // t0 and t1 bound the visible part as fractions of the segment. A zero p[i] means the segment
    // runs parallel to that edge, and a negative q[i] then puts it wholly outside. For x from -10
    // to 10 against left = 0, p = -20 and q = -10, so t0 = 0.5 and the new start lies at x = 0.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return true;
}

// The lines of a text broken at CR LF, CR or LF; an empty text is one empty line.
std::vector<std::string> splitLines(const std::string &text)
{
    // Starts with one empty line. An empty text therefore yields one line, and a trailing break
    // yields a trailing empty line: "a\r\n" gives "a" and "".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

// ---- glyphs ------------------------------------------------------------------------------

// One character rendered once into a bilevel mask, kept as horizontal runs relative to the
// top-left corner of its cell.
struct GlyphRun {
    // Row offset, first column and length of one run, measured from the cell's top-left corner.
    // Offsets can be negative where a stroke overhangs into the padding.
    int dy, dx, len;
};
struct Glyph {
    std::vector<GlyphRun> runs;
};

// glyphSetFor fills name in lower case and pixels with the pixel size, so faces that differ only
// in ASCII letter case or in point size mapping to one pixel size share a set.
struct FaceKey {
    std::string name;
    int pixels;
    bool bold, italic;
    bool operator==(const FaceKey &) const = default;
};
struct FaceKeyHash {
    std::size_t operator()(const FaceKey &k) const
    {
        // Mixes the name hash with the size and the two style bits; equal keys always hash
        // equally, which is all the map needs.
        return std::hash<std::string>()(k.name) * 31u ^ (std::size_t(k.pixels) << 2) ^
               (std::size_t(k.bold) << 1) ^ std::size_t(k.italic);
    }
};

// The glyphs and advances of one face at one size; glyphs are rendered on first use.
struct GlyphSet {
    Font font; // underline and strike-out off: those are drawn across the whole text
    // Advances for all 256 byte values are measured when the set is created. Glyph masks are
    // rendered only when glyph() first asks for them.
    std::array<int, 256> advance{};
    std::array<std::unique_ptr<Glyph>, 256> glyphs;
};

std::string lowerName(const std::string &s)
{
    std::string out = s;
    for (char &ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return out;
}

// Rejects C0 controls, DEL and the 0x80–0x9F range; such characters get an empty glyph.
bool printable(QChar ch)
{
    const char16_t u = ch.unicode();
    return u >= 0x20 && !(u >= 0x7F && u < 0xA0);
}

Glyph renderGlyph(const Font &f, unsigned char c)
{
    // When fonts::raisedCharacter gives a substitute, the glyph is the substitute's base character
    // rendered in its face, with every run moved by its dx and dy.
    if (const auto raised = fonts::raisedCharacter(f, c)) {
        Glyph g = renderGlyph(raised->face, static_cast<unsigned char>(raised->base));
        for (GlyphRun &run : g.runs) {
            run.dx += raised->dx;
            run.dy += raised->dy;
        }
        return g;
    }
    Glyph g;
    const QChar ch = fonts::isSymbolFont(f.name) ? fonts::symbolToUnicode(c) : fonts::fromCp1252(c);
    // Space, no-break space and non-printable characters return no runs, but drawText still moves
    // its pen by their advance.
    if (!printable(ch) || ch == QChar(u' ') || ch == QChar(0xA0))
        return g;
    const int pad = fonts::pixelSize(f.size); // room for overhanging strokes (italics, symbols)
    const int w = fonts::charAdvance(f, c) + 2 * pad;
    const int h = fonts::textHeight(f) + 2 * pad;
    // The mask is the advance wide and the text height high, plus pad on every side. Alpha is read
    // further down, where 128 or more counts as ink.
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        // Antialiasing is switched off so the mask is nearly bilevel; the alpha threshold below
        // settles any pixel that is left part-covered.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        const fonts::GlyphPlacement at = fonts::glyphPlacement(f);
        p.setFont(fonts::drawingFont(f));
        p.setPen(Qt::white);
        p.drawText(QPointF(pad + at.dx, pad + at.baseline), QString(ch));
    }
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const std::uint32_t *>(mask.constScanLine(y));
        int x = 0;
        while (x < w) {
            if ((line[x] >> 24) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && (line[x] >> 24) >= 128)
                ++x;
            // Subtracting pad makes offsets relative to the cell corner, so a stroke left of the
            // cell gets a negative dx.
            g.runs.push_back({y - pad, start - pad, x - start});
        }
    }
    return g;
}

GlyphSet &glyphSetFor(const Font &f)
{
    // The first Font seen for a key is the one stored and rendered. Later fonts with the same key
    // reuse it even when the name is spelt differently.
    static std::unordered_map<FaceKey, std::unique_ptr<GlyphSet>, FaceKeyHash> cache;
    const FaceKey key{lowerName(f.name), fonts::pixelSize(f.size), f.bold, f.italic};
    auto it = cache.find(key);
    if (it != cache.end())
        return *it->second;
    auto set = std::make_unique<GlyphSet>();
    set->font = f;
    set->font.underline = false;
    set->font.strikethrough = false;
    for (int c = 0; c < 256; ++c)
        set->advance[std::size_t(c)] = fonts::charAdvance(f, static_cast<unsigned char>(c));
    return *cache.emplace(key, std::move(set)).first->second;
}

const Glyph &glyph(GlyphSet &set, unsigned char c)
{
    // Rendered on the first request for that byte. The unique_ptr keeps the Glyph at a fixed
    // address, so returned references stay valid.
    std::unique_ptr<Glyph> &g = set.glyphs[c];
    if (!g)
        g = std::make_unique<Glyph>(renderGlyph(set.font, c));
    return *g;
}

} // namespace

// ---- state -------------------------------------------------------------------------------

struct Surface::Impl {
    // Always Format_RGB32, so each scan line is read and written as 32-bit words by row().
    QImage img;
    // Drawn over the back colour by clearAll; a null image means there is no picture.
    QImage picture;
    Color back = colors::White;
    Color fore = colors::Black;
    Color fill = colors::Black;
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::CopyPen;
    Font font;
    // When false, print first fills each text cell with the back colour.
    bool fontTransparent = true;

    // True means user units are pixels. sWidth and sHeight then follow the image size through
    // resize and setPixelScale.
    bool pixelScale = true;
    double sLeft = 0, sTop = 0, sWidth = 1, sHeight = 1;
    // Current position in user units, moved by pset, line, circle and print and reset by clearAll.
    double curX = 0, curY = 0;

    // One record per non-empty text drawn; clearAll empties it.
    std::vector<TextRecord> transcript;
    std::function<void()> changed;

    // Marks the pixels a figure has already touched: stamp[i] == generation.
    std::vector<std::uint32_t> stamp;
    // Value written into stamp for the pixels of the current figure.
    std::uint32_t generation = 0;

    int w() const { return img.width(); }
    int h() const { return img.height(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w() && y < h(); }
    std::uint32_t *row(int y) { return reinterpret_cast<std::uint32_t *>(img.scanLine(y)); }
    const std::uint32_t *row(int y) const
    {
        return reinterpret_cast<const std::uint32_t *>(img.constScanLine(y));
    }

    void notify()
    {
        if (changed)
            changed();
    }

    // Each figure gets a new generation, so earlier marks no longer count. The stamp array is
    // resized lazily when the surface size changes. When the counter wraps to 0 after 2^32 − 1
    // figures, every mark is wiped so an old mark cannot match the new generation.
    void beginFigure()
    {
        const std::size_t n = std::size_t(w()) * std::size_t(h());
        if (stamp.size() != n) {
            stamp.assign(n, 0);
            generation = 0;
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
    }
    // True the first time a figure reaches an on-surface pixel.
    bool claim(int x, int y)
    {
        // Pixels off the surface are never claimed, so plotOnce skips them without further checks.
        if (!inside(x, y))
            return false;
        std::uint32_t &s = stamp[std::size_t(y) * std::size_t(w()) + std::size_t(x)];
        if (s == generation)
            return false;
        s = generation;
        return true;
    }
    // Has no bounds check: callers pass coordinates that are already on the surface.
    bool claimed(int x, int y) const
    {
        return stamp[std::size_t(y) * std::size_t(w()) + std::size_t(x)] == generation;
    }
    void plotOnce(int x, int y, Color c, DrawMode mode)
    {
        if (claim(x, y)) {
            std::uint32_t &p = row(y)[x];
            p = applyMode(p, toArgb(c), mode);
        }
    }
    // Each footprint offset goes through plotOnce, so where the footprints of neighbouring steps
    // overlap, XOR and Invert are still applied only once.
    void penDot(int x, int y, Color c, const std::vector<QPoint> *footprint, DrawMode mode)
    {
        if (!footprint) {
            plotOnce(x, y, c, mode);
            return;
        }
        for (const QPoint &o : *footprint)
            plotOnce(x + o.x(), y + o.y(), c, mode);
    }
    // Tests the hatch at absolute coordinates and paints with the surface's fill colour and draw
    // mode.
    void fillDot(int x, int y)
    {
        if (!inside(x, y) || !hatchCovers(fillStyle, x, y))
            return;
        plotOnce(x, y, fill, drawMode);
    }

    // Pen state for one figure: colour, width, mode and the position in the dash pattern.
    struct Pen {
        Color color;
        int width;
        DrawMode mode;
        const DashPattern *pattern = nullptr;
        const std::vector<QPoint> *footprint = nullptr; // null for a one-pixel pen
        // Index of the current pattern entry, and how many steps are left in it.
        int seg = 0;
        int left = 0;

        Pen(Color c, int w, DrawMode m, const DashPattern *p = nullptr)
            : color(c), width(w), mode(m), pattern(p)
        {
            if (w > 1)
                footprint = &penFootprint(w);
            if (pattern)
                left = pattern->lengths[0];
        }
    };
    // Dash patterns apply to one-pixel pens only; wider pens always draw solid.
    Pen currentPen(Color c) const
    {
        return Pen(c, drawWidth, drawMode, drawWidth == 1 ? patternFor(drawStyle) : nullptr);
    }
    // Every step uses up one position of the pattern, drawn or not. With Dot (3, 3), steps 1–3 are
    // drawn and steps 4–6 are skipped.
    void penStep(Pen &pen, int x, int y)
    {
        if (!pen.pattern) {
            penDot(x, y, pen.color, pen.footprint, pen.mode);
            return;
        }
        if (pen.seg % 2 == 0)
            penDot(x, y, pen.color, pen.footprint, pen.mode);
        if (--pen.left == 0) {
            pen.seg = (pen.seg + 1) % pen.pattern->count;
            pen.left = pen.pattern->lengths[pen.seg];
        }
    }

    // Bresenham from (x1, y1) to (x2, y2), both ends included.
    template <typename Visit>
    static void bresenham(int x1, int y1, int x2, int y2, Visit &&visit)
    {
        // Integer Bresenham for all octants, with dy kept negative. From (0,0) to (3,1) it visits
        // (0,0), (1,0), (2,1), (3,1).
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            visit(x1, y1);
            if (x1 == x2 && y1 == y2)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x1 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y1 += sy;
            }
        }
    }

    // A segment in pixel coordinates (not yet rounded); far-off ends are clipped first so a
    // wild coordinate cannot make the loop long.
    void segment(Pen &pen, double x1, double y1, double x2, double y2)
    {
        if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
            return;
        // The clip window extends 64 pixels plus the pen width beyond every edge, so a wide pen
        // still reaches the border. Clipping happens only when some end lies beyond 2^20.
        const double margin = 64.0 + pen.width;
        const double limit = 1 << 20;
        if (std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}) > limit) {
            if (!clipSegment(x1, y1, x2, y2, -margin, -margin, w() + margin, h() + margin))
                return;
        }
        bresenham(nearest(x1), nearest(y1), nearest(x2), nearest(y2),
                  [&](int x, int y) { penStep(pen, x, y); });
    }
    // Used where ends are already whole pixels: box edges and the radii of arcs.
    void segmentInt(Pen &pen, int x1, int y1, int x2, int y2)
    {
        bresenham(x1, y1, x2, y2, [&](int x, int y) { penStep(pen, x, y); });
    }

    // A pixel scale converts without arithmetic, so pixel positions stay exact (and an empty
    // surface does not divide by zero).
    double pxX(double x) const { return pixelScale ? x : (x - sLeft) * w() / sWidth; }
    // Example: with a scale of left 0 and width 100 on a 400-pixel surface, x = 25 gives 100. A
    // negative sWidth or sHeight mirrors the axis.
    double pxY(double y) const { return pixelScale ? y : (y - sTop) * h() / sHeight; }
    double userX(double px) const { return pixelScale ? px : sLeft + (w() ? px * sWidth / w() : 0.0); }
    double userY(double py) const { return pixelScale ? py : sTop + (h() ? py * sHeight / h() : 0.0); }
    // Example: a scale width of 100 on 400 pixels gives 0.25 units per pixel. An empty surface
    // gives 1, which avoids a division by zero.
    double unitsPerPixelX() const { return pixelScale || !w() ? 1.0 : sWidth / w(); }
    double unitsPerPixelY() const { return pixelScale || !h() ? 1.0 : sHeight / h(); }

    // Fills with the back colour, then draws the picture at (0,0) with SourceOver, so its alpha
    // blends onto the back colour. The current position returns to the scale's top-left corner and
    // the transcript is emptied.
    void clearAll()
    {
        img.fill(toArgb(back));
        if (!picture.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawImage(0, 0, picture);
        }
        curX = sLeft;
        curY = sTop;
        transcript.clear();
    }

    // Draws text in copy mode with a transparent background; glyph masks come from the cache.
    void drawText(int x, int y, const std::string &text, const Font &f, Color c)
    {
        // Text ignores the draw mode and the figure marks and writes glyph pixels directly. Runs
        // are clipped per row and per column.
        const std::uint32_t argb = toArgb(c);
        GlyphSet &set = glyphSetFor(f);
        int pen = x;
        for (unsigned char ch : text) {
            const Glyph &g = glyph(set, ch);
            for (const GlyphRun &r : g.runs) {
                const int yy = y + r.dy;
                if (yy < 0 || yy >= h())
                    continue;
                int x0 = pen + r.dx, x1 = x0 + r.len;
                x0 = std::max(x0, 0);
                x1 = std::min(x1, w());
                std::uint32_t *line = row(yy);
                for (int xx = x0; xx < x1; ++xx)
                    line[xx] = argb;
            }
            pen += set.advance[ch];
        }
        if (f.underline || f.strikethrough) {
            // y is the top of the text cell, so y + ascent is the baseline. Underline is placed
            // below it by underlinePos and strike-out above it by strikeOutPos, each at least one
            // pixel thick and as wide as the whole text.
            const QFontMetrics fm(fonts::qfont(f));
            const int thick = std::max(1, fm.lineWidth());
            const int width = fonts::textWidth(f, text);
            if (f.underline)
                fillSolid(x, y + fonts::ascent(f) + fm.underlinePos(), x + width,
                          y + fonts::ascent(f) + fm.underlinePos() + thick, argb);
            if (f.strikethrough)
                fillSolid(x, y + fonts::ascent(f) - fm.strikeOutPos(), x + width,
                          y + fonts::ascent(f) - fm.strikeOutPos() + thick, argb);
        }
        // Records the pixel position and the unconverted font size.
        if (!text.empty())
            transcript.push_back({text, x, y, c, f.size});
    }

    // Right and bottom excluded; clipped to the surface.
    void fillSolid(int left, int top, int right, int bottom, std::uint32_t argb)
    {
        // Clips to the surface first; the fill itself then needs no bounds checks.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, w());
        bottom = std::min(bottom, h());
        // A rectangle wholly off one edge is clipped to nothing.
        if (right <= left || bottom <= top)
            return;
        for (int y = top; y < bottom; ++y)
            std::fill(row(y) + left, row(y) + right, argb);
    }
};

// ---- construction and size ---------------------------------------------------------------

Surface::Surface(int width, int height, Color back) : d(std::make_unique<Impl>())
{
    // Negative sizes end the program. A size of zero is allowed and gives an empty image.
    if (width < 0 || height < 0)
        endProgram("Surface: negative size " + std::to_string(width) + " x " +
                   std::to_string(height));
    d->back = back & kRgbMask;
    d->img = QImage(width, height, QImage::Format_RGB32);
    // Starts with a pixel scale that matches the image.
    d->sWidth = width;
    d->sHeight = height;
    d->img.fill(toArgb(d->back));
}

Surface::~Surface() = default;
Surface::Surface(Surface &&) noexcept = default;
Surface &Surface::operator=(Surface &&) noexcept = default;

int Surface::width() const { return d->w(); }
int Surface::height() const { return d->h(); }

void Surface::resize(int width, int height)
{
    if (width < 0 || height < 0)
        endProgram("Surface::resize: negative size " + std::to_string(width) + " x " +
                   std::to_string(height));
    // An unchanged size returns at once, without notify.
    if (width == d->w() && height == d->h())
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(toArgb(d->back));
    // The overlapping top-left part is copied, and any new area shows the back colour.
    const int cw = std::min(width, d->w()), ch = std::min(height, d->h());
    for (int y = 0; y < ch; ++y)
        std::copy_n(d->row(y), cw, reinterpret_cast<std::uint32_t *>(next.scanLine(y)));
    d->img = std::move(next);
    // A custom scale keeps its user extents, so the same user range now stretches over the new
    // size.
    if (d->pixelScale) {
        d->sWidth = width;
        d->sHeight = height;
    }
    d->notify();
}

const QImage &Surface::image() const { return d->img; }

// notify calls it after each operation that changes pixels; setters of colours and styles do not
// call it.
void Surface::setChangedCallback(std::function<void()> callback) { d->changed = std::move(callback); }

// ---- settings ----------------------------------------------------------------------------

Color Surface::backColor() const { return d->back; }
// Repaints the whole surface: drawings are lost, the picture is drawn again, and the position and
// transcript are reset.
void Surface::setBackColor(Color c)
{
    d->back = c & kRgbMask;
    d->clearAll();
    d->notify();
}
Color Surface::foreColor() const { return d->fore; }
// Affects later drawing only.
void Surface::setForeColor(Color c) { d->fore = c & kRgbMask; }
Color Surface::fillColor() const { return d->fill; }
void Surface::setFillColor(Color c) { d->fill = c & kRgbMask; }
FillStyle Surface::fillStyle() const { return d->fillStyle; }
void Surface::setFillStyle(FillStyle s)
{
    // Accepts the underlying values 0 to 7; any other value ends the program.
    if (int(s) < 0 || int(s) > 7)
        endProgram("Surface::setFillStyle: invalid fill style " + std::to_string(int(s)));
    d->fillStyle = s;
}
int Surface::drawWidth() const { return d->drawWidth; }
void Surface::setDrawWidth(int w)
{
    if (w < 1)
        endProgram("Surface::setDrawWidth: invalid width " + std::to_string(w));
    d->drawWidth = w;
}
DrawStyle Surface::drawStyle() const { return d->drawStyle; }
void Surface::setDrawStyle(DrawStyle s)
{
    // Accepts the underlying values 0 to 6; any other value ends the program.
    if (int(s) < 0 || int(s) > 6)
        endProgram("Surface::setDrawStyle: invalid draw style " + std::to_string(int(s)));
    d->drawStyle = s;
}
DrawMode Surface::drawMode() const { return d->drawMode; }
void Surface::setDrawMode(DrawMode m)
{
    // Any value not among the six listed falls through to endProgram.
    switch (m) {
    case DrawMode::Blackness:
    case DrawMode::Invert:
    case DrawMode::XorPen:
    case DrawMode::NotXorPen:
    case DrawMode::CopyPen:
    case DrawMode::Whiteness:
        d->drawMode = m;
        return;
    }
    endProgram("Surface::setDrawMode: invalid draw mode " + std::to_string(int(m)));
}
const Font &Surface::font() const { return d->font; }
void Surface::setFont(const Font &f) { d->font = f; }
bool Surface::fontTransparent() const { return d->fontTransparent; }
void Surface::setFontTransparent(bool on) { d->fontTransparent = on; }

void Surface::setPicture(const QImage &picture)
{
    // A null image removes the picture. Either way the surface is cleared and redrawn.
    d->picture = picture.isNull() ? QImage() : picture;
    d->clearAll();
    d->notify();
}
void Surface::clearPicture() { setPicture(QImage()); }
const QImage &Surface::picture() const { return d->picture; }

// ---- scale -------------------------------------------------------------------------------

void Surface::setScale(double x1, double y1, double x2, double y2)
{
    // Equal ends would make a zero extent and a division by zero in pxX and pxY. Reversed ends are
    // allowed: setScale(0, 10, 10, 0) makes y grow upward.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 == x2 || y1 == y2)
        endProgram("Surface::setScale: empty or invalid scale");
    // Leaves the pixels alone; only later drawing uses the new scale.
    d->pixelScale = false;
    d->sLeft = x1;
    d->sTop = y1;
    d->sWidth = x2 - x1;
    d->sHeight = y2 - y1;
}
void Surface::setPixelScale()
{
    d->pixelScale = true;
    d->sLeft = 0;
    d->sTop = 0;
    d->sWidth = d->w();
    d->sHeight = d->h();
}
double Surface::scaleLeft() const { return d->sLeft; }
double Surface::scaleTop() const { return d->sTop; }
double Surface::scaleWidth() const { return d->sWidth; }
double Surface::scaleHeight() const { return d->sHeight; }
double Surface::toPixelX(double x) const { return d->pxX(x); }
double Surface::toPixelY(double y) const { return d->pxY(y); }
double Surface::toUserX(double px) const { return d->userX(px); }
double Surface::toUserY(double py) const { return d->userY(py); }

double Surface::currentX() const { return d->curX; }
double Surface::currentY() const { return d->curY; }
void Surface::setCurrentX(double x) { d->curX = x; }
void Surface::setCurrentY(double y) { d->curY = y; }

// ---- picture-box methods -----------------------------------------------------------------

void Surface::cls()
{
    d->clearAll();
    d->notify();
}

void Surface::pset(double x, double y, std::optional<Color> c)
{
    // The position moves even when nothing is drawn, such as for a non-finite point or a
    // Transparent draw style.
    d->curX = x;
    d->curY = y;
    const double px = d->pxX(x), py = d->pxY(y);
    if (!finite(px) || !finite(py) || d->drawStyle == DrawStyle::Transparent)
        return;
    d->beginFigure();
    // Built without a dash pattern, so a point uses only the pen width's footprint.
    Impl::Pen pen(c.value_or(d->fore) & kRgbMask, d->drawWidth, d->drawMode);
    d->penStep(pen, nearest(px), nearest(py));
    d->notify();
}

// Returns nullopt off the surface or for a non-finite point, whereas pixel() ends the program.
std::optional<Color> Surface::point(double x, double y) const
{
    const double px = d->pxX(x), py = d->pxY(y);
    if (!finite(px) || !finite(py))
        return std::nullopt;
    const int ix = nearest(px), iy = nearest(py);
    if (!d->inside(ix, iy))
        return std::nullopt;
    return fromArgb(d->row(iy)[ix]);
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<Color> c, LineBox box)
{
    // The second end becomes the current position before anything else, so lineTo can chain
    // segments.
    d->curX = x2;
    d->curY = y2;
    const Color color = c.value_or(d->fore) & kRgbMask;
    const double px1 = d->pxX(x1), py1 = d->pxY(y1), px2 = d->pxX(x2), py2 = d->pxY(y2);
    if (!finite(px1) || !finite(py1) || !finite(px2) || !finite(py2))
        return;
    // A Transparent draw style hides only the outline; box fills still run.
    const bool outline = d->drawStyle != DrawStyle::Transparent;
    d->beginFigure();
    Impl::Pen pen = d->currentPen(color);
    if (box == LineBox::None) {
        if (outline)
            d->segment(pen, px1, py1, px2, py2);
        d->notify();
        return;
    }
    // Boxes: clamp far-off corners so the loops below stay bounded.
    auto clampX = [&](double v) { return int(std::clamp(std::nearbyint(v), -65536.0, 65536.0 + d->w())); };
    auto clampY = [&](double v) { return int(std::clamp(std::nearbyint(v), -65536.0, 65536.0 + d->h())); };
    const int left = std::min(clampX(px1), clampX(px2)), right = std::max(clampX(px1), clampX(px2));
    const int top = std::min(clampY(py1), clampY(py2)), bottom = std::max(clampY(py1), clampY(py2));
    // One pen serves all four sides, so a dash pattern continues around the corners. Corner pixels
    // are claimed once, so an XOR outline does not cancel itself there.
    if (outline) {
        d->segmentInt(pen, left, top, right, top);
        d->segmentInt(pen, right, top, right, bottom);
        d->segmentInt(pen, right, bottom, left, bottom);
        d->segmentInt(pen, left, bottom, left, top);
    }
    // The fill range includes the border rows and columns. Pixels the outline already claimed are
    // skipped, so each pixel changes once.
    const int x0 = std::max(left, 0), x1c = std::min(right, d->w() - 1);
    const int y0 = std::max(top, 0), y1c = std::min(bottom, d->h() - 1);
    // BF fills solid in the line colour, whatever the fill style and fill colour.
    if (box == LineBox::BoxFilled) {
        for (int y = y0; y <= y1c; ++y)
            for (int x = x0; x <= x1c; ++x)
                d->plotOnce(x, y, color, d->drawMode);
    } else if (d->fillStyle != FillStyle::Transparent) {
        for (int y = y0; y <= y1c; ++y)
            for (int x = x0; x <= x1c; ++x)
                d->fillDot(x, y);
    }
    d->notify();
}

void Surface::lineTo(double x2, double y2, std::optional<Color> c, LineBox box)
{
    // Starts at the current position, and line() moves that position to (x2, y2).
    line(d->curX, d->curY, x2, y2, c, box);
}

void Surface::circle(double cx, double cy, double radius, std::optional<Color> c,
                     std::optional<double> start, std::optional<double> end, double aspect)
{
    d->curX = cx;
    d->curY = cy;
    // The negated comparisons also reject NaN. The radius may be zero; the aspect must be above
    // zero.
    if (!(radius >= 0) || !finite(radius) || !(aspect > 0) || !finite(aspect))
        endProgram("Surface::circle: invalid radius or aspect");
    const double pcx = d->pxX(cx), pcy = d->pxY(cy);
    if (!finite(pcx) || !finite(pcy))
        return;
    const Color color = c.value_or(d->fore) & kRgbMask;

    // The radius is in horizontal units; with an aspect above 1 it is the vertical radius.
    const double r = radius * std::fabs(d->w() / d->sWidth);
    // Example: a scale width of 100 on 400 pixels turns radius 10 into r = 40. Aspect 2 gives rx
    // 20 and ry 40; aspect 0.5 gives rx 40 and ry 20.
    double rxD = r, ryD = r;
    if (aspect > 1)
        rxD = r / aspect;
    else
        ryD = r * aspect;
    if (rxD > 1 << 16 || ryD > 1 << 16)
        return; // a circle that large never touches a surface of our size in a visible way
    const int rx = nearest(rxD), ry = nearest(ryD);
    const int ox = nearest(pcx), oy = nearest(pcy);

    const bool arc = start.has_value() || end.has_value();
    double a0 = start.value_or(0.0), a1 = end.value_or(kTwoPi);
    if (!finite(a0) || !finite(a1))
        endProgram("Surface::circle: invalid angle");
    // A negative angle asks for a radius drawn to that end. Only the magnitudes, taken modulo 2π,
    // place the arc.
    const bool radius0 = a0 < 0, radius1 = a1 < 0;
    a0 = std::fmod(std::fabs(a0), kTwoPi);
    a1 = std::fmod(std::fabs(a1), kTwoPi);
    // The span runs counter-clockwise from a0 and may wrap through 0: a0 = 3π/2 and a1 = π/2 give
    // a span of π.
    double span = std::fmod(a1 - a0 + kTwoPi, kTwoPi);
    // Equal ends give a span of 0, which is drawn as the whole ellipse.
    const bool full = !arc || span == 0;
    if (span == 0)
        span = kTwoPi;
    // Parametric angle of a pixel relative to the centre, counter-clockwise on the screen.
    auto angleOf = [&](int dx, int dy) {
        // Dividing by the radii makes the angle parametric, so it matches cos and sin in radiusTo.
        // dy is negated because screen y grows downward, and a zero radius is left undivided.
        const double ux = rx ? double(dx) / rx : double(dx);
        const double uy = ry ? double(-dy) / ry : double(-dy);
        double a = std::atan2(uy, ux);
        if (a < 0)
            a += kTwoPi;
        return a;
    };
    auto inArc = [&](int dx, int dy) {
        if (full)
            return true;
        if (dx == 0 && dy == 0)
            return true;
        // The small tolerance keeps pixels that lie exactly on the end angle.
        return std::fmod(angleOf(dx, dy) - a0 + kTwoPi, kTwoPi) <= span + 1e-12;
    };

    // Outline points of the ellipse, one quadrant at a time (midpoint algorithm); also the
    // innermost outline x of each row, which bounds the fill.
    std::vector<int> innerX(std::size_t(ry) + 1, std::numeric_limits<int>::max());
    std::vector<QPoint> quadrant;
    auto addQuadrant = [&](int x, int y) {
        quadrant.emplace_back(x, y);
        innerX[std::size_t(y)] = std::min(innerX[std::size_t(y)], x);
    };
    // A zero radius on either axis adds every point of the quarter rectangle, which is a straight
    // line, or the single point (0,0) when both radii are zero.
    if (rx == 0 || ry == 0) {
        for (int y = 0; y <= ry; ++y)
            for (int x = 0; x <= rx; ++x)
                addQuadrant(x, y);
    } else {
        // Midpoint ellipse algorithm. Region 1 steps x while the outline slope stays below 1 (px <
        // py), and region 2 then steps y down to 0.
        const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
        int x = 0, y = ry;
        double px = 0, py = 2 * rx2 * y;
        addQuadrant(x, y);
        double p = ry2 - rx2 * ry + 0.25 * rx2;
        while (px < py) {
            ++x;
            px += 2 * ry2;
            if (p < 0) {
                p += ry2 + px;
            } else {
                --y;
                py -= 2 * rx2;
                p += ry2 + px - py;
            }
            addQuadrant(x, y);
        }
        // The decision variable for region 2 is taken at (x + 0.5, y − 1).
        p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
        while (y > 0) {
            --y;
            py -= 2 * rx2;
            if (p > 0) {
                p += rx2 - py;
            } else {
                ++x;
                px += 2 * ry2;
                p += rx2 - py + px;
            }
            addQuadrant(x, y);
        }
    }

    d->beginFigure();
    const bool outline = d->drawStyle != DrawStyle::Transparent;
    Impl::Pen pen = d->currentPen(color);
    if (outline) {
        // Walk the outline counter-clockwise from 3 o'clock so dash patterns run along it.
        std::vector<QPoint> ring;
        ring.reserve(quadrant.size() * 4);
        std::vector<QPoint> q = quadrant; // from (0, ry) to (rx, 0)
        // Orders the quadrant from (rx, 0) up to (0, ry), so the mirrored copies join into one
        // counter-clockwise ring. Points on the axes appear in two quadrants: claim draws them
        // once, but each copy still advances the dash pattern.
        std::sort(q.begin(), q.end(), [](const QPoint &a, const QPoint &b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() > b.x();
        }); // (rx, 0) first ... (0, ry) last
        for (const QPoint &p : q) ring.emplace_back(p.x(), -p.y());                            // first quadrant, going up
        for (auto it = q.rbegin(); it != q.rend(); ++it) ring.emplace_back(-it->x(), -it->y()); // second
        for (const QPoint &p : q) ring.emplace_back(-p.x(), p.y());                            // third
        for (auto it = q.rbegin(); it != q.rend(); ++it) ring.emplace_back(it->x(), it->y());   // fourth
        for (const QPoint &p : ring)
            if (inArc(p.x(), p.y()))
                d->penStep(pen, ox + p.x(), oy + p.y());
        // Each radius gets a new pen, so its dash pattern starts at the centre. The end point is
        // placed from the same parametric angle as the arc.
        auto radiusTo = [&](double a) {
            const int ex = ox + nearest(rx * std::cos(a)), ey = oy - nearest(ry * std::sin(a));
            Impl::Pen rp = d->currentPen(color);
            d->segmentInt(rp, ox, oy, ex, ey);
        };
        if (arc && radius0)
            radiusTo(a0);
        if (arc && radius1)
            radiusTo(a1);
    }
    // Only a closed figure is filled: the whole ellipse, or a pie with both radii drawn.
    if (d->fillStyle != FillStyle::Transparent && (!arc || (radius0 && radius1))) {
        for (int dy = -ry; dy <= ry; ++dy) {
            const int lim = innerX[std::size_t(std::abs(dy))];
            if (lim == std::numeric_limits<int>::max())
                continue;
            const int y = oy + dy;
            if (y < 0 || y >= d->h())
                continue;
            // Keeps the row strictly inside the outline and on the surface: a limit of 5 allows dx
            // from −4 to 4.
            const int dx0 = std::max(-lim + 1, -ox), dx1 = std::min(lim - 1, d->w() - 1 - ox);
            for (int dx = dx0; dx <= dx1; ++dx) {
                const int x = ox + dx;
                if (x < 0 || x >= d->w() || !inArc(dx, dy))
                    continue;
                d->fillDot(x, y);
            }
        }
    }
    d->notify();
}

void Surface::print(const std::string &text, bool newLine)
{
    // Line breaks (CR LF, CR or LF) inside the text start new lines at the left edge.
    const std::vector<std::string> lines = splitLines(text);
    // Line height in pixels, converted to user units for every line break.
    const int height = fonts::textHeight(d->font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // Later lines start at the scale's left edge, not at the x where printing began.
            d->curX = d->sLeft;
            d->curY += height * d->unitsPerPixelY();
        }
        const double px = d->pxX(d->curX), py = d->pxY(d->curY);
        const int width = fonts::textWidth(d->font, lines[i]);
        // Text that is far off or non-finite is not drawn, but the position still advances by its
        // width.
        if (finite(px) && finite(py) && std::fabs(px) < 1e9 && std::fabs(py) < 1e9) {
            const int x = nearest(px), y = nearest(py);
            // An opaque font first paints the text cell in the back colour.
            if (!d->fontTransparent)
                d->fillSolid(x, y, x + width, y + height, toArgb(d->back));
            d->drawText(x, y, lines[i], d->font, d->fore);
        }
        // The position moves right by the text width in user units, whatever was drawn.
        d->curX += width * d->unitsPerPixelX();
    }
    // Moves to the start of the next line, as after a final line break.
    if (newLine) {
        d->curX = d->sLeft;
        d->curY += height * d->unitsPerPixelY();
    }
    d->notify();
}

double Surface::textWidth(const std::string &text) const
{
    // Width of the widest line; "ab\r\nc" measures "ab". Lines are not summed.
    int widest = 0;
    for (const std::string &line : splitLines(text))
        widest = std::max(widest, fonts::textWidth(d->font, line));
    return widest * d->unitsPerPixelX();
}

double Surface::textHeight(const std::string &text) const
{
    // One text height per line: "a\r\nb" counts 2 and an empty text counts 1.
    return double(splitLines(text).size()) * fonts::textHeight(d->font) * d->unitsPerPixelY();
}

// ---- device operations -------------------------------------------------------------------

Color Surface::pixel(int x, int y) const
{
    // Off-surface coordinates end the program; point() returns nullopt instead.
    if (!d->inside(x, y))
        endProgram("Surface::pixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") is outside the " + std::to_string(d->w()) + " x " + std::to_string(d->h()) +
                   " surface");
    return fromArgb(d->row(y)[x]);
}

void Surface::setPixel(int x, int y, Color c)
{
    // Silently ignores pixels off the surface. It writes directly, ignoring the draw mode.
    if (!d->inside(x, y))
        return;
    d->row(y)[x] = toArgb(c);
    d->notify();
}

bool Surface::contains(int x, int y) const { return d->inside(x, y); }

void Surface::fillRect(int left, int top, int right, int bottom, Color c)
{
    // Right and bottom are excluded, so an empty or inverted rectangle draws nothing and does not
    // notify.
    if (right <= left || bottom <= top)
        return;
    d->fillSolid(left, top, right, bottom, toArgb(c));
    d->notify();
}

void Surface::polygon(const std::vector<QPoint> &points, Color pen, int penWidth,
                      std::optional<Color> brush)
{
    if (penWidth < 0)
        endProgram("Surface::polygon: negative pen width " + std::to_string(penWidth));
    if (points.empty())
        return;
    d->beginFigure();
    pen &= kRgbMask;
    // A pen width of 0 is the thinnest pen, as in the window system.
    Impl::Pen p(pen, std::max(penWidth, 1), d->drawMode);
    // The last point joins the first, closing the outline. A single point draws one dot.
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint &a = points[i], &b = points[(i + 1) % n];
        d->segment(p, a.x(), a.y(), b.x(), b.y());
    }
    // Scanline fill: each edge crossing row y counts on the half-open rule ay <= y < by. A vertex
    // shared by two edges therefore counts once, and horizontal edges never count. Spans run from
    // ceil to floor of each pair of crossings. For the square (0,0)–(4,4), rows 0 to 3 cross at 0
    // and 4 and row 4 crosses nothing; pixels the outline already claimed are skipped.
    if (brush && n >= 3) {
        // Alternate (even-odd) fill sampled at the pixel positions themselves.
        double minY = points[0].y(), maxY = minY;
        for (const QPoint &q : points) {
            minY = std::min(minY, double(q.y()));
            maxY = std::max(maxY, double(q.y()));
        }
        // The rows are clipped to the surface before the scan.
        const int y0 = int(std::max(minY, 0.0));
        const int y1 = int(std::min(maxY, double(d->h() - 1)));
        std::vector<double> xs;
        for (int y = y0; y <= y1; ++y) {
            xs.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const double ax = points[i].x(), ay = points[i].y();
                const double bx = points[(i + 1) % n].x(), by = points[(i + 1) % n].y();
                if ((ay <= y && y < by) || (by <= y && y < ay))
                    xs.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                const int xa = int(std::max(std::ceil(xs[i]), 0.0));
                const int xb = int(std::min(std::floor(xs[i + 1]), double(d->w() - 1)));
                for (int x = xa; x <= xb; ++x)
                    d->plotOnce(x, y, *brush & kRgbMask, d->drawMode);
            }
        }
    }
    d->notify();
}

void Surface::roundRect(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight, Color pen, int penWidth, std::optional<Color> brush)
{
    if (penWidth < 0)
        endProgram("Surface::roundRect: negative pen width " + std::to_string(penWidth));
    // Far-off edges are brought nearer: what shows on the surface stays the same, and the
    // arithmetic below cannot overflow.
    const int far = 1 << 24;
    // Clamping to ±2^24 keeps every sum below in int range.
    left = std::clamp(left, -far, far);
    right = std::clamp(right, -far, far);
    top = std::clamp(top, -far, far);
    bottom = std::clamp(bottom, -far, far);
    penWidth = std::min(penWidth, 4096);
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // The shape covers [left, right) x [top, bottom); a wide pen is centred on its edge.
    const int w = std::max(penWidth, 1);
    // How far a wide pen reaches outward: w = 3 gives 1, and w = 4 also gives 1. L, T, R and B are
    // inclusive pixel bounds of the outer edge; left 0 and right 10 with w = 3 give L = −1 and R =
    // 10.
    const int out = (w - 1) / 2;
    const int L = left - out, T = top - out, R = right - 1 + out, B = bottom - 1 + out;
    if (R < L || B < T)
        return;
    // The corner radii are half the ellipse size, clamped to half the box, plus the outward reach
    // of the pen.
    const double rx = std::clamp(ellipseWidth / 2.0, 0.0, (right - left) / 2.0) + out;
    const double ry = std::clamp(ellipseHeight / 2.0, 0.0, (bottom - top) / 2.0) + out;
    // Tests the pixel centre. Straight parts are inside at once; in a corner the centre must lie
    // within the ellipse of that corner.
    auto insideShape = [&](int x, int y) {
        if (x < L || x > R || y < T || y > B)
            return false;
        const double px = x + 0.5, py = y + 0.5;
        double cx = 0, cy = 0;
        if (px < L + rx)
            cx = L + rx;
        else if (px > R + 1 - rx)
            cx = R + 1 - rx;
        else
            return true;
        if (py < T + ry)
            cy = T + ry;
        else if (py > B + 1 - ry)
            cy = B + 1 - ry;
        else
            return true;
        if (rx <= 0 || ry <= 0)
            return true;
        const double ux = (px - cx) / rx, uy = (py - cy) / ry;
        return ux * ux + uy * uy <= 1.0;
    };
    // City-block distance to the outside, limited to the visible part plus the pen width.
    const int x0 = std::max(L, -w), x1 = std::min(R, d->w() + w);
    const int y0 = std::max(T, -w), y1 = std::min(B, d->h() + w);
    if (x1 < x0 || y1 < y0)
        return;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    std::vector<int> dist(std::size_t(bw) * std::size_t(bh), 0);
    auto at = [&](int x, int y) -> int & { return dist[std::size_t(y - y0) * std::size_t(bw) + std::size_t(x - x0)]; };
    const int big = 1 << 28;
    // Two-pass city-block distance transform: afterwards each inside pixel holds its distance to
    // the nearest outside pixel.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            at(x, y) = insideShape(x, y) ? big : 0;
    // Neighbours beyond the window count as inside when the shape continues there.
    auto outsideVal = [&](int x, int y) { return insideShape(x, y) ? big : 0; };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int &v = at(x, y);
            if (!v)
                continue;
            const int up = y > y0 ? at(x, y - 1) : outsideVal(x, y - 1);
            const int lf = x > x0 ? at(x - 1, y) : outsideVal(x - 1, y);
            v = std::min({v, up + 1, lf + 1});
        }
    for (int y = y1; y >= y0; --y)
        for (int x = x1; x >= x0; --x) {
            int &v = at(x, y);
            if (!v)
                continue;
            const int dn = y < y1 ? at(x, y + 1) : outsideVal(x, y + 1);
            const int rt = x < x1 ? at(x + 1, y) : outsideVal(x + 1, y);
            v = std::min({v, dn + 1, rt + 1});
        }
    d->beginFigure();
    pen &= kRgbMask;
    for (int y = std::max(y0, 0); y <= std::min(y1, d->h() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, d->w() - 1); ++x) {
            const int v = at(x, y);
            if (!v)
                continue;
            // Pixels within w of the outside form the pen band; with w = 1 that is the one-pixel
            // rim. Deeper pixels take the brush when there is one, and are otherwise left as they
            // are.
            if (v <= w && penWidth >= 0)
                d->plotOnce(x, y, pen, d->drawMode);
            else if (brush)
                d->plotOnce(x, y, *brush & kRgbMask, d->drawMode);
        }
    d->notify();
}

void Surface::floodFill(int x, int y, Color border, Color fill)
{
    // Fills every 4-connected pixel that is not of the border colour, starting at (x, y), and
    // stops at the border colour and at the surface edges.
    if (!d->inside(x, y))
        return;
    const std::uint32_t b = toArgb(border) & kRgbMask;
    const std::uint32_t f = toArgb(fill);
    // Claim marks stop filled pixels from being visited again, even when the fill colour differs
    // from the border.
    auto open = [&](int px, int py) {
        return (d->row(py)[px] & kRgbMask) != b && !d->claimed(px, py);
    };
    d->beginFigure();
    // A start pixel of the border colour fills nothing and does not notify.
    if (!open(x, y))
        return;
    std::vector<QPoint> stack{{x, y}};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        const int py = s.y();
        if (!open(s.x(), py))
            continue;
        // Extends the span left and right as far as open pixels reach, then fills it directly,
        // ignoring the draw mode.
        int l = s.x(), r = s.x();
        while (l > 0 && open(l - 1, py))
            --l;
        while (r < d->w() - 1 && open(r + 1, py))
            ++r;
        for (int px = l; px <= r; ++px) {
            d->claim(px, py);
            d->row(py)[px] = f;
        }
        // Pushes one seed for each run of open pixels in the rows above and below the span.
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= d->h())
                continue;
            bool run = false;
            for (int px = l; px <= r; ++px) {
                const bool o = open(px, ny);
                if (o && !run)
                    stack.emplace_back(px, ny);
                run = o;
            }
        }
    }
    d->notify();
}

namespace {
// Clips a copy of w x h from (sx, sy) in a sw x sh source to (dx, dy) in a dw x dh destination.
bool clipCopy(int &dx, int &dy, int &w, int &h, int &sx, int &sy, int sw, int sh, int dw, int dh)
{
    // A negative source start moves the destination, and a negative destination moves the source;
    // the length is then cut to fit both. dx = −3, sx = 0, w = 10 gives dx = 0, sx = 3, w = 7.
    auto clipAxis = [](int &dst, int &src, int &len, int srcLen, int dstLen) {
        if (src < 0) {
            dst -= src;
            len += src;
            src = 0;
        }
        if (dst < 0) {
            src -= dst;
            len += dst;
            dst = 0;
        }
        len = std::min({len, srcLen - src, dstLen - dst});
        return len > 0;
    };
    return clipAxis(dx, sx, w, sw, dw) && clipAxis(dy, sy, h, sh, dh);
}
} // namespace

// The source rows of a block copy, clipped already. A copy within one surface whose rectangles
// overlap reads the whole source first, into one scratch buffer kept for all copies (no
// allocation and zero-filling of a new one per copy); any other copy reads the source directly.
Surface::SourceRows Surface::readSource(const Surface &src, int sx, int sy, int w, int h, int dx,
                                        int dy) const
{
    // A copy is treated as overlapping only when the source is this surface and the two rectangles
    // intersect. Otherwise it returns the source image's first row and its row stride in pixels.
    const bool overlap = &src == this && sx < dx + w && dx < sx + w && sy < dy + h && dy < sy + h;
    if (!overlap)
        return {src.d->row(sy) + sx, int(src.d->img.bytesPerLine() / qsizetype(sizeof(std::uint32_t)))};
    // Grows and never shrinks. It is thread_local, so each thread has its own buffer.
    static thread_local std::vector<std::uint32_t> scratch;
    const std::size_t size = std::size_t(w) * std::size_t(h);
    if (scratch.size() < size)
        scratch.resize(size);
    for (int y = 0; y < h; ++y)
        std::copy_n(src.d->row(sy + y) + sx, w, scratch.data() + std::size_t(y) * std::size_t(w));
    return {scratch.data(), w};
}

void Surface::bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, RasterOp op)
{
    // A negative size ends the program; sizes that clip to nothing just return.
    if (w < 0 || h < 0)
        endProgram("Surface::bitBlt: negative size " + std::to_string(w) + " x " + std::to_string(h));
    if (!clipCopy(dx, dy, w, h, sx, sy, src.width(), src.height(), width(), height()))
        return;
    const SourceRows source = readSource(src, sx, sy, w, h, dx, dy);
    for (int y = 0; y < h; ++y) {
        std::uint32_t *out = d->row(dy + y) + dx;
        const std::uint32_t *in = source.row(y);
        switch (op) {
        case RasterOp::SrcCopy:
            std::copy_n(in, w, out);
            break;
        case RasterOp::NotSrcCopy:
            // The raster operations combine the 24 colour bits and force the top byte to 0xFF.
            for (int x = 0; x < w; ++x) out[x] = 0xFF000000u | (~in[x] & kRgbMask);
            break;
        case RasterOp::SrcAnd:
            for (int x = 0; x < w; ++x) out[x] = 0xFF000000u | (out[x] & in[x] & kRgbMask);
            break;
        case RasterOp::SrcInvert:
            for (int x = 0; x < w; ++x) out[x] = 0xFF000000u | ((out[x] ^ in[x]) & kRgbMask);
            break;
        case RasterOp::SrcPaint:
            for (int x = 0; x < w; ++x) out[x] = 0xFF000000u | ((out[x] | in[x]) & kRgbMask);
            break;
        }
    }
    d->notify();
}

// Copies all source pixels except pure white (0xFFFFFF), which serves as the transparent colour.
void Surface::transparentBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy)
{
    if (w < 0 || h < 0)
        endProgram("Surface::transparentBlt: negative size " + std::to_string(w) + " x " +
                   std::to_string(h));
    if (!clipCopy(dx, dy, w, h, sx, sy, src.width(), src.height(), width(), height()))
        return;
    const SourceRows source = readSource(src, sx, sy, w, h, dx, dy);
    for (int y = 0; y < h; ++y) {
        std::uint32_t *out = d->row(dy + y) + dx;
        const std::uint32_t *in = source.row(y);
        for (int x = 0; x < w; ++x)
            if ((in[x] & kRgbMask) != kRgbMask)
                out[x] = in[x] | 0xFF000000u;
    }
    d->notify();
}

// Draws in the surface's font and foreground colour with the top-left corner at (x, y) in pixels.
void Surface::textOut(int x, int y, const std::string &text) { textOut(x, y, text, d->font, d->fore); }

void Surface::textOut(int x, int y, const std::string &text, const Font &f, Color c)
{
    d->drawText(x, y, text, f, c & kRgbMask);
    d->notify();
}

void Surface::textOutRotated(int x, int y, const std::string &text, const Font &f, Color c,
                             double degrees)
{
    if (!finite(degrees))
        endProgram("Surface::textOutRotated: invalid angle");
    c &= kRgbMask;
    // Draw the text upright on a scratch surface, then turn its pixels about the top-left
    // corner by nearest-neighbour sampling, so the result stays bilevel.
    const int pad = fonts::pixelSize(f.size);
    const int tw = fonts::textWidth(f, text) + 2 * pad;
    const int th = fonts::textHeight(f) + 2 * pad;
    // Black ink on white, so a scratch pixel whose colour bits are all zero is ink.
    Surface scratch(tw, th, colors::White);
    scratch.d->drawText(pad, pad, text, f, colors::Black);

    double deg = std::fmod(degrees, 360.0);
    if (deg < 0)
        deg += 360.0;
    double cs = std::cos(deg * kPi / 180.0), sn = std::sin(deg * kPi / 180.0);
    // Exact values for multiples of 90° keep tiny cos and sin errors from shifting the sampled
    // pixels.
    if (deg == 0) { cs = 1; sn = 0; }
    else if (deg == 90) { cs = 0; sn = 1; }
    else if (deg == 180) { cs = -1; sn = 0; }
    else if (deg == 270) { cs = 0; sn = -1; }
    // Text point (u, v) goes to (x + u cos + v sin, y - u sin + v cos).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Turns the corners of the scratch rectangle to get the area the text can cover. That area is
    // grown by a pixel and clipped to the surface below.
    for (const auto &[u, v] : {std::pair{-pad, -pad}, std::pair{tw - pad, -pad},
                               std::pair{-pad, th - pad}, std::pair{tw - pad, th - pad}}) {
        const double X = u * cs + v * sn, Y = -u * sn + v * cs;
        minX = std::min(minX, X);
        maxX = std::max(maxX, X);
        minY = std::min(minY, Y);
        maxY = std::max(maxY, Y);
    }
    const int bx0 = std::max(x + int(std::floor(minX)) - 1, 0);
    const int bx1 = std::min(x + int(std::ceil(maxX)) + 1, d->w() - 1);
    const int by0 = std::max(y + int(std::floor(minY)) - 1, 0);
    const int by1 = std::min(y + int(std::ceil(maxY)) + 1, d->h() - 1);
    const std::uint32_t argb = toArgb(c);
    for (int Y = by0; Y <= by1; ++Y) {
        std::uint32_t *line = d->row(Y);
        for (int X = bx0; X <= bx1; ++X) {
            // Inverse mapping from each pixel centre back into the scratch surface. At 90°, the
            // forward map sends (u, v) to (x + v, y − u), so the text runs upward from (x, y).
            const double ddx = X + 0.5 - x, ddy = Y + 0.5 - y;
            const int u = int(std::floor(ddx * cs - ddy * sn)) + pad;
            const int v = int(std::floor(ddx * sn + ddy * cs)) + pad;
            if (u < 0 || v < 0 || u >= tw || v >= th)
                continue;
            if ((scratch.d->row(v)[u] & kRgbMask) == 0)
                line[X] = argb;
        }
    }
    // Records the text at its unrotated position.
    if (!text.empty())
        d->transcript.push_back({text, x, y, c, f.size});
    d->notify();
}

// ---- transcript --------------------------------------------------------------------------

const std::vector<TextRecord> &Surface::transcript() const { return d->transcript; }

std::string Surface::transcriptText() const
{
    // One line per record, each ending in '\n'; an empty transcript gives an empty string.
    std::string out;
    for (const TextRecord &r : d->transcript) {
        out += r.text;
        out += '\n';
    }
    return out;
}

// Returns whether QImage::save managed to write the PNG.
bool Surface::savePng(const QString &path) const { return d->img.save(path, "PNG"); }

} // namespace platform
