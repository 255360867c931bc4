#pragma once

// Raised exponents and lowered subscripts on the lesson grid: each raised or lowered character
// still takes one full cell; only its size and its place inside the cell change.

#include <string>

// Prints s raised (size 10 to 15), starting at the cursor; the cursor ends on the starting row,
// one column further per character.
void ovPrintExponent1(const std::string &s, int size, double rowOffset = 0);
// The same, lowered.
void ovPrintSubscript1(const std::string &s, int size, double rowOffset = 0);
// Prints text with "^" exponent runs and Chr(250) subscript runs; never starts a new line.
void ovPrintExponentExpression(const std::string &s, int size, double rowOffset = 0);
// True (-1) when "^" and Chr(250) each come in pairs and no run holds a mark of the other kind.
int CheckExponentMarks(const std::string &s);
// s without its "^" and Chr(250) marks: its length is the number of cells s takes.
std::string StripExponentMarks(const std::string &s);
