#include "engine/text/artwork.h"

#include "engine/text/glyphs.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/forms.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using platform::Color;
using platform::rgb;
using platform::makeFont;

namespace {

QColor qc(Color c)
{
    return QColor(platform::red(c), platform::green(c), platform::blue(c));
}

// A painter for artwork: whole pixels, no smoothing, as everything else on screen.
struct ArtPainter : QPainter {
    explicit ArtPainter(QImage *img) : QPainter(img)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
    }
};

void centredText(QPainter &p, const QRect &r, const std::string &text, const platform::Font &f,
                 Color c)
{
    p.setFont(platform::fonts::qfont(f));
    p.setPen(qc(c));
    p.drawText(r, Qt::AlignCenter, platform::fonts::fromCp1252(text));
}

// The three sets of the glyph sheet: strip base row, back and fore colour.
struct GlyphSet {
    int base;
    Color back;
    Color fore;
};
constexpr GlyphSet kSets[3] = {
    {200, rgb(0, 0, 255), rgb(255, 255, 255)},
    {285, rgb(255, 255, 255), rgb(0, 0, 0)},
    {370, rgb(128, 255, 255), rgb(0, 0, 0)},
};

// Rows of the lesson font's ink, relative to the top of its text: where letters beside a
// sheet image stand.
struct FontRows {
    int xTop;       // top of "x"
    int baseline;   // bottom of "x"
    int ascender;   // top of "b"
    int descender;  // bottom of "p"
    double middle;  // middle of "+"
};

QRect inkOf(const std::string &text, const platform::Font &f)
{
    const int pad = 40;
    platform::Surface s(120, 120, rgb(0, 0, 0));
    s.textOut(pad, pad, text, f, rgb(255, 255, 255));
    QRect r;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != rgb(0, 0, 0))
                r |= QRect(x - pad, y - pad, 1, 1);
    return r;
}

const FontRows &lessonRows()
{
    static const FontRows rows = [] {
        const platform::Font f = makeFont("Courier New", 20, true);
        const QRect x = inkOf("x", f), b = inkOf("b", f), p = inkOf("p", f), plus = inkOf("+", f);
        return FontRows{x.top(), x.bottom(), b.top(), p.bottom(), (plus.top() + plus.bottom()) / 2.0};
    }();
    return rows;
}

// A sheet image: a Symbol character fitted to the font beside it.
struct SheetSymbol {
    int code;           // special character code
    int symbolCode;     // its Symbol-font character
    enum Fit { Letter, Tall, Middle } fit;
    int width;          // Middle: the width of its ink
};
const SheetSymbol kSheetSymbols[] = {
    {135, 172, SheetSymbol::Middle, 14}, // left arrow
    {136, 174, SheetSymbol::Middle, 14}, // right arrow
    {218, 165, SheetSymbol::Middle, 14}, // infinity
    {226, 187, SheetSymbol::Middle, 13}, // approximately, as wide as "="
    {230, 97, SheetSymbol::Letter, 0},   // alpha, as high as "x"
    {231, 98, SheetSymbol::Tall, 0},     // beta, from the top of "b" down
    {249, 112, SheetSymbol::Letter, 0},  // pi, as high as "x"
};

struct Placed {
    int symbolCode;
    platform::Font font;
    int dx;
    int dy;
};

// The Symbol size and offset that put the character's ink where the font's letters would be.
// `shift` is the row of the target at which the cell's top row lands after its copy.
Placed placeSymbol(const SheetSymbol &sym, const FontRows &rows, int shift)
{
    // Fitting renders the character at many sizes: do it once per image and copy row.
    static std::map<std::pair<int, int>, Placed> done;
    const auto known = done.find({sym.code, shift});
    if (known != done.end())
        return known->second;
    const int cellRows = 25;
    // Ink rows wanted, in the target's rows below the text's top.
    int top = rows.xTop, bottom = rows.baseline;
    if (sym.fit == SheetSymbol::Tall) {
        top = rows.ascender;
        bottom = std::min(rows.descender, shift + cellRows - 1);
    }
    Placed best{sym.symbolCode, makeFont("Symbol", 16, true), 0, 0};
    QRect bestInk;
    int bestMiss = 1 << 20;
    for (int px = 10; px <= 40; ++px) {
        const platform::Font f = makeFont("Symbol", px * 0.75, true);
        const QRect ink = inkOf(platform::Chr(sym.symbolCode), f);
        if (ink.isEmpty() || ink.width() > 15 || ink.height() > cellRows)
            continue;
        const int miss = sym.fit == SheetSymbol::Middle ? std::abs(ink.width() - sym.width)
                                                         : std::abs(ink.height() - (bottom - top + 1));
        if (miss < bestMiss) {
            bestMiss = miss;
            best.font = f;
            bestInk = ink;
        }
    }
    best.dx = (16 - bestInk.width()) / 2 - bestInk.left();
    int inkTop;
    if (sym.fit == SheetSymbol::Middle)
        inkTop = int(std::lround(rows.middle - (bestInk.height() - 1) / 2.0));
    else if (sym.fit == SheetSymbol::Tall)
        inkTop = top;
    else
        inkTop = bottom - bestInk.height() + 1; // on the baseline
    // Inside the cell whatever the fit.
    inkTop = std::clamp(inkTop, shift, shift + cellRows - bestInk.height());
    best.dy = inkTop - shift - bestInk.top();
    done.emplace(std::make_pair(sym.code, shift), best);
    return best;
}

