// Where the special characters and the lesson font's glyphs land in their 16 x 25 cells: every
// drawing inside the band the writers erase and the animations move, on every surface; text moved
// and wiped leaves nothing behind; the glyph-sheet symbols stand on the line of the letters
// beside them; the operator signs are plain at lesson size.

#include "tests/engine/text/text_fixture.h"

#include "engine/flow/answer_boxes.h"
#include "engine/graphics/anim.h"
#include "engine/panels/frmgeoutility.h"
#include "engine/panels/panels.h"
#include "engine/text/exponents.h"
#include "engine/text/textout.h"
#include "platform/basic.h"

#include <QRect>

#include <functional>
#include <set>

using namespace texttest;
using platform::Chr;

namespace {

std::string allSpecialCodes()
{
    std::string codes;
    for (int c = 127; c <= 255; ++c)
        if (IsSpecialCharCode(c))
            codes += Chr(c);
    return codes;
}

// Bounding box of the pixels in `area` that are not the back colour.
QRect inkIn(const platform::Surface &s, const QRect &area, platform::Color back)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (s.contains(x, y) && s.pixel(x, y) != back)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The ink of `area` as offsets from its bounding box's top-left corner: the figure, wherever it
// stands.
std::set<std::pair<int, int>> figureIn(const platform::Surface &s, const QRect &area, platform::Color back)
{
    const QRect box = inkIn(s, area, back);
    std::set<std::pair<int, int>> out;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (s.pixel(x, y) != back)
                out.insert({x - box.left(), y - box.top()});
    return out;
}

double middleRow(const QRect &r)
{
    return (r.top() + r.bottom()) / 2.0;
}

// One surface that writes special characters, with its cursor placement and writer.
struct Writer {
    const char *name;
    std::function<platform::Surface &()> surface;
    platform::Color back;
    std::function<void(int row, int col)> locate;
    std::function<QPoint()> cursor;
    std::function<void(const std::string &)> print;
};

class GlyphCellsTest : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        // A white 38-column, 8-row wiper box with black text.
        wbPrepare(10, 38, 8, platform::colors::White, platform::colors::Black);
        wbShow();
        wbRestoreZemboFont(); // the lesson font, as every screen start sets it
        gpicUtilityCols = 30;
        picUtilityRestoreZemboFont();
    }

    std::vector<Writer> writers()
    {
        return {
            {"lesson panel", [] () -> platform::Surface & { return panel(); }, Blue,
             [](int r, int c) { Locate(r, c); }, [] { return QPoint(gCurX, gCurY); },
             [](const std::string &s) { ovPrints(s); }},
            {"wiper box", [] () -> platform::Surface & { return frmPR().picWiperBox.surface(); },
             platform::colors::White, [](int r, int c) { wbLocate(r, c); },
             [] { return QPoint(gwbCurX, gwbCurY); }, [](const std::string &s) { wbovPrints(s); }},
            {"reasons window",
             [] () -> platform::Surface & { return frmGeoUtility().picUtility.surface(); },
             platform::colors::White, [](int r, int c) { picUtilityLocate(r, c); },
             [] { return QPoint(gpicUtilityCurX, gpicUtilityCurY); },
             [](const std::string &s) { picUtilityovPrints(s); }},
        };
    }
};

TEST_F(GlyphCellsTest, EverySpecialCharacterStaysInItsCellBandOnEverySurface)
{
    for (const Writer &w : writers()) {
        platform::Surface &s = w.surface();
        ASSERT_GE(s.width(), 120) << w.name;
        ASSERT_GE(s.height(), 80) << w.name;
        for (unsigned char code : allSpecialCodes()) {
            s.cls();
            w.locate(2, 3);
            const QPoint at = w.cursor();
            w.print(Chr(code));
            const QRect band(at.x(), at.y() + 4, 16, 25);
            const QRect ink = inkIn(s, QRect(0, 0, s.width(), s.height()), w.back);
            if (ink.isEmpty())
                continue; // the blank, and codes that are ordinary characters here
            EXPECT_TRUE(band.contains(ink)) << w.name << ", code " << int(code) << ": ink from ("
                                            << ink.left() - at.x() << ", " << ink.top() - at.y()
                                            << ") to (" << ink.right() - at.x() << ", "
                                            << ink.bottom() - at.y() << ")";
        }
    }
}

