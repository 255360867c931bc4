/*
 * Prints exponents and subscripts on the lesson panel's text grid. An expression marks exponent
 * runs with "^" and subscript runs with byte 0xFA, each run opened and closed by its mark.
 * CheckExponentMarks tests that the marks pair up. ovPrintExponentExpression then cuts the text
 * into plain, exponent and subscript pieces and hands each piece to ovPrints or to printShifted.
 * printShifted sets each character in its own grid cell, moved by fractions of a row and a column
 * that depend on the font size.
 */
#include "engine/text/exponents.h"

#include "engine/flow/utilities.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/runtime.h"

#include <vector>

namespace {

constexpr char kSubMark = '\xFA';

// Offsets in grid rows and columns; a negative dr moves the character up a row fraction.
struct Placement {
    double dr;
    double dc;
};

// Where a raised or lowered character stands in its cell, by size; nullopt-like flag for the
// sizes without a placement of their own (11 and 13).
bool placement(int size, bool subscript, bool dot, Placement &out)
{
    switch (size) {
    case 15:
        out = subscript ? Placement{0.6, 0} : Placement{-0.1, 0};
        return true;
    case 14:
        if (subscript)
            out = dot ? Placement{0.6, 0.05} : Placement{0.7, 0.1};
        else
            out = dot ? Placement{-0.1, 0.05} : Placement{0, 0};
        return true;
    case 12:
        out = subscript ? Placement{0.4, 0} : Placement{-0.3, 0};
        return true;
    case 10:
        if (subscript)
            out = dot ? Placement{0.6, 0.05} : Placement{0.75, 0.05};
        else
            out = dot ? Placement{-0.1, 0.05} : Placement{0.05, 0.05};
        return true;
    default:
        return false;
    }
}

void printShifted(const std::string &s, int size, double rowOffset, bool subscript)
{
    // Any size outside 10 to 15 ends the program.
    if (size < 10 || size > 15)
        platform::endProgram();
    if (s.empty())
        return;
    GetCurPos();
    const double r0 = gRow;
    const double c0 = gCol;
    // Each character takes exactly one column, whatever its drawn width. e.g. a size 12 exponent
    // "23" starting at row 5, column 10 draws "2" at row 4.7, column 10 and "3" at row 4.7, column
    // 11, then leaves the cursor at row 5, column 12.
    for (std::size_t i = 1; i <= s.size(); ++i) {
        const char ch = s[i - 1];
        GetCurPos();
        Placement p{0, 0};
        // Without a placement, as for sizes 11 and 13, neither the size nor rowOffset is applied
        // and the character prints at the cursor.
        if (placement(size, subscript, ch == '.', p)) {
            SetpnlLessonFontSize(size);
            double dc = p.dc;
            // A raised "p" stands a fifth of a column further right.
            if (!subscript && ch == 'p')
                dc += 0.2;
            Locate(double(gRow) + p.dr + rowOffset, double(gCol) + dc);
        }
        ovPrints(std::string(1, ch));
        RestorepnlLessonFontSize();
        Locate(r0, c0 + double(i));
    }
}

} // namespace

void ovPrintExponent1(const std::string &s, int size, double rowOffset)
{
    printShifted(s, size, rowOffset, false);
}

void ovPrintSubscript1(const std::string &s, int size, double rowOffset)
{
    printShifted(s, size, rowOffset, true);
}

int CheckExponentMarks(const std::string &s)
{
    // Returns -1 when both kinds of mark come in pairs and neither kind opens inside the other,
    // and 0 otherwise; e.g. "x^2^" gives -1, but a subscript mark inside an exponent run gives 0.
    if (CountChar(s, "^") % 2 != 0 || CountChar(s, std::string(1, kSubMark)) % 2 != 0)
        return 0;
    bool exponent = false;
    bool subscript = false;
    for (char ch : s) {
        if (ch == '^') {
            if (subscript)
                return 0;
            exponent = !exponent;
        } else if (ch == kSubMark) {
            if (exponent)
                return 0;
            subscript = !subscript;
        }
    }
    return (exponent || subscript) ? 0 : -1;
}

std::string StripExponentMarks(const std::string &s)
{
    return RemoveChars(s, std::string("^") + kSubMark);
}

void ovPrintExponentExpression(const std::string &s, int size, double rowOffset)
{
    if (CheckExponentMarks(s) == 0)
        platform::endProgram("An incorrect number of ^ or Chr$(250) characters appears in the string "
                             "\r\nsupplied to SUB ovPrintExponentExpression");

    struct Piece {
        std::string text;
        char kind = 0; // '0' plain, '1' exponent, '2' subscript; 0 none yet
    };
    // Piece 0 is never used, so the numbering follows the marks as they are counted.
    std::vector<Piece> pieces(1);
    // n counts the marks, so piece n holds the run after the nth mark, and text before any mark
    // goes into piece 1. e.g. "x^2^+1" gives "x" plain, "2" exponent and "+1" plain as pieces 1 to
    // 3.
    std::size_t n = 0;
    bool exponent = false;
    bool subscript = false;
    auto piece = [&](std::size_t k) -> Piece & {
        if (pieces.size() <= k)
            pieces.resize(k + 1);
        return pieces[k];
    };
    for (char ch : s) {
        if (ch == '^') {
            exponent = !exponent;
            ++n;
        } else if (ch == kSubMark) {
            subscript = !subscript;
            ++n;
        } else if (exponent) {
            piece(n).text += ch;
            piece(n).kind = '1';
        } else if (subscript) {
            piece(n).text += ch;
            piece(n).kind = '2';
        } else {
            if (n == 0)
                n = 1;
            piece(n).text += ch;
            piece(n).kind = '0';
        }
    }
    // n stays 0 only for an empty string, because any plain character sets it to at least 1.
    if (n == 0)
        return;
    // A closing mark at the very end leaves an empty last piece, which is dropped; e.g. "x^2^"
    // prints only pieces 1 and 2.
    if (n >= 2 && piece(n).text.empty())
        --n;
    for (std::size_t k = 1; k <= n; ++k) {
        const Piece &p = piece(k);
        switch (p.kind) {
        case '0':
            ovPrints(p.text);
            break;
        case '1':
            ovPrintExponent1(p.text, size, rowOffset);
            break;
        case '2':
            ovPrintSubscript1(p.text, size, rowOffset);
            break;
        default:
            // Two marks in a row left an empty run: an error of the calling script.
            platform::endProgram();
        }
    }
}
