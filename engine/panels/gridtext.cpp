#include "engine/panels/gridtext.h"

#include "engine/panels/panels_internal.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "platform/basic.h"

#include <vector>

namespace panels {

namespace {

constexpr int True = -1;

// The word wrap's line step: column gIndentCol while indenting, else column 1.
void wrapNewLine(const GridPanelText &t)
{
    *t.curX = roundPixel(*t.originX + gIndentOn * (double(gIndentCol) - 1) * gColWidth);
    *t.curY = *t.curY + gRowHeight + *t.extraLineSpacing;
}

double wrapWidth(const GridPanelText &t)
{
    return gNarrowOn == 1 ? double(gNarrowWidth) : double(*t.cols);
}

// Places a text holding neither "^" nor Chr(13): breaks fall at blanks, decided from the
// cursor's column when the text reaches the line's end.
void plainWrap(const GridPanelText &t, std::string u)
{
    const double wid = wrapWidth(t);
    while (!u.empty()) {
        std::string line;
        std::string rest;
        int breakBlank = 0;
        bool placed = false;
        while (!placed) {
            t.getCurPos();
            const double c = *t.col;
            const double n = double(u.size());
            double limit = wid;
            bool search = true;
            if (gWrapNoBreakAfter == True && n + c - 1 == wid) {
                // The text glued to this one would start the next line alone: break earlier.
                limit = wid - 1;
            } else if (n + c - 1 <= wid) {
                line = u;
                rest.clear();
                placed = true;
                search = false;
            }
            if (!search)
                break;
            for (int j = roundPixel(limit - c + 2); j >= 1; --j) {
                if (j <= int(u.size()) && u[std::size_t(j - 1)] == ' ') {
                    line = u.substr(0, std::size_t(j - 1));
                    std::size_t k = std::size_t(j);
                    while (k < u.size() && u[k] == ' ')
                        ++k;
                    rest = u.substr(k);
                    breakBlank = 1;
                    placed = true;
                    break;
                }
            }
            if (placed)
                break;
            // No blank within reach. On a fresh line a word longer than the line is cut at
            // the line's end; otherwise the text moves down to the next line.
            const double freshCol = gIndentOn == 1 ? double(gIndentCol) : 1.0;
            if (c <= freshCol) {
                const int room = std::max(1, roundPixel(limit - c + 1));
                line = u.substr(0, std::size_t(room));
                rest = u.substr(std::min(u.size(), std::size_t(room)));
                placed = true;
            } else {
                wrapNewLine(t);
            }
        }
        if (gWrapPieceIsExponent == 1) {
            t.printExponent1(line, 14);
            *t.curX += gColWidth * breakBlank;
        } else {
            t.textOut(line);
            *t.curX += gColWidth * (int(line.size()) + breakBlank);
        }
        u = rest;
    }
}

void nested(const GridPanelText &t, std::string s);

// A text without Chr(13): exponent runs, each printed on its own, or a plain wrap.
void runs(const GridPanelText &t, const std::string &u)
{
    if (u.find('^') == std::string::npos) {
        plainWrap(t, u);
        return;
    }
    struct Run {
        std::string text;
        bool raised;
    };
    std::vector<Run> list;
    bool raised = false;
    for (char ch : u) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised || list.empty() || list.back().raised)
            list.push_back({std::string(1, ch), raised});
        else
            list.back().text += ch;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        gWrapPiece = list[i].text;
        gWrapPieceIsExponent = list[i].raised ? 1 : 0;
        if (i + 1 == list.size())
            gWrapNoBreakAfter = gWrapNoBreakAfterSaved;
        else
            gWrapNoBreakAfter = list[i + 1].text[0] != ' ' ? True : 0;
        plainWrap(t, gWrapPiece);
    }
    gWrapPieceIsExponent = 0;
}

// One colour piece: line breaks at Chr(13), then exponent runs and wrapping.
void nested(const GridPanelText &t, std::string s)
{
    std::size_t cr;
    while ((cr = s.find('\r')) != std::string::npos) {
        const std::string before = s.substr(0, cr);
        if (!before.empty())
            nested(t, before);
        wrapNewLine(t);
        s = s.substr(cr + 1);
        if (s.empty())
            return;
    }
    runs(t, s);
}

} // namespace

void gridPrint(const GridPanelText &t)
{
    *t.curX = *t.originX;
    *t.curY = *t.curY + gRowHeight;
}

void gridPrint(const GridPanelText &t, const std::string &s)
{
    if (s.find('\r') != std::string::npos) {
        for (const std::string &piece : splitAtReturns(s))
            gridPrint(t, piece);
        return;
    }
    std::string rest = s;
    t.getCurPos();
    double c = *t.col;
    const double w = *t.cols;
    // A cursor beyond the line's end has no room left: the text starts on the next line.
    if (w - c + 1 < 0 && !rest.empty()) {
        gridPrint(t);
        c = 1;
    }
    while (double(rest.size()) > w - c + 1) {
        const int k = std::max(0, roundPixel(w - c + 1));
        t.textOut(rest.substr(0, std::size_t(k)));
        rest = rest.substr(std::size_t(k));
        *t.curX = *t.originX;
        *t.curY = *t.curY + gRowHeight;
        c = 1;
        if (w < 1)
            break; // a panel without columns would never empty the text
    }
    t.textOut(rest);
    if (gNoNewLine != 0) {
        *t.curX = *t.curX + int(rest.size()) * gColWidth;
    } else {
        *t.curX = *t.originX;
        *t.curY = *t.curY + gRowHeight;
    }
}

void gridWordWrap(const GridPanelText &t, const std::string &s)
{
    if (gWrapNested == 1) {
        nested(t, s);
        return;
    }

    struct Piece {
        std::string text;
        platform::Color color;
    };
    const platform::Color current = *t.foreColor;
    std::vector<Piece> pieces;
    if (s.find('\\') == std::string::npos) {
        pieces.push_back({s, current});
    } else {
        std::size_t i = 0;
        if (s[0] == '\\' && s.size() >= 2) {
            pieces.push_back({std::string(), markupColor(s[1], current)});
            i = 2;
        } else {
            pieces.push_back({std::string(), current});
        }
        for (; i < s.size(); ++i) {
            if (s[i] != '\\') {
                pieces.back().text += s[i];
                continue;
            }
            // A colour code as the text's last two characters starts no piece.
            if (i + 2 >= s.size())
                break;
            pieces.push_back({std::string(), markupColor(s[i + 1], current)});
            ++i;
        }
    }

    gWrapNested = 1;
    const int callerNoNewLine = gNoNewLine;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        t.setBoxForeColor(pieces[i].color);
        const bool glued = i + 1 < pieces.size() &&
                           (pieces[i + 1].text.empty() || pieces[i + 1].text[0] != ' ');
        gWrapNoBreakAfter = glued ? True : 0;
        gWrapNoBreakAfterSaved = gWrapNoBreakAfter;
        withoutNewLine([&] { nested(t, pieces[i].text); });
    }
    if (callerNoNewLine == 0)
        wrapNewLine(t);
    gWrapNested = 0;
    gWrapNoBreakAfter = 0;
    t.setBoxForeColor(*t.foreColor);
}

} // namespace panels