void drawGlyphSheet(platform::Surface &s)
{
    s.resize(921, 455);
    s.setPixelScale();
    s.setBackColor(rgb(236, 236, 236));
    s.setFontTransparent(true);
    const platform::Font label = makeFont("Arial", 9, true);
    s.textOut(20, 8, "Glyph sheet of the special characters", makeFont("Arial", 12, true), 0);
    const char *names[3] = {"Set 1: lesson panel (white on blue)", "Set 2: wiper box (black on white)",
                            "Set 3: answer boxes (black on light cyan)"};
    for (int set = 0; set < 3; ++set) {
        const GlyphSet &g = kSets[set];
        // Each set's three strips with a spare row below (the pi image is read one row low).
        s.fillRect(20, g.base, 20 + 43 * 16, g.base + 77, g.back);
        s.textOut(20 + 43 * 16 + 8, g.base, names[set], label, 0);
        s.textOut(20 + 43 * 16 + 8, g.base + 25, "codes 127-169, 170-212, 213-255", label, 0);
        // Column numbers over the first set.
        for (int col = 0; set == 0 && col < 43; col += 6)
            s.textOut(20 + col * 16, g.base - 14, platform::NumStr(col + 1), label, 0);

        // Each image stands where the font's characters beside it will stand after the copy:
        // letters on the baseline at the height of their kind, the arrows, approximately and
        // infinity on the middle of "+", all inside the 16 x 25 cell.
        const int copyRow = glyphs::sheetCopyRow(set + 1);
        for (const SheetSymbol &sym : kSheetSymbols) {
            const glyphs::SheetCell c = glyphs::sheetCell(set + 1, sym.code);
            // Pi is read one row below its cell.
            const int shift = copyRow - (sym.code == 249 ? 1 : 0);
            const Placed at = placeSymbol(sym, lessonRows(), shift);
            s.textOut(c.x + at.dx, c.y + at.dy, platform::Chr(at.symbolCode), at.font, g.fore);
        }
    }
}

} // namespace

platform::Surface &glyphSheet()
{
    platform::Surface &s = platform::ImageStore::picture("frmHoldPictures", 19);
    if (s.width() != 921 || s.height() != 455)
        drawGlyphSheet(s);
    return s;
}

QImage windowGradient()
{
    QImage img(892, 663, QImage::Format_RGB32);
    const QColor top(222, 214, 246), mid(255, 255, 255), bottom(198, 222, 247);
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
        const double t = double(y) / (h - 1);
        QColor a = t < 0.5 ? top : mid;
        QColor b = t < 0.5 ? mid : bottom;
        const double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
        const QRgb c = qRgb(int(std::lround(a.red() + (b.red() - a.red()) * u)),
                            int(std::lround(a.green() + (b.green() - a.green()) * u)),
                            int(std::lround(a.blue() + (b.blue() - a.blue()) * u)));
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(line, line + img.width(), c);
    }
    return img;
}

QImage navButtonImage(const std::string &line1, const std::string &line2, bool light)
{
    QImage img(95, 40, QImage::Format_RGB32);
    img.fill(light ? QColor(96, 112, 200) : QColor(0, 0, 128));
    ArtPainter p(&img);
    p.setPen(light ? QColor(200, 208, 255) : QColor(64, 64, 192));
    p.drawRect(0, 0, 94, 39);
    const platform::Font f = makeFont("Arial", 8.25, true);
    if (line2.empty()) {
        centredText(p, QRect(0, 0, 95, 40), line1, f, rgb(255, 255, 255));
    } else {
        centredText(p, QRect(0, 4, 95, 16), line1, f, rgb(255, 255, 255));
        centredText(p, QRect(0, 20, 95, 16), line2, f, rgb(255, 255, 255));
    }
    return img;
}

