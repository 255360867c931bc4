#pragma once

// The text engine shared by the wiper box and the reasons window: both print on the 16 x 25
// pixel text grid with rows counted from 1, from a pixel cursor of their own, with the same
// hard-wrapping print and the same one-pass word wrap. A GridPanelText names one panel's
// cursor, colours and low-level writers.

#include "platform/color.h"

#include <string>

namespace panels {

struct GridPanelText {
    int *curX;
    int *curY;
    const int *originX;
    const int *cols;             // wrap width when no narrow width is set
    const int *extraLineSpacing; // added to each line step of the word wrap
    platform::Color *foreColor;  // the panel's current colour (colour code z)
    float *col;                  // set by getCurPos
    void (*getCurPos)();
    void (*textOut)(const std::string &);
    void (*printExponent1)(const std::string &, int);
    void (*setBoxForeColor)(platform::Color);
};

// The panel's print: hard wrap at the panel's columns, Chr(13) breaks, a new line at the end
// unless gNoNewLine is set. Without text only a new line.
void gridPrint(const GridPanelText &t);
void gridPrint(const GridPanelText &t, const std::string &s);

// The word wrap of lesson markup; the text is already prepared (macros expanded).
void gridWordWrap(const GridPanelText &t, const std::string &s);

} // namespace panels
