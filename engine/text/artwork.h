#pragma once

// The pictures of the lesson window, drawn in code at their fixed sizes: the window's
// gradient background, the navigation-button images, the section images, the screen-number
// banner, the answer-box backgrounds and the glyph sheet of the special characters.

#include "platform/surface.h"

#include <QImage>

#include <string>

// The glyph sheet (921 x 455, element 19 of the frmHoldPictures store), drawn on first use.
platform::Surface &glyphSheet();

// The lesson window's background: 892 x 663, lavender at the top, white in the middle, light
// blue at the bottom.
QImage windowGradient();
// A 95 x 40 navigation-button image: white bold capitals on dark blue (light: the lighter
// version of the unused previous/restart images).
QImage navButtonImage(const std::string &line1, const std::string &line2, bool light = false);
// The CONTINUE image: dark letters on pale cyan with white around them.
QImage continueButtonImage();
// A 100 x 100 section image (section 1 to 4) in colouring 0 bright green (current), 1 pale
// green (other sections), 2 grey.
QImage sectionImage(int section, int colouring);
// The 296 x 58 banner titled "Lesson Concept Screen #" that holds the screen-number boxes.
QImage screenBoxBanner();
// A 133 x 33 answer-box background with the circled letter (1 = A .. 5 = E) at its right end.
QImage answerBoxBackground(int box);
// The two 50 x 50 verdict pictures of the answer-feedback dialog.
QImage correctPicture();
QImage incorrectPicture();
