#include "platform/fonts.h"

#include "platform/chars.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace platform::fonts {

namespace {

std::string lower(const std::string &s)
{
    std::string out = s;
    for (char &ch : out)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Windows-1252 codes 0x80 to 0x9F; the five codes the code page leaves undefined stand for the
// control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Symbol font's printable codes from 32 on; 0 marks a code without a glyph. Codes that
// coincide with ASCII punctuation and digits are the same characters. The arrow extenders
// (189, 190) and the angle brackets (225, 241) use the nearest characters the substitute font
// has.
constexpr std::array<char16_t, 224> kSymbol = {
    // 32
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 48
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 64
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 80
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 96
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 112
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x0000,
    // 128 to 159: control codes, nothing printable
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 160
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 176
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x2502, 0x2500, 0x21B5,
    // 192
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 208
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 224
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 240
    0x0000, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0000,
};

// Courier New's advance is 1229 of its 2048 units per em; the cell is that fraction of the
// em height, rounded, as a hinted rasteriser lays it out (20 pt bold: 27 px em, 16 px cell).
constexpr int kMonoAdvanceUnits = 1229;
constexpr int kUnitsPerEm = 2048;

struct MetricsKey {
    std::string name;
    int pixels;
    bool bold, italic;
    bool operator==(const MetricsKey &) const = default;
};
struct MetricsKeyHash {
    std::size_t operator()(const MetricsKey &k) const
    {
        return std::hash<std::string>()(k.name) ^ (std::size_t(k.pixels) << 3) ^
               (std::size_t(k.bold) << 1) ^ std::size_t(k.italic);
    }
};
struct FontMetricsCache {
    int ascent = 0;
    int descent = 0;
    std::array<int, 256> advance{};
    GlyphPlacement placement;
};

// Courier New at 20 points: a 27-row em whose glyphs stand in the 25 rows from row 4 (below
// the internal leading) to row 28. Other sizes keep the same proportions.
constexpr int kBandEm = 27;
constexpr int kBandFirst = 4;
constexpr int kBandRows = 25;

int advanceOfCell(int pixels)
{
    return int(std::lround(double(pixels) * kMonoAdvanceUnits / kUnitsPerEm));
}

QFont faceAt(const Font &f, int pixels)
{
    QFont q = qfont(f);
    q.setPixelSize(pixels);
    q.setUnderline(false);
    q.setStrikeOut(false);
    return q;
}

// Highest and lowest ink rows of the printable ASCII characters, relative to the baseline.
std::pair<int, int> asciiInkRows(const QFont &q)
{
    const QFontMetrics fm(q);
    const int pad = q.pixelSize();
    const int w = fm.maxWidth() + 2 * pad;
    const int h = fm.height() + 2 * pad;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    int top = h, bottom = -1;
    for (char16_t c = 33; c < 127; ++c) {
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(q);
            p.setPen(Qt::white);
            p.drawText(QPointF(pad, pad + fm.ascent()), QString(QChar(c)));
        }
        for (int y = 0; y < h; ++y) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if ((line[x] >> 24) >= 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    break;
                }
        }
    }
    const int baseline = pad + fm.ascent();
    return {top - baseline, bottom - baseline};
}

GlyphPlacement placementFor(const Font &f, int pixels, int ascent)
{
    if (!isMonospaced(f.name) || pixels < 8)
        return {pixels, 0, ascent};
    const GlyphBand band = monospacedBand(f);
    // The largest face whose ASCII glyphs fit the band, its tallest glyph at the band's top.
    for (int face = pixels; face >= pixels * 3 / 4; --face) {
        const auto [top, bottom] = asciiInkRows(faceAt(f, face));
        if (bottom - top + 1 <= band.count)
            return {face, (advanceOfCell(pixels) - advanceOfCell(face)) / 2, band.first - top};
    }
    return {pixels, 0, ascent};
}

// Asking Qt for metrics per character is slow; metrics of a font are fixed, so keep them.
const FontMetricsCache &metricsFor(const Font &f)
{
    static std::mutex mutex;
    static std::unordered_map<MetricsKey, FontMetricsCache, MetricsKeyHash> cache;
    const MetricsKey key{lower(f.name), pixelSize(f.size), f.bold, f.italic};
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    FontMetricsCache m;
    const QFontMetrics fm(qfont(f));
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    const bool symbol = isSymbolFont(f.name);
    const bool mono = isMonospaced(f.name);
    const int cell = advanceOfCell(key.pixels);
    for (int c = 0; c < 256; ++c) {
        if (mono) {
            m.advance[c] = cell;
            continue;
        }
        const QChar ch = symbol ? symbolToUnicode(static_cast<unsigned char>(c))
                                : fromCp1252(static_cast<unsigned char>(c));
        m.advance[c] = (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0))
                           ? 0
                           : fm.horizontalAdvance(ch);
    }
    m.placement = placementFor(f, key.pixels, m.ascent);
    return cache.emplace(key, m).first->second;
}

} // namespace

