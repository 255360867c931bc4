#include "surface_helpers.h"

#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace platform;
using namespace surfacetest;

namespace {

constexpr Color Blue = colors::Blue;
constexpr Color White = colors::White;

const Font kLessonFont{"Courier New", 20, true};

// Ink of a text drawn alone on a fresh surface, relative to where it was drawn.
std::set<std::pair<int, int>> inkOf(const std::string &text, const Font &f, int pad = 40)
{
    Surface s(fonts::textWidth(f, text) + 2 * pad, fonts::textHeight(f) + 2 * pad, Blue);
    s.textOut(pad, pad, text, f, White);
    std::set<std::pair<int, int>> out;
    for (const auto &[x, y] : pixelsOf(s, White))
        out.insert({x - pad, y - pad});
    return out;
}

// What Qt itself draws of one Unicode character in the font's substitute, bilevel, relative to
// the text's top-left corner: the reference for fonts drawn at their own size and baseline.
std::set<std::pair<int, int>> qtInkOf(char16_t unicode, const Font &f, int pad = 30)
{
    QImage ref(80, 80, QImage::Format_RGB32);
    ref.fill(Qt::black);
    {
        QPainter p(&ref);
        p.setFont(fonts::qfont(f));
        p.setPen(Qt::white);
        p.drawText(QPointF(pad, pad + fonts::ascent(f)), QString(QChar(unicode)));
    }
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (qGray(ref.pixel(x, y)) > 127)
                out.insert({x - pad, y - pad});
    return out;
}

std::set<std::pair<int, int>> moved(const std::set<std::pair<int, int>> &ink, int dx, int dy)
{
    std::set<std::pair<int, int>> out;
    for (const auto &[x, y] : ink)
        out.insert({x + dx, y + dy});
    return out;
}

} // namespace

// ---- fonts --------------------------------------------------------------------------------

TEST(Fonts, NamesMapOntoTheFontsWeHave)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Courier New", "Liberation Mono"},   {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Tahoma", "Liberation Sans"},
        {"Verdana", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
        {"Symbol", "DejaVu Sans"},            {"courier new", "Liberation Mono"},
    };
    for (const auto &[name, family] : cases) {
        EXPECT_EQ(fonts::familyFor(name), QString::fromLatin1(family)) << name;
        // The mapped family is really installed and used, not a fallback.
        EXPECT_EQ(QFontInfo(fonts::qfont(Font{name, 12})).family(), QString::fromLatin1(family)) << name;
    }
    EXPECT_TRUE(fonts::isSymbolFont("Symbol"));
    EXPECT_FALSE(fonts::isSymbolFont("Arial"));
    EXPECT_TRUE(fonts::isMonospaced("Courier New"));
    EXPECT_FALSE(fonts::isMonospaced("Times New Roman"));
}

TEST(Fonts, PointsBecomePixelsAt96DotsPerInch)
{
    const std::pair<double, int> cases[] = {
        {20, 27}, {8.25, 11}, {12, 16}, {15, 20}, {8, 11}, {10, 13}, {14, 19}, {18, 24}, {16, 21},
        {1.875, 2}, {1.125, 2}, // halves to even: 2.5 -> 2, 1.5 -> 2
        {0.375, 1},             // never below one pixel
    };
    for (const auto &[points, pixels] : cases)
        EXPECT_EQ(fonts::pixelSize(points), pixels) << points;

    const QFont q = fonts::qfont(kLessonFont);
    EXPECT_EQ(q.pixelSize(), 27);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.styleStrategy() & QFont::NoAntialias);
}

TEST(Fonts, LessonFontAdvancesSixteenPixelsPerCharacter)
{
    for (unsigned char c : std::string("iMW .|\xE9"))
        EXPECT_EQ(fonts::charAdvance(kLessonFont, c), 16) << int(c);
    EXPECT_EQ(fonts::textWidth(kLessonFont, std::string(40, 'x')), 640);
    EXPECT_GT(fonts::textHeight(kLessonFont), 25);
    EXPECT_LT(fonts::ascent(kLessonFont), fonts::textHeight(kLessonFont));
    // A proportional font uses its own advances.
    const Font sans{"Arial", 12};
    EXPECT_LT(fonts::charAdvance(sans, 'i'), fonts::charAdvance(sans, 'W'));
    EXPECT_EQ(fonts::textWidth(sans, "iW"), fonts::charAdvance(sans, 'i') + fonts::charAdvance(sans, 'W'));
}

