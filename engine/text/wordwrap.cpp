/*
 * Wraps marked-up text on the lesson panel's fixed-width grid, at gLineWidth columns or at
 * gNarrowWidth while narrowing is on. WordWrap expands macros and character codes. On the outer
 * call it splits the text into colour runs and wraps each one through WordWraps with gWrapNested
 * set. The text of the later runs is kept in gWrapNext, so a run's last word is placed only where
 * the next run's first word can follow it. The inner call handles Chr(13), asks FindWrapPoint
 * where to break and prints each piece with ovPrintExponentExpression. The row counters run a wrap
 * with gMeasureOnly set and then put the cursor back.
 */
#include "engine/text/wordwrap.h"

#include "engine/flow/utilities.h"
#include "engine/text/exponents.h"
#include "engine/text/frmpr.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cctype>
#include <utility>

namespace {

// Toggles subscript mode the way "^" toggles exponent mode. ExpandTrigMacros turns each backtick
// into this character.
constexpr char kSubMark = '\xFA';

// The macros in the order they are replaced.
const std::pair<const char *, const char *> kTrigMacros[] = {
    {"\\ST\\", "sin \\129\\"},
    {"\\TST\\", "~sin \\129\\~"},
    {"\\CT\\", "cos \\129\\"},
    {"\\TCT\\", "~cos \\129\\~"},
    {"\\TT\\", "tan \\129\\"},
    {"\\TTT\\", "~tan \\129\\~"},
    {"\\COTT\\", "cot \\129\\"},
    {"\\TCOTT\\", "~cot \\129\\~"},
    {"\\SECT\\", "sec \\129\\"},
    {"\\TSECT\\", "~sec \\129\\~"},
    {"\\CSCT\\", "csc \\129\\"},
    {"\\TCSCT\\", "~csc \\129\\~"},
    {"\\S2T\\", "sin^2^\\129\\"},
    {"\\TS2T\\", "~sin^2^\\129\\~"},
    {"\\C2T\\", "cos^2^\\129\\"},
    {"\\TC2T\\", "~cos^2^\\129\\~"},
    {"\\T2T\\", "tan^2^\\129\\"},
    {"\\TT2T\\", "~tan^2^\\129\\~"},
    {"\\COT2T\\", "cot^2^\\129\\"},
    {"\\TCOT2T\\", "~cot^2^\\129\\~"},
    {"\\SEC2T\\", "sec^2^\\129\\"},
    {"\\TSEC2T\\", "~sec^2^\\129\\~"},
    {"\\CSC2T\\", "csc^2^\\129\\"},
    {"\\TCSC2T\\", "~csc^2^\\129\\~"},
    {"\\1ST\\", "1/sin \\129\\"},
    {"\\T1ST\\", "~1/sin \\129\\~"},
    {"\\1CT\\", "1/cos \\129\\"},
    {"\\T1CT\\", "~1/cos \\129\\~"},
    {"\\1S2T\\", "1/sin^2^\\129\\"},
    {"\\T1S2T\\", "~1/sin^2^\\129\\~"},
    {"\\1C2T\\", "1/cos^2^\\129\\"},
    {"\\T1C2T\\", "~1/cos^2^\\129\\~"},
    {"\\TSTOCT\\", "~sin \\129\\/cos \\129\\~"},
    {"\\TS2TOC2T\\", "~sin^2^\\129\\/cos^2^\\129\\~"},
    {"\\TCTOST\\", "~cos \\129\\/sin \\129\\~"},
    {"\\TC2TOS2T\\", "~cos^2^\\129\\/sin^2^\\129\\~"},
    {"\\TS2TPC2T\\", "~sin^2^\\129\\ + cos^2^\\129\\~"},
    {"\\T1MS2T\\", "~1-sin^2^\\129\\~"},
    {"\\T1MC2T\\", "~1-cos^2^\\129\\~"},
};

void newLine()
{
    // A new line starts at column gIndentCol when indenting is on, and at column 1 otherwise.
    // Indent 4 gives 16 + 3 × 16 = 64. Each line step also adds gExtraLineSpacing.
    gCurX = platform::CInt(gOriginX + (double(gIndentCol) - 1) * gColWidth * gIndentOn);
    gCurY = gCurY + gRowHeight + gExtraLineSpacing;
}

std::string dropLeadingBlanks(std::string s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return s.substr(i);
}

// A word that cannot fit even at the start of a line is cut at the line's end. The cut falls
// outside the runs where it can; a run longer than the line is closed and reopened around the
// cut, so both halves keep balanced marks.
std::pair<std::string, std::string> cutLongWord(const std::string &s, int room)
{
    // At least one cell, so every cut takes some of the text.
    if (room < 1)
        room = 1;
    int cells = 0;
    bool exponent = false;
    bool subscript = false;
    std::size_t best = 0; // longest prefix within the room that ends outside any run
    // Example with room 4: "abc^def^" gives best 3, so "abc" is printed and "^def^" goes to the
    // next line.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '^') {
            exponent = !exponent;
        } else if (ch == kSubMark) {
            subscript = !subscript;
        } else {
            if (cells == room)
                break;
            ++cells;
        }
        if (!exponent && !subscript)
            best = i + 1;
    }
    if (best > 0)
        return {s.substr(0, best), s.substr(best)};
    // The word starts with a run longer than the line: close the run at the cut and reopen it.
    cells = 0;
    exponent = subscript = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '^') {
            exponent = !exponent;
        } else if (ch == kSubMark) {
            subscript = !subscript;
        } else if (++cells == room) {
            const std::string mark = exponent ? "^" : (subscript ? std::string(1, kSubMark) : "");
            return {s.substr(0, i + 1) + mark, mark + s.substr(i + 1)};
        }
    }
    // When the word has fewer cells than the room, the whole word is the head.
    return {s, std::string()};
}

