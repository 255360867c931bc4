#pragma once

// The special-character drawings of the wiper box's and the reasons window's string writers.
// They are the lesson panel's drawings on another picture box, with the few differences each
// of these two panels has (which codes are special, glyph images, the Symbol characters, the
// raised dot).

#include "platform/forms.h"

#include <string>

namespace panels {

enum class GridPanel { WiperBox, Reasons };

// True for the codes the panel's writer draws itself (39 for the wiper box, 37 for the
// reasons window, where 135 and 136 print through the font).
bool isPanelSpecialCode(GridPanel panel, int code);

// Draws one special code in the 16 x 25 cell whose origin is (x, y), in the box's fore colour.
// A code without a drawing ends the program without a message.
void drawPanelSpecialChar(GridPanel panel, platform::PictureBox &box, int code, int x, int y);

// One run of a writer's string: a stretch of ordinary characters (code 0) or a single special
// code.
struct TextRun {
    std::string text;
    int code = 0;
};
std::vector<TextRun> splitRuns(const std::string &s, bool (*isSpecial)(int));

} // namespace panels