TEST(Fonts, Windows1252RoundTripsEveryByte)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(char(c));
    const QString u = fonts::fromCp1252(all);
    ASSERT_EQ(u.size(), 256);
    EXPECT_EQ(fonts::toCp1252(u), all);

    EXPECT_EQ(fonts::fromCp1252(0x80), QChar(0x20AC));
    EXPECT_EQ(fonts::fromCp1252(0x92), QChar(0x2019));
    EXPECT_EQ(fonts::fromCp1252(0x9F), QChar(0x0178));
    EXPECT_EQ(fonts::fromCp1252(0xE9), QChar(0x00E9));
    for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(fonts::fromCp1252(undefined), QChar(undefined));

    EXPECT_EQ(fonts::toCp1252(QStringLiteral("caf\u00e9 \u20ac5")), std::string("caf\xE9 \x80" "5"));
    EXPECT_EQ(fonts::toCp1252(QString(QChar(0x0100))), std::nullopt); // no code
    EXPECT_EQ(fonts::toCp1252(QString(QChar(0x0080))), std::nullopt); // 0x80 is the euro sign
    EXPECT_EQ(fonts::toCp1252(QString::fromUtf8("\xF0\x9F\x98\x80")), std::nullopt);
}

TEST(Fonts, SymbolCodesGiveTheirCharacters)
{
    EXPECT_EQ(fonts::symbolToUnicode(112), QChar(0x03C0));
    EXPECT_EQ(fonts::symbolToUnicode(165), QChar(0x221E));
    EXPECT_EQ(fonts::symbolToUnicode(174), QChar(0x2192));
    EXPECT_EQ(fonts::symbolToUnicode(97), QChar(0x03B1));
    EXPECT_EQ(fonts::symbolToUnicode(43), QChar('+'));
}

// ---- text on a surface --------------------------------------------------------------------

TEST(SurfaceText, AnchoredTopLeftWithATransparentBackground)
{
    Surface s(200, 60, Blue);
    s.fillRect(0, 0, 200, 60, colors::Green);
    s.setPixel(22, 13, colors::Red); // inside the cell, between strokes of "-"
    s.textOut(20, 10, "-", kLessonFont, White);
    const QRect ink = boundsNot(s, colors::Green);
    EXPECT_GE(ink.left(), 20);
    EXPECT_LT(ink.right(), 36);
    EXPECT_GE(ink.top(), 10);
    EXPECT_EQ(s.pixel(22, 13), colors::Red);
    for (const auto &[x, y] : pixelsNot(s, colors::Green))
        EXPECT_TRUE(s.pixel(x, y) == White || (x == 22 && y == 13));

    // Where it lands depends on nothing but (x, y).
    EXPECT_EQ(inkOf("Hg", kLessonFont, 10), inkOf("Hg", kLessonFont, 33));
}

TEST(SurfaceText, EachLessonFontCharacterSitsInItsOwnCell)
{
    const std::string line = "MWm@#%&QqWgjy|{}_-=+*/\\\xC9\xE9\xC7\xF1()[]<>?!01234";
    ASSERT_EQ(line.size(), 40u);
    const auto whole = inkOf(line, kLessonFont);
    // The line spans exactly 40 cells of 16 pixels.
    int minX = 1000, maxX = -1;
    for (const auto &[x, y] : whole) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LT(maxX, 640);
    EXPECT_GE(maxX, 624); // the last character is drawn in the last cell
    // The line is exactly the characters drawn one by one at 16-pixel steps, each inside its cell.
    std::set<std::pair<int, int>> cells;
    for (std::size_t k = 0; k < line.size(); ++k) {
        for (const auto &[x, y] : inkOf(line.substr(k, 1), kLessonFont)) {
            EXPECT_GE(x, 0) << "character " << k;
            EXPECT_LT(x, 16) << "character " << k;
            cells.insert({x + 16 * int(k), y});
        }
    }
    EXPECT_EQ(whole, cells);
}

