// The stored pictures of the lesson Order of Operations, drawn into the gallery store: the rules
// chart on white (10) and its small copy for practice problems (4), the product 6 x 2 ringed on
// the lesson blue (7), the numbered rules chart the worked examples walk down with an arrow (9),
// and the four rule cards of the summary screen (11 to 14).

#include "lessons/unit01/order_of_operations.h"

#include "engine/panels/panels.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Font;
using platform::makeFont;
using platform::Surface;
namespace colors = platform::colors;

void fillBack(Surface &s, Color c)
{
    s.fillRect(0, 0, s.width(), s.height(), c);
}

void centred(Surface &s, int y, const std::string &text, const Font &f, Color c)
{
    const int w = platform::fonts::textWidth(f, text);
    s.textOut((s.width() - w) / 2, y, text, f, c);
}

// Words of text on lines no wider than `width` pixels, from (x, y), `step` pixels apart; returns
// the y below the last line.
int wrapped(Surface &s, int x, int y, int width, int step, const std::string &text, const Font &f,
            Color c)
{
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        if (ch == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty())
        words.push_back(word);
    std::string line;
    for (const std::string &w : words) {
        const std::string next = line.empty() ? w : line + " " + w;
        if (!line.empty() && platform::fonts::textWidth(f, next) > width) {
            s.textOut(x, y, line, f, c);
            y += step;
            line = w;
        } else {
            line = next;
        }
    }
    if (!line.empty()) {
        s.textOut(x, y, line, f, c);
        y += step;
    }
    return y;
}

const char *const kShortRules[] = {
    "First do:  ( ) and [ ]",
    "Next do:  Exponents",
    "Next do:  Multiplication and Division",
    "Last do:  Addition and Subtraction",
};

// 10: the rules on white, for the second concept screen.
void paintRulesChart(Surface &s)
{
    fillBack(s, colors::White);
    centred(s, 6, "Order of Operations", makeFont("Times New Roman", 16, true, true), colors::Red);
    const Font body = makeFont("Arial", 10, true, false);
    for (int i = 0; i < 4; ++i)
        s.textOut(14, 40 + 22 * i, kShortRules[i], body, colors::Black);
}

// 4: the same list, small, beside a practice problem.
void paintSmallRulesChart(Surface &s)
{
    fillBack(s, colors::White);
    centred(s, 3, "Order of Operations", makeFont("Times New Roman", 11, true, true), colors::Red);
    const Font body = makeFont("Arial", 8, false, false);
    for (int i = 0; i < 4; ++i)
        s.textOut(8, 24 + 15 * i, kShortRules[i], body, colors::Black);
}

// 7: 3 + 6 x 2 with the product ringed and pointed at: do this first.
void paintRingedProduct(Surface &s)
{
    fillBack(s, colors::PanelBlue);
    const Font lesson = makeFont("Courier New", 20, true, false);
    // One character per 16-pixel cell, as the lesson panel writes.
    const std::string expr = "3 + 6 \xD7 2";
    for (std::size_t i = 0; i < expr.size(); ++i)
        if (expr[i] != ' ')
            s.textOut(12 + 16 * int(i), 30, std::string(1, expr[i]), lesson, colors::White);
    // The ellipse around "6 x 2" (cells 4 to 8).
    s.setDrawWidth(2);
    s.circle(12 + 16 * 4 + 40, 44, 52, colors::Cyan, std::nullopt, std::nullopt, 0.42);
    s.setDrawWidth(1);
    // The arrow from the right, its head at the ellipse.
    const int y = 44;
    s.fillRect(186, y - 1, 300, y + 2, colors::Cyan);
    s.polygon({{170, y}, {186, y - 8}, {186, y + 8}}, colors::Cyan, 1, colors::Cyan);
    s.textOut(200, 12, "do this first", makeFont("Arial", 12, true, false), colors::Cyan);
}

// 9: the numbered rules on light yellow; the arrow the examples draw stands at y 75, 147, 209
// and 273, from x 10 to 95, so each rule starts right of it, centred on that height.
void paintNumberedChart(Surface &s)
{
    fillBack(s, colors::PaleYellow);
    centred(s, 10, "Order of Operations", makeFont("Times New Roman", 18, true, true), colors::Blue);
    const Font body = makeFont("Arial", 12, true, false);
    struct Rule {
        int y;
        const char *line1;
        const char *line2;
    };
    static const Rule rules[] = {
        {75, "1. Evaluate operations", "inside ( ) or [ ]"},
        {147, "2. Exponents", nullptr},
        {209, "3. Multiplication and", "Division"},
        {273, "4. Addition and", "Subtraction"},
    };
    const int lineHeight = 20;
    for (const Rule &r : rules) {
        if (r.line2) {
            s.textOut(104, r.y - lineHeight, r.line1, body, colors::Black);
            s.textOut(124, r.y, r.line2, body, colors::Black);
        } else {
            s.textOut(104, r.y - lineHeight / 2, r.line1, body, colors::Black);
        }
    }
}

// 11 to 14: a rule card on light cyan, with its heading and its text.
void paintRuleCard(Surface &s, const char *title, const char *heading, const char *text)
{
    fillBack(s, colors::LightCyan);
    int y = 6;
    if (title) {
        centred(s, y, title, makeFont("Times New Roman", 18, true, true), colors::Blue);
        y += 34;
    }
    s.textOut(12, y, heading, makeFont("Times New Roman", 16, true, true), colors::Blue);
    y += 30;
    wrapped(s, 24, y, s.width() - 36, 22, text, makeFont("Arial", 12, true, false), colors::Black);
}

void paintRule1(Surface &s)
{
    paintRuleCard(s, "Order of Operations", "First:  Parentheses and Brackets",
                  "Evaluate operations within ( ) and [ ] first.  Start with the innermost ( ) "
                  "and [ ] and work outward.");
}

void paintRule2(Surface &s)
{
    paintRuleCard(s, nullptr, "Next:  Exponents", "Evaluate all exponents.");
}

void paintRule3(Surface &s)
{
    paintRuleCard(s, nullptr, "Next:  Multiplication and Division",
                  "Evaluate multiplications and divisions, working from left to right.");
}

void paintRule4(Surface &s)
{
    paintRuleCard(s, nullptr, "Last:  Additions and Subtractions",
                  "Evaluate additions and subtractions, working from left to right.");
}

} // namespace

void RegisterOrderOfOperationsPictures()
{
    static const bool registered = [] {
        registerGalleryPainter(4, &paintSmallRulesChart);
        registerGalleryPainter(7, &paintRingedProduct);
        registerGalleryPainter(9, &paintNumberedChart);
        registerGalleryPainter(10, &paintRulesChart);
        registerGalleryPainter(11, &paintRule1);
        registerGalleryPainter(12, &paintRule2);
        registerGalleryPainter(13, &paintRule3);
        registerGalleryPainter(14, &paintRule4);
        return true;
    }();
    (void)registered;
}

namespace {
// The pictures are in the store from the program's start, for anything that shows stored
// pictures before the lesson has run.
const bool kPicturesRegistered = (RegisterOrderOfOperationsPictures(), true);
} // namespace