GlyphBand monospacedBand(const Font &f)
{
    const int pixels = pixelSize(f.size);
    const int first = int(std::lround(double(pixels) * kBandFirst / kBandEm));
    const int rows = int(std::lround(double(pixels) * kBandRows / kBandEm));
    return {first, rows};
}

GlyphPlacement glyphPlacement(const Font &f) { return metricsFor(f).placement; }

QFont drawingFont(const Font &f) { return faceAt(f, glyphPlacement(f).facePixels); }

QString familyFor(const std::string &name)
{
    const std::string n = lower(name);
    if (n == "courier new" || n == "courier")
        return QStringLiteral("Liberation Mono");
    if (n == "times new roman" || n == "times")
        return QStringLiteral("Liberation Serif");
    if (n == "symbol")
        return QStringLiteral("DejaVu Sans");
    // Arial, MS Sans Serif, Tahoma, Verdana and any name we do not know.
    return QStringLiteral("Liberation Sans");
}

bool isSymbolFont(const std::string &name) { return lower(name) == "symbol"; }

bool isMonospaced(const std::string &name)
{
    const std::string n = lower(name);
    return n == "courier new" || n == "courier";
}

int pixelSize(double points)
{
    if (!(points > 0))
        return 1;
    // points * 96 / 72 with halves going to the even neighbour (the default rounding mode).
    const int px = int(std::nearbyint(points * 4.0 / 3.0));
    return px < 1 ? 1 : px;
}

QFont qfont(const Font &f)
{
    QFont q(familyFor(f.name));
    q.setPixelSize(pixelSize(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    q.setKerning(false);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias |
                                            QFont::NoFontMerging));
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setFixedPitch(isMonospaced(f.name));
    return q;
}

std::optional<RaisedCharacter> raisedCharacter(const Font &f, unsigned char c)
{
    if (!isMonospaced(f.name))
        return std::nullopt;
    char base = 0;
    if (c >= chars::RaisedZeroCode && c <= chars::RaisedZeroCode + 9) {
        base = char('0' + (c - chars::RaisedZeroCode));
    } else {
        static const std::pair<const std::string *, char> kSigns[] = {
            {&chars::RaisedM, 'm'},         {&chars::RaisedN, 'n'},
            {&chars::RaisedP, 'p'},         {&chars::RaisedPoint, '.'},
            {&chars::RaisedPlus, '+'},      {&chars::RaisedMinus, '-'},
            {&chars::RaisedOpenParen, '('}, {&chars::RaisedCloseParen, ')'},
            {&chars::RaisedX, 'x'},
        };
        for (const auto &[code, sign] : kSigns)
            if (static_cast<unsigned char>((*code)[0]) == c)
                base = sign;
    }
    if (base == 0)
        return std::nullopt;
    RaisedCharacter r;
    r.base = base;
    r.face = f;
    r.face.size = f.size * 0.7;
    r.face.underline = false;
    r.face.strikethrough = false;
    // The smaller face's tallest glyphs start where the font's own do, so nothing rises above
    // the rows the text grid erases.
    const GlyphBand band = monospacedBand(f);
    r.dy = band.first - monospacedBand(r.face).first;
    if (base == '.') {
        // A point at the smaller face's baseline would pass for a full stop: lift it a little.
        r.dx = int(std::lround(0.05 * charAdvance(f, c)));
        r.dy -= int(std::lround(0.1 * band.count));
    }
    return r;
}

int charAdvance(const Font &f, unsigned char c) { return metricsFor(f).advance[c]; }

int textWidth(const Font &f, const std::string &text)
{
    const FontMetricsCache &m = metricsFor(f);
    int w = 0;
    for (unsigned char c : text)
        w += m.advance[c];
    return w;
}

int textHeight(const Font &f)
{
    const FontMetricsCache &m = metricsFor(f);
    return m.ascent + m.descent;
}

int ascent(const Font &f) { return metricsFor(f).ascent; }

QChar fromCp1252(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return QChar(kCp1252High[c - 0x80]);
    return QChar(char16_t(c));
}

QString fromCp1252(const std::string &bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (unsigned char c : bytes)
        out.append(fromCp1252(c));
    return out;
}

std::optional<std::string> toCp1252(const QString &text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
            if (kCp1252High[i] == u) {
                out.push_back(char(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt; // includes surrogates: nothing outside the BMP has a code
    }
    return out;
}

QChar symbolToUnicode(unsigned char c)
{
    if (c < 32)
        return QChar();
    return QChar(kSymbol[c - 32]);
}

} // namespace platform::fonts