TEST_F(GlyphCellsTest, TheSurfacesShareOneDrawingOfEachCharacter)
{
    // The wiper box draws every line and letter code exactly as the lesson panel does, in its own
    // colours; only the codes whose drawings differ by design are left out.
    const std::string differing = Chr(135) + Chr(218) + Chr(226) + Chr(230) + Chr(231);
    platform::Surface &wb = frmPR().picWiperBox.surface();
    for (unsigned char code : allSpecialCodes()) {
        if (differing.find(char(code)) != std::string::npos)
            continue;
        panel().cls();
        wb.cls();
        Locate(2, 3);
        ovPrints(Chr(code));
        wbLocate(1, 3);
        wbovPrints(Chr(code));
        int differences = 0;
        for (int dy = 0; dy < 29; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                differences += (panel().pixel(48 + dx, 5 + dy) == White) !=
                               (wb.pixel(48 + dx, 5 + dy) == platform::colors::Black);
        EXPECT_EQ(differences, 0) << "code " << int(code);
    }
}

TEST_F(GlyphCellsTest, LessonTextMovedAndWipedLeavesNoSliver)
{
    const std::string codes = allSpecialCodes();
    // The lesson font's tallest and lowest glyphs, and the Latin-1 signs the lessons print.
    const std::string tall = "(|)bdfhjklpqy[]{}@$QgW/\\18\xB2\xB7\xD7\xF7\xB0 x=-4";
    Locate(4, 1);
    ovPrint(codes);
    Locate(8, 1);
    ovPrint(tall);
    testsupport::savePng(panel(), "glyphs_text_written.png");
    // The special characters down one row, the letters right one column, each row on its own,
    // with the strips they leave erased.
    Anim(4, 1, 40, 1, 2, 1, 0, 1);
    Anim(8, 1, 39, 1, 4, 1, 0, 1);
    testsupport::savePng(panel(), "glyphs_text_moved.png");
    EXPECT_EQ(countColor(0, 0, 672, 5 + 25 * 3 + 4, Blue), 672 * (5 + 25 * 3 + 4))
        << "the row the special characters left is clean";
    // Wiping the two rows where the text now stands clears the whole panel.
    Locate(5, 1);
    ovPrints(std::string(40, ' '));
    Locate(8, 2);
    ovPrints(std::string(39, ' '));
    testsupport::savePng(panel(), "glyphs_text_wiped.png");
    const QRect left = inkIn(panel(), QRect(0, 0, 672, 589), Blue);
    EXPECT_TRUE(left.isEmpty()) << "slivers from (" << left.left() << ", " << left.top() << ") to ("
                                << left.right() << ", " << left.bottom() << ")";
}

// The sheet images stand on the baseline and at the height of the font's characters beside them.
TEST_F(GlyphCellsTest, SheetSymbolsStandOnTheLineOfTheirNeighbours)
{
    struct Neighbours {
        const char *name;
        std::function<platform::Surface &()> surface;
        platform::Color back;
        std::function<QPoint(const std::string &)> print; // cell origin of the first character
    };
    frmPR().picAnswer(1).move(0, 0, 2000, 500);
    const Neighbours surfaces[] = {
        {"lesson panel", [] () -> platform::Surface & { return panel(); }, Blue,
         [](const std::string &s) {
             Locate(3, 2);
             ovPrints(s);
             return QPoint(32, 30);
         }},
        {"wiper box", [] () -> platform::Surface & { return frmPR().picWiperBox.surface(); },
         platform::colors::White,
         [](const std::string &s) {
             wbLocate(2, 2);
             wbovPrints(s);
             return QPoint(32, 30);
         }},
        {"answer box", [] () -> platform::Surface & { return frmPR().picAnswer(1).surface(); },
         platform::rgb(128, 255, 255),
         [](const std::string &s) {
             picAnswerRestoreZemboFont(1);
             gAnswerX(1) = 16;
             gAnswerY(1) = 0;
             picAnswerovPrints(1, s);
             return QPoint(16, 0);
         }},
    };
    struct Case {
        int code;
        const char *beside; // the font character whose ink the symbol matches
        enum { Baseline, TopAndBaseline, Middle } match;
    };
    const Case cases[] = {
        {135, "+", Case::Middle},      {136, "+", Case::Middle},
        {218, "+", Case::Middle},      {226, "=", Case::Middle},
        {230, "x", Case::TopAndBaseline}, {231, "b", Case::Baseline},
        {249, "x", Case::TopAndBaseline},
    };
    for (const Neighbours &n : surfaces) {
        platform::Surface &s = n.surface();
        s.cls();
        n.print("x" + Chr(135) + Chr(136) + "b" + Chr(218) + "=" + Chr(226) + "a" + Chr(230) + "p" +
                Chr(231) + "x" + Chr(249));
        testsupport::savePng(s.image().copy(0, 0, 240, 60).scaled(720, 180),
                             QString("glyphs_sheet_%1.png").arg(n.name));
        for (const Case &c : cases) {
            s.cls();
            const std::string line = std::string(c.beside) + Chr(c.code) + c.beside;
            const QPoint at = n.print(line);
            const QRect font = inkIn(s, QRect(at.x(), at.y() - 4, 16, 36), n.back);
            const QRect sym = inkIn(s, QRect(at.x() + 16, at.y() - 4, 16, 36), n.back);
            const QRect after = inkIn(s, QRect(at.x() + 32, at.y() - 4, 16, 36), n.back);
            ASSERT_FALSE(sym.isEmpty()) << n.name << ", code " << c.code;
            EXPECT_EQ(font, after.translated(-32, 0)) << n.name << ", code " << c.code;
            SCOPED_TRACE(std::string(n.name) + ", code " + std::to_string(c.code));
            switch (c.match) {
            case Case::Middle:
                EXPECT_NEAR(middleRow(sym), middleRow(font), 1.0);
                break;
            case Case::TopAndBaseline:
                EXPECT_NEAR(sym.top(), font.top(), 1);
                EXPECT_EQ(sym.bottom(), font.bottom());
                break;
            case Case::Baseline: // beta: from the top of "b" down past the baseline
                EXPECT_NEAR(sym.top(), font.top(), 1);
                EXPECT_GT(sym.bottom(), font.bottom());
                break;
            }
        }
    }
}

TEST_F(GlyphCellsTest, InfinityIsWholeWhateverImageFollowsIt)
{
    // On the lesson panel infinity is a Symbol character; a glyph image copied into the next
    // cell must not cut it.
    Locate(3, 2);
    ovPrints(Chr(218) + " ");
    const QRect alone = inkIn(panel(), QRect(0, 0, 200, 80), Blue);
    std::vector<bool> shape;
    for (int y = alone.top(); y <= alone.bottom(); ++y)
        for (int x = alone.left(); x <= alone.right(); ++x)
            shape.push_back(panel().pixel(x, y) == White);
    for (int code : {135, 226, 230, 231}) {
        panel().cls();
        Locate(3, 2);
        ovPrints(Chr(218) + Chr(code));
        std::vector<bool> now;
        for (int y = alone.top(); y <= alone.bottom(); ++y)
            for (int x = alone.left(); x <= alone.right(); ++x)
                now.push_back(panel().pixel(x, y) == White);
        EXPECT_EQ(now, shape) << "infinity before code " << code;
    }
}

// The operator signs at lesson size: the division sign with its dots clear of the bar and the
// same gap above and below, the signs on the middle of the line where "+" is.
TEST_F(GlyphCellsTest, OperatorSignsArePlainAtLessonSize)
{
    Locate(3, 2);
    ovPrints("+" + Chr(134) + Chr(141) + Chr(248) + Chr(221) + "=");
    Locate(4, 2);
    ovPrints("18" + Chr(134) + "(7-4) 3" + Chr(141) + "2" + Chr(248) + "5 x" + Chr(221) + "1 y" + Chr(132) + "9");
    testsupport::savePng(panel().image().copy(0, 25, 400, 60).scaled(1200, 180),
                         "glyphs_operators_x3.png");
    const int y0 = 30;
    const QRect plus = inkIn(panel(), QRect(32, y0, 16, 29), Blue);
    const double axis = middleRow(plus);

    // Division: three parts in rows from the top: dot, bar, dot.
    std::vector<std::pair<int, int>> parts; // first and last row of each run of inked rows
    for (int y = y0; y < y0 + 29; ++y) {
        const bool inked = !inkIn(panel(), QRect(48, y, 16, 1), Blue).isEmpty();
        if (inked && (parts.empty() || parts.back().second != y - 1))
            parts.push_back({y, y});
        else if (inked)
            parts.back().second = y;
    }
    ASSERT_EQ(parts.size(), 3u);
    const QRect dot1 = inkIn(panel(), QRect(48, parts[0].first, 16, parts[0].second - parts[0].first + 1), Blue);
    const QRect bar = inkIn(panel(), QRect(48, parts[1].first, 16, parts[1].second - parts[1].first + 1), Blue);
    const QRect dot2 = inkIn(panel(), QRect(48, parts[2].first, 16, parts[2].second - parts[2].first + 1), Blue);
    EXPECT_GE(bar.width(), 3 * dot1.width()) << "a long bar, not a colon";
    EXPECT_GE(bar.height(), 2);
    EXPECT_GE(dot1.height(), 3);
    EXPECT_EQ(dot1, dot2.translated(0, dot1.top() - dot2.top()));
    const int gapAbove = bar.top() - dot1.bottom() - 1;
    const int gapBelow = dot2.top() - bar.bottom() - 1;
    EXPECT_GE(gapAbove, 3);
    EXPECT_EQ(gapAbove, gapBelow);
    EXPECT_NEAR(middleRow(bar), axis, 1.0);
    EXPECT_NEAR((dot1.left() + dot1.right()) / 2.0, (bar.left() + bar.right()) / 2.0, 0.5);

    // Times, the raised dot and not-equal stand on the middle of the line.
    for (int cell : {2, 3, 4}) {
        const QRect ink = inkIn(panel(), QRect(32 + 16 * cell, y0, 16, 29), Blue);
        EXPECT_NEAR(middleRow(ink), axis, 1.0) << "cell " << cell;
    }
    const QRect times = inkIn(panel(), QRect(64, y0, 16, 29), Blue);
    EXPECT_NEAR(times.width(), times.height(), 1) << "a square cross";
    // Not-equal: its two bars are where the bars of "=" are.
    const QRect equals = inkIn(panel(), QRect(112, y0, 16, 29), Blue);
    EXPECT_EQ(panel().pixel(96 + 1, equals.top()), White);
    EXPECT_EQ(panel().pixel(96 + 13, equals.bottom()), White);
}

// The lesson font's raised-digit codes, printed as they stand (the documentation lesson prints
// "a" and code 145 for a squared a), show the same small digit as the exponent markup, in the
// upper part of their cell; not the quotation marks their codes are in Windows-1252.
TEST_F(GlyphCellsTest, RaisedDigitCodesShowTheDigitsOfTheExponentMarkup)
{
    Locate(3, 1);
    ovPrint("a" + Chr(145) + " b" + Chr(146) + " x" + Chr(144) + Chr(152));
    Locate(5, 1);
    ovPrintExponentExpression("a^2^ b^3^ x^19^", 14);
    testsupport::savePng(panel().image().copy(0, 25, 300, 110).scaled(900, 330),
                         "glyphs_raised_codes_x3.png");
    auto cellX = [](int column) { return 16 * column; };
    const int codeTop = 5 + 25 * (3 - 2);
    const int markupTop = 5 + 25 * (5 - 2);
    const QRect letter = inkIn(panel(), QRect(cellX(1), codeTop, 16, 29), Blue);
    for (int column : {2, 5, 8, 9}) {
        const QRect code = inkIn(panel(), QRect(cellX(column), codeTop, 16, 29), Blue);
        const QRect markup = inkIn(panel(), QRect(cellX(column), markupTop, 16, 29), Blue);
        ASSERT_FALSE(code.isEmpty()) << "column " << column;
        EXPECT_EQ(figureIn(panel(), code, Blue), figureIn(panel(), markup, Blue)) << "column " << column;
        EXPECT_EQ(code.left() - cellX(column), markup.left() - cellX(column)) << "column " << column;
        EXPECT_NEAR(code.top() - codeTop, markup.top() - markupTop, 1) << "column " << column;
        // Inside the band the writers erase, and clear of the baseline the letter stands on.
        EXPECT_GE(code.top(), codeTop + 4) << "column " << column;
        EXPECT_LE(code.bottom(), letter.bottom() - 5) << "column " << column;
        EXPECT_GE(code.height(), 10) << "a digit, not a quotation mark";
    }
}

} // namespace
