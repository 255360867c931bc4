#pragma once

// Small helpers shared by the drawing routines: whole pixels as the lesson routines make them
// and the edges of text cells on the lesson panel.

#include <string>

namespace graphics {

// The nearest whole number as a 16-bit integer, halves going to the even neighbour
// (17.5 -> 18, 42.5 -> 42). A value outside the 16-bit range ends the program.
int nearest16(double v);
// The same for 32-bit integers.
long nearest32(double v);
// A 16-bit result of whole-number arithmetic; outside the range ends the program.
int checked16(long long v);

// Ends the program for a value only a programming error can produce. The routine's name goes
// to standard error; no message box is shown.
[[noreturn]] void programmingError(const std::string &routine, const std::string &what = {});

// Cell edges on the lesson panel in pixels, not made whole: the top of row r (row 2 is the top
// row) and the left of column k. Rows and columns held as singles are widened first: the
// arithmetic runs in double precision, so 66.500005 stays above the half.
double rowTop(double r);
double colLeft(double k);

} // namespace graphics
