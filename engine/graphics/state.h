#pragma once

// Globals of the graphics and animation routines. One set for the whole program;
// resetGraphicsState() puts them back to their start values.

#include "platform/color.h"

#include "platform/array.h"

// 1 while an animation moves something; the lesson window ignores clicks meanwhile.
inline int gAnimBusy = 0;

// One-shot target of the next ovDrawHorizLineWithColor, ovDrawBox or ovDrawBoxFilled:
// 0 the lesson panel, negative the wiper box, 1 to 5 that comment box.
inline int gDrawIndx = 0;

// True (-1) makes every filled arrowhead 6 pixels to either side of its axis instead of 8.
inline int gSmallArrowheads = 0;

// Corners of the next arrowhead as (x, y) pairs, tip first (0..5); 6 and 7 keep the base of the
// first head while a second one is computed.
inline platform::Array<int> gArrowPoints(0, 7, "gArrowPoints");

// The polygon PlotPoly remembers for erasing on its next call (points 1..N; index 0 unused).
inline int gPlotPolyPrevN = 0;
inline int gPlotPolyPrevMode = 0;
inline platform::Array<double> gPlotPolyPrevX(0, 10, "gPlotPolyPrevX");
inline platform::Array<double> gPlotPolyPrevY(0, 10, "gPlotPolyPrevY");

// Corners of ovDrawPoly: corner i (1..10) lies in row gPoly(i, 1) and column gPoly(i, 2).
inline platform::Array2<double> gPoly(1, 10, 1, 2, "gPoly");

// The panel rectangle covered by the last transparent image: x, y, width, height in pixels.
inline platform::Array<int> gTransparentRect(0, 3, "gTransparentRect");

// Row (0) and column (1) of the centre of the control GetCtrlRowCol measured last.
inline platform::Array<double> gCtrlRowCol(0, 1, "gCtrlRowCol");

// One saved slot of the lesson panel's drawing settings.
inline int gSavedFillStyle = 0;
inline platform::Color gSavedFillColor = 0;
inline platform::Color gSavedForeColor = 0;
inline int gSavedDrawWidth = 0;

// Puts every global above back to its start value.
void resetGraphicsState();