// The inner part: forced breaks and wrapping of one colour run.
void wrapInner(std::string s, int wid)
{
    // Each Chr(13) ends the text before it, which is wrapped by a nested call and followed by a
    // new line. A Chr(13) at the end stops after its new line.
    for (std::size_t cr = s.find('\r'); cr != std::string::npos; cr = s.find('\r')) {
        const std::string before = s.substr(0, cr);
        if (!before.empty())
            WordWraps(before);
        newLine();
        s = s.substr(cr + 1);
        if (s.empty())
            return;
    }
    const int startCol = platform::CInt(gIndentOn == 1 ? double(gIndentCol) : 1.0);
    for (;;) {
        GetCurPos();
        const int c = platform::CInt(gCol);
        // FindWrapPoint returns -1 when everything fits, -3 when everything but the trailing blank
        // fits, and -2 when no blank fits. Any value of 0 or more is the index of the blank to
        // break at.
        const int k = FindWrapPoint(c, wid, s);
        if (k == -1) {
            ovPrintExponentExpression(s, 14);
            return;
        }
        if (k == -3) {
            ovPrintExponentExpression(s.substr(0, s.size() - 1), 14);
            return;
        }
        if (k == -2) {
            // At the start of the line even the first word is too long, so it is cut. Elsewhere a
            // new line is started and one leading blank is dropped before trying again.
            if (c <= startCol) {
                // Nothing fits even at the start of a line: break the word at the line's end.
                auto [head, tail] = cutLongWord(s, wid - c + 1);
                ovPrintExponentExpression(head, 14);
                if (tail.empty())
                    return;
                newLine();
                s = tail;
                continue;
            }
            newLine();
            if (!s.empty() && s[0] == ' ')
                s = s.substr(1);
            continue;
        }
        // The only blank that fits is the first character. It is dropped and the text starts on a
        // new line.
        if (k == 0) {
            s = dropLeadingBlanks(s.substr(1));
            newLine();
            continue;
        }
        if (k >= 1) {
            ovPrintExponentExpression(s.substr(0, std::size_t(k)), 14);
            // The text before the blank is printed. The blank and any blanks after it are dropped.
            s = std::size_t(k) + 1 < s.size() ? dropLeadingBlanks(s.substr(std::size_t(k) + 1))
                                               : std::string();
            newLine();
            if (s.empty())
                return;
            continue;
        }
        platform::endProgram();
    }
}

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

} // namespace

