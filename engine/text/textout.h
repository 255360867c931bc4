#pragma once

// The lesson panel's low-level string writer and the glyph-sheet images of the special
// characters. Every special character code occupies one text column whatever its drawing.

#include <string>

// True for the 39 codes the writers draw themselves.
bool IsSpecialCharCode(int code);

// Draws s at (gCurX, gCurY) on pnlLesson, one cell per character; never moves the cursor.
void ovTextOut(const std::string &s);

// Copies the 16 x 25 image of `code` from the glyph sheet into target 1 (pnlLesson),
// 2 (picWiperBox) or 3 (picAnswer(n)) with its cell origin at (x, y).
void DrawSpecialCharImage(int code, int x, int y, int &target, int n);
void DrawSpecialCharImage(int code, int x, int y, int target);