QImage continueButtonImage()
{
    // The lettering stands on the button's pale cyan, which shows through the image's mask.
    QImage img(95, 40, QImage::Format_RGB32);
    img.fill(QColor(192, 255, 255));
    ArtPainter p(&img);
    p.setPen(QColor(0, 0, 128));
    p.drawRect(1, 1, 92, 37);
    centredText(p, QRect(0, 0, 95, 40), "CONTINUE", makeFont("Arial", 9.75, true), rgb(0, 0, 128));
    return img;
}

QImage sectionImage(int section, int colouring)
{
    static const Color backs[3] = {rgb(0, 224, 0), rgb(192, 255, 192), rgb(192, 192, 192)};
    static const char *words[4][2] = {
        {"LESSON", "CONCEPT"}, {"SEE", "EXAMPLES"}, {"PRACTICE", "PROBLEMS"}, {"LESSON", "TEST"}};
    const int k = std::clamp(colouring, 0, 2);
    const int sct = std::clamp(section, 1, 4);
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(qc(backs[k]));
    ArtPainter p(&img);
    const QColor ink = k == 2 ? QColor(96, 96, 96) : QColor(0, 0, 128);
    p.setPen(QPen(ink, 2));
    p.drawRect(1, 1, 97, 97);
    // The icon above the words.
    p.setPen(QPen(ink, 2));
    switch (sct) {
    case 1: // a lit bulb of ideas: a page with lines
        p.drawRect(35, 10, 30, 38);
        for (int y = 18; y <= 40; y += 6)
            p.drawLine(40, y, 60, y);
        break;
    case 2: // an eye
        p.drawEllipse(28, 18, 44, 22);
        p.setBrush(ink);
        p.drawEllipse(44, 23, 12, 12);
        p.setBrush(Qt::NoBrush);
        break;
    case 3: // a pencil over a line
        p.drawLine(32, 44, 66, 12);
        p.drawLine(38, 48, 72, 16);
        p.drawLine(32, 44, 38, 48);
        p.drawLine(28, 50, 72, 50);
        break;
    default: // a check mark in a box
        p.drawRect(34, 12, 32, 32);
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(40, 28, 48, 38);
        p.drawLine(48, 38, 62, 16);
        break;
    }
    const platform::Font f = makeFont("Arial", 9, true);
    centredText(p, QRect(0, 56, 100, 18), words[sct - 1][0], f, k == 2 ? rgb(96, 96, 96) : rgb(0, 0, 128));
    centredText(p, QRect(0, 74, 100, 18), words[sct - 1][1], f, k == 2 ? rgb(96, 96, 96) : rgb(0, 0, 128));
    return img;
}

QImage screenBoxBanner()
{
    QImage img(296, 58, QImage::Format_RGB32);
    img.fill(QColor(198, 222, 255));
    ArtPainter p(&img);
    p.setPen(QColor(0, 0, 255));
    p.drawRect(0, 0, 295, 57);
    p.drawRect(2, 2, 291, 53);
    centredText(p, QRect(0, 2, 296, 15), "Lesson Concept Screen #", makeFont("Arial", 8.25, true),
                rgb(0, 0, 160));
    return img;
}

QImage answerBoxBackground(int box)
{
    const int k = std::clamp(box, 1, 5);
    QImage img(133, 33, QImage::Format_RGB32);
    img.fill(QColor(128, 255, 255));
    ArtPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawEllipse(104, 4, 24, 24);
    centredText(p, QRect(104, 4, 25, 25), std::string(1, char('A' + k - 1)),
                makeFont("Arial", 12, true), rgb(0, 0, 0));
    return img;
}

QImage correctPicture()
{
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(QColor(231, 231, 231));
    ArtPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(4, 4, 40, 34);
    QPolygon tail;
    tail << QPoint(14, 34) << QPoint(10, 46) << QPoint(24, 37);
    p.drawPolygon(tail);
    centredText(p, QRect(4, 4, 40, 34), "i", makeFont("Times New Roman", 18, true), rgb(255, 255, 255));
    return img;
}

QImage incorrectPicture()
{
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(QColor(231, 231, 231));
    ArtPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(QColor(255, 255, 0));
    QPolygon tri;
    tri << QPoint(25, 4) << QPoint(46, 44) << QPoint(4, 44);
    p.drawPolygon(tri);
    centredText(p, QRect(4, 14, 42, 30), "!", makeFont("Arial", 16, true), rgb(0, 0, 0));
    return img;
}
