#pragma once

// The lesson panel's markup printer. Lesson markup: trig macros and character escapes between
// backslashes, "~" for a double quote, the backquote for Chr(250), a backslash and one of
// "bcgkmrwyz" for a colour, Chr(13) for a line break, "^...^" raised and Chr(250)...Chr(250)
// lowered runs, Chr(255) a blank that never breaks. Lines break only at blanks outside runs.

#include <string>
#include <vector>

void WordWrap(const std::string &s);
void WordWraps(const std::string &s);
void WordWrapIndent(const std::string &s, float indent);
void WordWrapNarrow(const std::string &s, int wid);
void WordWrapIndentNarrow(const std::string &s, float indent, int wid);
void WordWrap38(const std::string &s);
// Rows WordWrap / WordWrap38 would take; nothing is drawn and the cursor is put back.
float WordWrapRows(const std::string &s);
float WordWrap38Rows(const std::string &s);

// The trig macros, "~", the backquote and the six character escapes expanded.
std::string ExpandTrigMacros(const std::string &s);
// -1 the rest fits, -2 nothing fits, -3 all but a final blank fits, k >= 0 break after k chars.
int FindWrapPoint(int c, int w, const std::string &s);
// Blanks inside "^" and Chr(250) runs become "X".
std::string MaskExponentBlanks(const std::string &s);

// The colour of a markup colour letter (either case; z is `current`); any other letter ends
// the program. Shared with the ordinary-font word wrap.
unsigned int MarkupColor(char letter, unsigned int current);

// Splits text into colour runs at its colour codes, as the lesson markup reads them.
struct ColorRun {
    std::string text;
    unsigned int color;
};
std::vector<ColorRun> SplitColorRuns(const std::string &s, unsigned int current);