TEST(SurfaceText, MonospacedGlyphsStayInTheBandOfTheirRow)
{
    // The text grid erases and moves the 25 rows from 4 below a row's top: every printable ASCII
    // character, and the Latin-1 signs lessons print, of the lesson font and of the answer boxes'
    // font keeps to them and to its 16 columns, with the baseline where Courier New has it.
    std::string chars = "\xB2\xB3\xB7\xD7\xF7\xB0\xB1";
    for (char c = 33; c < 127; ++c)
        chars += c;
    for (const Font &f : {kLessonFont, Font{"Courier New", 20.25, true}, Font{"Courier New", 20}}) {
        const fonts::GlyphBand band = fonts::monospacedBand(f);
        EXPECT_EQ(band.first, 4);
        EXPECT_EQ(band.count, 25);
        int top = 100, bottom = -100;
        for (char c : chars) {
            for (const auto &[x, y] : inkOf(std::string(1, c), f)) {
                EXPECT_TRUE(x >= 0 && x < 16 && y >= 4 && y < 29)
                    << "character " << int(static_cast<unsigned char>(c)) << " at (" << x << ", " << y << ")";
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_EQ(top, 4) << "the tallest glyph starts at the band's top";
        int base = -1;
        for (const auto &p : inkOf("x", f))
            base = std::max(base, p.second);
        EXPECT_EQ(base, 22);
    }
    // Smaller sizes keep the same proportions: 14 points (19 pixels) in rows 3 to 20.
    const Font small{"Courier New", 14, true};
    EXPECT_EQ(fonts::monospacedBand(small).first, 3);
    EXPECT_EQ(fonts::monospacedBand(small).count, 18);
    for (char c = 33; c < 127; ++c)
        for (const auto &[x, y] : inkOf(std::string(1, c), small))
            EXPECT_TRUE(y >= 3 && y < 21) << "character " << int(c) << " at row " << y;
    // A proportional font draws at its own size on its own baseline.
    const Font sans{"Arial", 12, true};
    EXPECT_EQ(fonts::glyphPlacement(sans).facePixels, 16);
    EXPECT_EQ(fonts::glyphPlacement(sans).baseline, fonts::ascent(sans));
}

TEST(SurfaceText, SymbolFontCodesDrawTheSymbolGlyphs)
{
    for (const auto &[code, unicode, points] :
         {std::tuple{112, 0x03C0, 18.0}, std::tuple{165, 0x221E, 18.0}, std::tuple{174, 0x2192, 16.0}}) {
        const Font sym{"Symbol", points, true};
        const int pad = 30;
        const auto expected = qtInkOf(char16_t(unicode), sym, pad);
        const auto ink = inkOf(std::string(1, char(code)), sym, pad);
        EXPECT_FALSE(ink.empty()) << code;
        EXPECT_EQ(ink, expected) << code;
        // and not the Latin character of the same code
        EXPECT_NE(ink, inkOf(std::string(1, char(code)), Font{"Arial", points, true}, pad)) << code;
    }
}

TEST(SurfaceText, LessonFontDrawsItsRaisedCodesAsSmallCharactersAtTheTopOfTheCell)
{
    // Each code is its character in the 14-point face, the size lesson text raises exponents
    // at, started one row lower so that its tallest glyphs begin at the band's top row 4.
    const Font small{"Courier New", 14, true};
    const std::pair<int, char> cases[] = {
        {143, '0'}, {144, '1'}, {145, '2'}, {146, '3'}, {147, '4'}, {148, '5'}, {149, '6'},
        {150, '7'}, {151, '8'}, {152, '9'}, {153, 'm'}, {154, 'n'}, {155, 'p'}, {157, '+'},
        {130, '-'}, {179, '('}, {180, ')'}, {220, 'x'},
    };
    for (const auto &[code, base] : cases) {
        const auto ink = inkOf(std::string(1, char(code)), kLessonFont);
        EXPECT_EQ(ink, moved(inkOf(std::string(1, base), small), 0, 1)) << code;
        for (const auto &[x, y] : ink)
            EXPECT_TRUE(x >= 0 && x < 16 && y >= 4 && y < 29) << code << " at (" << x << ", " << y << ")";
    }
    // The raised 2 keeps to the upper part of the cell: it ends well above the baseline (row
    // 22) on which the ordinary 2 stands, and it is a digit, not the quotation mark of the
    // code page.
    const QRect two = [] {
        QRect r;
        for (const auto &[x, y] : inkOf("\x91", kLessonFont))
            r |= QRect(x, y, 1, 1);
        return r;
    }();
    EXPECT_EQ(two.top(), 5);
    EXPECT_LE(two.bottom(), 17);
    EXPECT_GE(two.height(), 10);
    EXPECT_GE(two.width(), 7);
    // The raised point stands higher than a point of the smaller face would.
    const auto point = inkOf("\x9C", kLessonFont);
    ASSERT_FALSE(point.empty());
    EXPECT_EQ(point, moved(inkOf(".", small), 1, 1 - 3));
    // A comment box's 12-point lesson font raises the same way, in its own smaller cell.
    const Font box{"Courier New", 12, true};
    const int boxCell = fonts::charAdvance(box, 'x');
    const auto boxTwo = inkOf("\x91", box);
    EXPECT_GE(boxTwo.size(), 12u);
    int boxBase = -1;
    for (const auto &p : inkOf("x", box))
        boxBase = std::max(boxBase, p.second);
    for (const auto &[x, y] : boxTwo) {
        EXPECT_TRUE(x >= 0 && x < boxCell) << x;
        EXPECT_TRUE(y >= fonts::monospacedBand(box).first && y <= boxBase - 3) << y;
    }
}

TEST(SurfaceText, OtherFontsKeepTheQuotationMarksAndDashesOfTheCodePage)
{
    // Labels, message boxes and records print in these fonts: their codes 145 to 151 stay the
    // Windows-1252 quotation marks and dashes.
    const std::pair<int, char16_t> codes[] = {
        {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x96, 0x2013}, {0x97, 0x2014},
    };
    for (const Font &f : {Font{"Arial", 12, true}, Font{"Times New Roman", 14}, Font{"MS Sans Serif", 8.25}})
        for (const auto &[code, unicode] : codes) {
            const auto ink = inkOf(std::string(1, char(code)), f, 30);
            EXPECT_FALSE(ink.empty()) << f.name << " " << code;
            EXPECT_EQ(ink, qtInkOf(unicode, f)) << f.name << " " << code;
        }
}

TEST(SurfaceText, TranscriptRecordsEveryTextUntilCls)
{
    Surface s(300, 100, Blue);
    s.setFont(kLessonFont);
    s.setForeColor(colors::Yellow);
    s.textOut(16, 5, "x = 3");
    s.textOut(32, 30, "y", Font{"Arial", 12}, White);
    s.textOutRotated(100, 90, "slope", Font{"Arial", 10, true}, colors::Red, 45);
    ASSERT_EQ(s.transcript().size(), 3u);
    EXPECT_EQ(s.transcript()[0].text, "x = 3");
    EXPECT_EQ(s.transcript()[0].x, 16);
    EXPECT_EQ(s.transcript()[0].y, 5);
    EXPECT_EQ(s.transcript()[0].color, colors::Yellow);
    EXPECT_EQ(s.transcript()[1].color, White);
    // The size tells a smaller raised exponent from the text of its line.
    EXPECT_EQ(s.transcript()[0].size, 20);
    EXPECT_EQ(s.transcript()[1].size, 12);
    EXPECT_EQ(s.transcript()[2].size, 10);
    EXPECT_EQ(s.transcriptText(), "x = 3\ny\nslope\n");
    s.cls();
    EXPECT_EQ(s.transcriptText(), "");
}

TEST(SurfaceText, PrintWritesAtTheCurrentPositionAndMovesIt)
{
    Surface s(300, 200, Blue);
    s.setFont(kLessonFont);
    s.setForeColor(White);
    s.setCurrentX(10);
    s.setCurrentY(20);
    s.print("ab", false);
    EXPECT_DOUBLE_EQ(s.currentX(), 42);
    EXPECT_DOUBLE_EQ(s.currentY(), 20);
    s.print("c");
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 20 + fonts::textHeight(kLessonFont));
    ASSERT_EQ(s.transcript().size(), 2u);
    EXPECT_EQ(s.transcript()[1].x, 42);
    EXPECT_EQ(s.transcript()[1].y, 20);

    // With an opaque font background the text's box is painted in the back colour first.
    s.fillRect(0, 0, 300, 200, colors::Green);
    s.setFontTransparent(false);
    s.setCurrentX(100);
    s.setCurrentY(100);
    s.print("-", false);
    EXPECT_EQ(s.pixel(100, 100), Blue);
    EXPECT_EQ(s.pixel(115, 100 + fonts::textHeight(kLessonFont) - 1), Blue);
    EXPECT_EQ(s.pixel(116, 100), colors::Green);
}

TEST(SurfaceText, LineBreaksInPrintedTextStartNewLinesAtTheLeft)
{
    Surface s(300, 200, Blue);
    s.setFont(kLessonFont);
    const int h = fonts::textHeight(kLessonFont);
    EXPECT_DOUBLE_EQ(s.textHeight("a\r\nb\nc"), 3 * h);
    EXPECT_DOUBLE_EQ(s.textWidth("abc\r\nde"), 48); // the widest line
    s.setCurrentX(32);
    s.setCurrentY(10);
    s.print("ab\r\ncd", false);
    s.textOut(5, 5, ""); // draws nothing and records nothing
    ASSERT_EQ(s.transcript().size(), 2u);
    EXPECT_EQ(s.transcript()[1].text, "cd");
    EXPECT_EQ(s.transcript()[1].x, 0);
    EXPECT_EQ(s.transcript()[1].y, 10 + h);
    EXPECT_DOUBLE_EQ(s.currentX(), 32);
    EXPECT_DOUBLE_EQ(s.currentY(), 10 + h);
}

TEST(SurfaceText, UserScaleForPositionsAndSizes)
{
    // Graph-box numbers: the top-left corner of the text at a point of a y-up scale.
    Surface s(260, 260, White);
    s.setScale(-6.5, 6.5, 6.5, -6.5);
    s.setFont(Font{"MS Sans Serif", 8, true});
    s.setCurrentX(-0.6);
    s.setCurrentY(1.5);
    s.print("1");
    ASSERT_EQ(s.transcript().size(), 1u);
    EXPECT_EQ(s.transcript()[0].x, 118);
    EXPECT_EQ(s.transcript()[0].y, 100);
    const QRect ink = boundsNot(s, White);
    EXPECT_GE(ink.left(), 118);
    EXPECT_GE(ink.top(), 100);
    const Font f{"MS Sans Serif", 8, true};
    EXPECT_DOUBLE_EQ(s.textWidth("12"), fonts::textWidth(f, "12") / 20.0);
    EXPECT_DOUBLE_EQ(s.textHeight("12"), -fonts::textHeight(f) / 20.0);
    EXPECT_DOUBLE_EQ(s.currentY(), 1.5 - fonts::textHeight(f) / 20.0); // the next line is lower
}

TEST(SurfaceText, RotatedTextIsTheUprightTextTurnedAboutItsStart)
{
    const Font f{"Arial", 12, true};
    const auto upright = inkOf("Ay", f);
    ASSERT_FALSE(upright.empty());
    Surface s(120, 120, Blue);
    s.textOutRotated(50, 80, "Ay", f, White, 90); // reads upwards
    std::set<std::pair<int, int>> turned;
    for (const auto &[u, v] : upright)
        turned.insert({50 + v, 80 - u - 1});
    EXPECT_EQ(pixelsOf(s, White), turned);

    // Any angle keeps the text bilevel and starting at the anchor; 0 degrees is plain text.
    Surface t(120, 120, Blue);
    t.textOutRotated(20, 20, "Ay", f, White, 0);
    std::set<std::pair<int, int>> plain;
    for (const auto &[u, v] : upright)
        plain.insert({20 + u, 20 + v});
    EXPECT_EQ(pixelsOf(t, White), plain);
    t.cls();
    t.textOutRotated(20, 100, "Ay", f, White, 45);
    EXPECT_EQ(countOf(t, White) + countOf(t, Blue), 120 * 120);
    const QRect ink = boundsNot(t, Blue);
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.bottom(), 100 + fonts::textHeight(f));
    EXPECT_LT(ink.top(), 100 - 5); // rises to the right
}

TEST(SurfaceText, TextOffTheEdgesIsClipped)
{
    Surface s(30, 20, Blue);
    s.textOut(-8, -10, "WWWW", kLessonFont, White);
    s.textOut(20, 15, "WWWW", kLessonFont, White);
    s.textOutRotated(25, 5, "WWWW", kLessonFont, White, 200);
    EXPECT_GT(countOf(s, White), 0);
    EXPECT_EQ(s.transcript().size(), 3u);
}
