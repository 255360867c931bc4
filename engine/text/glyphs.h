#pragma once

// The drawings of the special character codes, one table for every surface that writes them:
// the lesson panel, the wiper box, the reasons window and the answer boxes. What a kind of
// surface draws differently (codes it prints through the font, glyph-sheet images, its own
// drawing of a code) is data in its Variant; one routine walks the table for all of them.
//
// Every drawing stays inside its 16 x 25 cell band, the columns [x, x + 16) and the rows
// [y + 4, y + 29) below the cell origin (x, y): the band the writers erase and the animations
// move, so wiping or moving text never leaves a sliver of a symbol behind.

#include "platform/surface.h"

#include <functional>
#include <string>
#include <vector>

namespace glyphs {

struct Variant;
extern const Variant LessonPanel; // pnlLesson: glyph-sheet set 1
extern const Variant WiperBox;    // picWiperBox: set 2
extern const Variant Reasons;     // picUtility: set 2 images for infinity and pi, a drawn dot
extern const Variant AnswerBox;   // picAnswer(n): set 3, copied one row below the cell origin

// One surface being written: its variant, the surface, and the surface's own font routines.
struct Target {
    const Variant &variant;
    platform::Surface &surface;
    std::function<void(int)> setFontSize; // size in points; 20 puts the lesson size back
    std::function<void()> restoreFont;    // the surface's lesson font after a Symbol character
};

// True for the codes the variant draws itself (39 codes; 37 for the reasons window).
bool isSpecial(const Variant &v, int code);

// Draws one special code in the cell whose origin is (x, y). A code without a drawing ends the
// program without a message (only a programming error gets here). A line width above 1 is put
// back to 1 afterwards.
void draw(const Target &t, int code, int x, int y);

// Writes s at (x, y): runs of ordinary characters with one text call each, every special code
// drawn in a cell of its own; after each run `afterRun` gets the x after it. Returns that x.
int write(const Target &t, const std::string &s, int x, int y, const std::function<void(int)> &afterRun);

// The glyph sheet: set 1 lesson panel (white on blue), 2 wiper box (black on white), 3 answer
// boxes (black on light cyan). The cell of a code on the sheet, the row a copy lands below the
// cell origin (4 for sets 1 and 2, 1 for set 3), and the copy itself.
struct SheetCell {
    int x;
    int y;
};
SheetCell sheetCell(int set, int code);
int sheetCopyRow(int set);
void copySheetImage(platform::Surface &dst, int set, int code, int x, int y);

} // namespace glyphs
