#pragma once

// Word wrap of marked-up text on the lesson panel in an ordinary (proportional) font, between two
// pixel margins, measured with the font's real widths. Reads colour codes, "^" runs (printed
// smaller, not moved) and Chr(13); the pen is (gLocateX, gLocateY).

#include <string>

void NonZemboWordWrapSetup(const std::string &font, int bold, int size, int leftMargin,
                           int rightMargin, int extraSpacing);
void NonZemboWordWrap(const std::string &s);
void NonZemboWordWraps(const std::string &s);
