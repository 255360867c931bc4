/*
 * Shared helpers for the panel routines: screen twips-per-pixel lookups, picking a print target by
 * index, turning lesson-panel pixel offsets into window twips, sliding a box over the lesson
 * panel, splitting text at carriage returns and mapping colour letters. The slide reads the lesson
 * grid's column width and row height and the animation delay from shared globals. After every
 * one-pixel step it repaints the lesson panel, so the area the box leaves is drawn again.
 */
#include "engine/panels/panels_internal.h"

#include "engine/flow/random.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <vector>

namespace panels {

int twipsX()
{
    return platform::screen::twipsPerPixelX();
}

int twipsY()
{
    return platform::screen::twipsPerPixelY();
}

platform::PictureBox &printTarget(int indx)
{
    FrmPR &f = frmPR();
    // Any positive index picks the comment box of that number and zero the lesson panel. Every
    // negative value picks the wiper box, so -3 gives the same target as -1.
    if (indx > 0)
        return f.picCommentBox(indx);
    if (indx == 0)
        return f.pnlLesson;
    return f.picWiperBox;
}

namespace {

// One pixel step at a time; the speed setting is read at every step, as the buttons stay on
// during a move.
void slideSteps(platform::PictureBox &box, int steps, int dxPixels, int dyPixels, double speed)
{
    for (int k = 0; k < steps; ++k) {
        box.move(box.left() + dxPixels * twipsX(), box.top() + dyPixels * twipsY());
        frmPR().pnlLesson.refresh();
        // The wait is gAnimDelay times one plus the whole part of speed/50: speed 49 waits one
        // delay, 50 waits two, 120 waits three.
        double d = gAnimDelay * (1 + platform::Int(speed / 50));
        Delay(d);
    }
}

} // namespace

void slideBox(platform::PictureBox &box, float rows, float cols, std::string &first, double speed)
{
    // Zero rows and zero columns together is treated as a caller error, and the program ends
    // before any step is taken.
    if (rows == 0 && cols == 0)
        platform::endProgram();
    // Steps are pixels and the sign only sets the direction. With a column width of 16 pixels, a
    // move of -1.5 columns takes CInt(24) = 24 steps to the left.
    const int hSteps = platform::CInt(std::fabs(double(cols)) * gColWidth);
    const int vSteps = platform::CInt(std::fabs(double(rows)) * gRowHeight);
    const int hDir = cols < 0 ? -1 : 1;
    const int vDir = rows < 0 ? -1 : 1;
    // A purely vertical or purely horizontal move ignores `first`; only a move with both parts
    // reads it.
    if (cols == 0) {
        slideSteps(box, vSteps, 0, vDir, speed);
    } else if (rows == 0) {
        slideSteps(box, hSteps, hDir, 0, speed);
    } else {
        // The upper-casing goes through the reference, so the caller's string changes as well.
        first = platform::UCase(first);
        if (first == "H") {
            slideSteps(box, hSteps, hDir, 0, speed);
            slideSteps(box, vSteps, 0, vDir, speed);
        } else if (first == "V") {
            slideSteps(box, vSteps, 0, vDir, speed);
            slideSteps(box, hSteps, hDir, 0, speed);
        } else {
            platform::endProgram();
        }
    }
}

double lessonColumnLeftTwips(double pixelsFromPanelLeft)
{
    // The offset is converted at the horizontal twips-per-pixel rate and added to the lesson
    // panel's left edge, which is already in window twips.
    return frmPR().pnlLesson.left() + pixelsFromPanelLeft * twipsX();
}

double lessonRowTopTwips(double pixelsFromPanelTop)
{
    return frmPR().pnlLesson.top() + pixelsFromPanelTop * twipsY();
}

std::vector<std::string> splitAtReturns(const std::string &s)
{
    // The split starts with one empty piece, so an empty text gives one empty piece and a trailing
    // carriage return gives a trailing empty piece. For example, a, CR, CR, b gives a, empty, b.
    std::vector<std::string> pieces(1);
    for (char ch : s) {
        if (ch == '\r')
            pieces.emplace_back();
        else
            pieces.back() += ch;
    }
    return pieces;
}

platform::Color markupColor(char letter, platform::Color current)
{
    // Upper- and lower-case forms of a letter give the same colour.
    switch (letter) {
    case 'b': case 'B': return 0xFF0000;
    case 'c': case 'C': return 0xFFFF00;
    case 'g': case 'G': return 0x00FF00;
    case 'k': case 'K': return 0;
    case 'm': case 'M': return 0xFF00FF;
    case 'r': case 'R': return 0x0000FF;
    case 'w': case 'W': return 0xFFFFFF;
    case 'y': case 'Y': return 0x00FFFF;
    case 'z': case 'Z': return current;
    default:
        // A colour code the lesson text should never hold.
        platform::endProgram();
    }
}

} // namespace panels
