#pragma once

// The fine plotting grid of the lesson panel: 7 units per text column (x = 0 at the left edge
// of column 1) and 8 per text row (y = 8 at the top of row 2), with the eighths variant of 8
// units per column; the routines that draw in those units; and ovDrawPoly, whose corners are
// text cells.

#include "platform/array.h"
#include "platform/color.h"

// Plot units to pixels of the lesson panel; PlotX and PlotY are at least 1, PlotY8 at least 0.
int PlotX(double x);
int PlotY(double y);
int PlotX8(double x);
int PlotY8(double y);

// Drawing in plot units on the lesson panel, in its fore colour, line width and fill settings.
// The trailing arguments the lesson templates pass are accepted and not read.
void PlotPoint(double x, double y, double third = 0);
void PlotLine(double x1, double y1, double x2, double y2, double fifth = 0);
void PlotBox(double x1, double y1, double x2, double y2, double fifth = 0);
// White solid box; mode 1 a yellow exclusive-or box 4 pixels lower, removed by a second call.
void PlotBoxFilled(double x1, double y1, double x2, double y2, double mode);
// A white arc counter-clockwise from the smaller to the larger angle (degrees), radius r plot
// units (1.8 r pixels). Angles above 360 are reduced in the caller's variables.
void PlotArc(double x, double y, double r, double fourth, double fifth, double &startDeg, double &endDeg);
void PlotArc(double x, double y, double r, double fourth, double fifth, double &&startDeg, double &&endDeg);
// An open chain through points 1..n of X and Y: mode 0 white, mode 1 exclusive-or yellow. The
// polygon remembered by the previous call (remember = 1) is erased first. More than 10 points
// to remember end the program.
void PlotPoly(double n, const platform::Array<double> &X, const platform::Array<double> &Y,
              double remember, double mode);
// Forgets the remembered polygon; every screen start calls it, so a polygon of an earlier screen
// is never erased over a new one.
void ResetPlotPoly();
// Rescales Y(1..n) and yScalar in place: flag1 set from 200 to 192 vertical units, else flag2 set
// from 192 to 200. Both flags 0 ends the program.
void RescaleY(double n, platform::Array<double> &X, platform::Array<double> &Y, double flag1, double flag2,
              double &yScalar, double seventh = 0);
// A closed polygon through the middles of the cells gPoly(1..np); np below 3 or above 10 ends
// the program.
void ovDrawPoly(double np, platform::Color colr);
