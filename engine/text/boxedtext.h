#pragma once

// Plain paragraphs written word by word into any picture box in a proportional font, and the two
// writers that work off the text grid with the target's own font.

#include "platform/color.h"
#include "platform/forms.h"

#include <optional>
#include <string>

// Wraps text between leftX and the box's width less the right margin (negative: columns of 16
// pixels in the lesson panel and the wiper box). x = y = -1 continues at the target's text
// cursor; x, y both negative skip |y| line steps. centre != 0 centres the block vertically.
void PrintWrappedInBox(platform::PictureBox &pic, std::string &text, double &x, double &y,
                       double &rightMargin, double leftX, double lineStep, int centre,
                       double centreOffset, platform::Color colour, const std::string &font,
                       int bold, int size);
// Every run of blanks becomes one blank.
std::string CollapseBlanks(const std::string &s);

// Writes s at (x, y) in pic's font and scale, drawing seven special codes itself; x ends after
// the text.
void ovTextOutPic(platform::PictureBox &pic, const std::string &s, double &x, double &y,
                  std::optional<platform::Color> colr = std::nullopt,
                  std::optional<double> size = std::nullopt);
// Prints s on the lesson panel ending at the right edge of column col of row `row`, dy pixels
// lower; "^" runs are set 4 points smaller and 4 pixels higher. The cursor ends after the text.
void ovPrintRightAligned(std::string &s, float row, double col, double dy, platform::Color colr,
                         const std::string &fontName, int bold, int size,
                         std::optional<std::string> tail = std::nullopt);
