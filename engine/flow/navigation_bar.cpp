// ShowNavButtons: which navigation buttons a screen offers, where CONTINUE stands, and the
// screen-number boxes of the concept section.

#include "engine/flow/screen.h"

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"

#include "platform/runtime.h"

namespace {

constexpr int ContinueLeftConcept = 6480;
constexpr int ContinueLeftBetweenPair = 5805;
// Ten boxes: the GCF and LCM lesson has ten concept screens.
constexpr int MaxConceptScreens = 10;

// Left edge of screen-number box i inside picScreenBox: the boxes spread over the banner.
int screenBoxLeft(int i, int count)
{
    if (count <= 6)
        return (i - 1) * 40 + 27;
    if (count == 7)
        return (i - 1) * 35 + 27;
    if (count == 8)
        return (i - 1) * 32 + 20;
    if (count == 9)
        return (i - 1) * 30 + 13;
    return (i - 1) * 27 + 10;
}

void showScreenNumberBoxes()
{
    FrmPR &f = frmPR();
    if (gNumScreens > MaxConceptScreens)
        platform::endProgram("A lesson has at most " + std::to_string(MaxConceptScreens) +
                             " concept screens; gNumScreens is " + std::to_string(gNumScreens));
    for (int i = 1; i <= MaxConceptScreens; ++i)
        f.picScreenNum(i).setVisible(false);
    for (int i = 1; i <= gNumScreens; ++i) {
        platform::PictureBox &box = f.picScreenNum(i);
        platform::Surface &s = box.surface();
        const int size = i == gScreenNum ? 26 : 27;
        box.move(screenBoxLeft(i, gNumScreens), box.top(), size, size);
        // A new back colour clears the box, so every call draws it afresh.
        if (i == gScreenNum) {
            s.setBackColor(platform::colors::Red);
            s.setForeColor(platform::colors::White);
        } else {
            s.setBackColor(platform::colors::White);
            s.setForeColor(platform::colors::Red);
            s.line(1, 1, 26, 26, platform::colors::Red, platform::LineBox::Box);
        }
        s.setCurrentX(i < 10 ? 7 : 3); // two digits start further left to fit the box
        s.setCurrentY(2);
        s.print(std::to_string(i), false);
        box.setVisible(true);
    }
}

} // namespace

void ShowNavButtons()
{
    FrmPR &f = frmPR();
    f.picScreenBox.setVisible(false);
    f.cmdNavigate(2).setLeft(ContinueLeftBetweenPair);

    if (gScreenType == 9) {
        f.cmdNavigate(2).setLeft(ContinueLeftConcept);
        showScreenNumberBoxes();
        f.picScreenBox.setVisible(true);
        f.cmdNavigate(2).setVisible(true);
        f.cmdNavigate(2).setEnabled(true);
        return;
    }

    // CONTINUE between a begin button (replay from the start) and an end button (skip to the end).
    int begin = -1;
    int end = -1;
    switch (gScreenType) {
    case 3:
        begin = 9;
        end = 6;
        break;
    case 4:
        begin = 8;
        end = 5;
        break;
    case 8:
    case 12:
        begin = 10;
        end = 7;
        break;
    default:
        return;
    }
    f.cmdNavigate(2).setVisible(true);
    f.cmdNavigate(end).setVisible(true);
    f.cmdNavigate(begin).setVisible(true);
}
