#include "engine/panels/panels_internal.h"

#include "engine/text/frmpr.h"
#include "platform/runtime.h"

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
    if (indx > 0)
        return f.picCommentBox(indx);
    if (indx == 0)
        return f.pnlLesson;
    return f.picWiperBox;
}

double lessonColumnLeftTwips(double pixelsFromPanelLeft)
{
    return frmPR().pnlLesson.left() + pixelsFromPanelLeft * twipsX();
}

double lessonRowTopTwips(double pixelsFromPanelTop)
{
    return frmPR().pnlLesson.top() + pixelsFromPanelTop * twipsY();
}

std::vector<std::string> splitAtReturns(const std::string &s)
{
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
