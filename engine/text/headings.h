#pragma once

// One line of display text with a drop shadow, in any font, on the lesson panel (indx 0), a
// comment box (1 to 5) or the wiper box (negative). Works in pixels with the box's own print
// position; "^" runs are set smaller (not raised), "~" becomes a double quote.

#include "platform/color.h"

#include <string>

void PrintNiceHeading(int indx, std::string &text, float rp, float cp, const std::string &font,
                      int bold, int italic, int size, platform::Color frontColor,
                      platform::Color shadowColor, int thickness, int restoreFlag);
