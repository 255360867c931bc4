#pragma once

// Brackets drawn on the lesson panel in text-cell units: a horizontal brace over or under a
// run of columns, and a vertical square bracket several rows high.

#include "platform/color.h"

#include <optional>
#include <string>

// A brace over columns cp to cp + wd - 1 near row rp, th pixels thick, in the panel's fore
// colour; dir 2 (or missing) points down, anything else up. Leaves DrawWidth at 1.
void Bracket(float rp, float cp, float wd, int th, std::optional<double> dir = std::nullopt);
// A square bracket ht rows high centred on row rp in column cp, arms wd columns long; direc "L"
// (exactly) opens to the right, anything else to the left. Colour missing: the fore colour.
void Bracket2(float rp, float cp, float ht, float wd, const std::string &direc,
              std::optional<platform::Color> colour = std::nullopt);
// The brace of Bracket with ticks h pixels tall and th thick, in colour; flag 0 draws a plain
// bar without the point. dir other than 1 or 2 ends the program.
void DrawBracketSet(float rp, float cp, float wd, int h, int th, int dir, int flag, platform::Color colour);