unsigned int MarkupColor(char letter, unsigned int current)
{
    // Letters are not case-sensitive. "z" keeps the current colour, and any other unknown letter
    // ends the program.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'b': return 0xFF0000;
    case 'c': return 0xFFFF00;
    case 'g': return 0x00FF00;
    case 'k': return 0x000000;
    case 'm': return 0xFF00FF;
    case 'r': return 0x0000FF;
    case 'w': return 0xFFFFFF;
    case 'y': return 0x00FFFF;
    case 'z': return current;
    default:
        platform::endProgram();
    }
}

std::vector<ColorRun> SplitColorRuns(const std::string &text, unsigned int current)
{
    std::vector<ColorRun> runs;
    // Text without a backslash is one run in the current colour.
    if (text.find('\\') == std::string::npos) {
        runs.push_back({text, current});
        return runs;
    }
    std::string s = text;
    // A code at the start colours the first run; otherwise the first run takes the current colour.
    // Each later backslash code starts a new run, so "ab\rcd" gives "ab" in the current colour and
    // "cd" in the colour for r.
    if (s[0] == '\\') {
        runs.push_back({std::string(), MarkupColor(s.size() > 1 ? s[1] : 'b', current)});
        s = s.size() > 2 ? s.substr(2) : std::string();
    } else {
        runs.push_back({std::string(), current});
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            runs.back().text += s[i];
            continue;
        }
        // A code at the very end has no text to colour.
        if (i + 1 >= s.size() - 1)
            break;
        runs.push_back({std::string(), MarkupColor(s[i + 1], current)});
        ++i;
    }
    return runs;
}

std::string ExpandTrigMacros(const std::string &text)
{
    std::string s = text;
    // The macros go first because their expansions contain "~" and "\129\", which the later steps
    // turn into a double quote and character 129.
    for (const auto &[macro, expansion] : kTrigMacros)
        ReplaceAll(s, macro, expansion);
    ReplaceAll(s, "~", "\"");
    ReplaceAll(s, "`", std::string(1, kSubMark));
    for (const char *code : {"248", "250", "129", "216", "249", "141"})
        ReplaceAll(s, std::string("\\") + code + "\\", std::string(1, char(std::stoi(code))));
    return s;
}

// Blanks inside "^" or subscript runs become "X", which keeps the lengths the same. This way the
// look-ahead in FindWrapPoint does not end a word inside a run.
std::string MaskExponentBlanks(const std::string &text)
{
    std::string s = text;
    bool exponent = false;
    bool subscript = false;
    for (char &ch : s) {
        if (ch == '^')
            exponent = !exponent;
        else if (ch == kSubMark)
            subscript = !subscript;
        else if (ch == ' ' && (exponent || subscript))
            ch = 'X';
    }
    return s;
}

