#pragma once

// The print and wrap modes every print target shares (lesson panel, wiper box, comment boxes,
// reasons window, answer boxes): each runs one print or wrap with a mode of the text globals set.

#include "engine/text/state.h"

// The cursor stays after the text: gNoNewLine is set for the one call, the caller's own setting
// comes back afterwards.
template <class Print>
void withoutNewLine(Print &&print)
{
    const int saved = gNoNewLine;
    gNoNewLine = 1;
    print();
    gNoNewLine = saved;
}

// Continuation lines start at column `indent`; indenting is off afterwards.
template <class Wrap>
void withIndent(float indent, Wrap &&wrap)
{
    gIndentOn = 1;
    gIndentCol = indent;
    wrap();
    gIndentOn = 0;
}

// Lines wrap at `width` columns; narrowing is off afterwards.
template <class Wrap>
void withNarrowWidth(float width, Wrap &&wrap)
{
    gNarrowOn = 1;
    gNarrowWidth = width;
    wrap();
    gNarrowOn = 0;
}
