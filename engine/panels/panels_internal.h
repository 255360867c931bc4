#pragma once

// Helpers shared by the panel routines; not part of the panels' interface.

#include "platform/fonts.h"
#include "platform/forms.h"

#include <cmath>
#include <string>

namespace panels {

// Whole pixels from a computed position: nearest integer, a half going to the even neighbour.
inline int roundPixel(double v)
{
    return int(std::nearbyint(v));
}

// The lesson font of the wiper boxes and the reasons window: Courier New bold 20.
inline platform::Font zemboFont()
{
    return platform::makeFont("Courier New", 20, true);
}

inline void setFontSize(platform::PictureBox &box, double size)
{
    platform::Font f = box.surface().font();
    f.size = size;
    box.surface().setFont(f);
}

// Window twips per screen pixel, across and down.
int twipsX();
int twipsY();

// The control a comment-box routine writes on: 1 to 5 a comment box, 0 the lesson panel,
// negative the wiper box.
platform::PictureBox &printTarget(int indx);

// Left edge and top edge of a lesson grid cell, in window twips (the panels lie over the
// lesson panel as children of the window).
double lessonColumnLeftTwips(double pixelsFromPanelLeft);
double lessonRowTopTwips(double pixelsFromPanelTop);

// Slides a box over the lesson panel by whole rows and columns, a pixel a step, the lesson panel
// repainting what the box uncovers. With both a row and a column move, `first` ("H" or "V",
// either case; upper-cased in place) says which comes first. No move at all, or another `first`,
// ends the program.
void slideBox(platform::PictureBox &box, float rows, float cols, std::string &first, double speed);

// A text split at every Chr(13), the Chr(13)s dropped, empty pieces kept.
std::vector<std::string> splitAtReturns(const std::string &s);

// The markup colour of a colour letter (either case); z gives `current`. Any other letter ends
// the program without a message.
platform::Color markupColor(char letter, platform::Color current);

} // namespace panels