int FindWrapPoint(int c, int w, const std::string &s)
{
    // A cursor past the width has no room at all.
    if (c > w)
        return -2;
    int n = 0;
    // n is the length of the next run's first word, up to its first blank. When s does not end in
    // a blank, that word must fit on the same line, because nothing separates the two.
    if (!gWrapNext.empty()) {
        const std::size_t blank = gWrapNext.find(' ');
        n = int(blank == std::string::npos ? gWrapNext.size() : blank);
    }
    // L is the length of s after StripExponentMarks.
    const int L = platform::Len(StripExponentMarks(s));
    const bool endsWithBlank = !s.empty() && s.back() == ' ';
    if (!endsWithBlank) {
        if (L + c - 1 + n <= w)
            return -1;
    } else {
        if (L + c - 1 <= w)
            return -1;
        // Only the trailing blank overflows, and wrapInner prints the text without it.
        if (L + c - 1 == w + 1)
            return -3;
    }
    int result = -2;
    bool exponent = false;
    bool subscript = false;
    // Keeps the last blank outside a run whose preceding text fits. Example with c 35, w 40 and s
    // "ab cdef gh": the blank at index 2 fits (36), the one at index 7 does not (41), so 2 is
    // returned.
    for (std::size_t i = 1; i <= s.size(); ++i) {
        const char ch = s[i - 1];
        if (ch == '^') {
            exponent = !exponent;
        } else if (ch == kSubMark) {
            subscript = !subscript;
        } else if (ch == ' ' && !exponent && !subscript) {
            const int before = platform::Len(StripExponentMarks(s.substr(0, i - 1)));
            if (before + c - 1 > w)
                break;
            result = int(i) - 1;
        }
    }
    return result;
}

void WordWrap(const std::string &text)
{
    std::string s = ExpandTrigMacros(text);
    const double widValue = gNarrowOn == 1 ? double(gNarrowWidth) : double(gLineWidth);
    // A width under 10 columns ends the program.
    if (widValue < 10)
        platform::endProgram("The value of wid is too small");
    const int wid = platform::CInt(widValue);
    // A nested call skips the colour split and wraps its run directly.
    if (gWrapNested == 1) {
        wrapInner(s, wid);
        return;
    }

    const std::vector<ColorRun> runs = SplitColorRuns(s, gForeColor);
    gWrapNested = 1;
    // The caller's gNoNewLine decides whether one new line follows all the runs. Each run itself
    // is wrapped with gNoNewLine set.
    const int noNewLineAtStart = gNoNewLine;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        panel().setForeColor(runs[r].color);
        std::string next;
        // The look-ahead is the text of all later runs, with the blanks inside runs masked.
        for (std::size_t q = r + 1; q < runs.size(); ++q)
            next += runs[q].text;
        gWrapNext = MaskExponentBlanks(next);
        WordWraps(runs[r].text);
    }
    // Cleared so that a later wrap does not see this text's look-ahead.
    gWrapNext.clear();
    if (noNewLineAtStart == 0)
        newLine();
    gWrapNested = 0;
    panel().setForeColor(gForeColor);
}

void WordWraps(const std::string &s)
{
    withoutNewLine([&] { WordWrap(s); });
}

void WordWrapIndent(const std::string &s, float indent)
{
    withIndent(indent, [&] { WordWrap(s); });
    // The closing new line ran while indenting was on, so the cursor is moved back to column 1.
    gCurX = gOriginX;
}

void WordWrapNarrow(const std::string &s, int wid)
{
    withNarrowWidth(float(wid), [&] { WordWrap(s); });
}

void WordWrapIndentNarrow(const std::string &s, float indent, int wid)
{
    // Narrowing wraps the indented call, so both are in force together.
    withNarrowWidth(float(wid), [&] { WordWrapIndent(s, indent); });
}

void WordWrap38(const std::string &s)
{
    withNarrowWidth(38, [&] { WordWrap(s); });
}

namespace {

float countRows(void (*wrap)(const std::string &), const std::string &s)
{
    // Records the cell position, wraps with gMeasureOnly set to 1 so that ovTextOut draws nothing,
    // reads the row reached and Locates back to the start. Example: starting at row 5 and ending
    // at row 8 gives 3. A one-line text counts 1 when the wrap ends with a new line.
    GetCurPos();
    const float row = gRow;
    const float col = gCol;
    gMeasureOnly = 1;
    wrap(s);
    gMeasureOnly = 0;
    GetCurPos();
    const float after = gRow;
    // Locate also overwrites gLocateX and gLocateY.
    Locate(row, col);
    return after - row;
}

} // namespace

float WordWrapRows(const std::string &s)
{
    return countRows(&WordWrap, s);
}

float WordWrap38Rows(const std::string &s)
{
    return countRows(&WordWrap38, s);
}
