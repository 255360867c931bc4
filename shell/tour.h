#pragma once

// The program tour: pictures of the program's screens with a small navigation box over them.
// Its only way in is the menu's Program Tour item, which start-up hides. Its pictures live in
// the picture store frmTourHoldPictures, which the authors' image viewer also reads.

#include "platform/forms.h"

// The tour's stored pictures: screens (elements 1 to 10; 1, 2 and 5 hold pictures), explanation
// texts (0 to 4; 1 holds one) and arrows (1 to 4; 1 to 3 hold one, their white pixels are not
// drawn). An element outside its range ends the program, as a control array does.
platform::Surface &tourScreenPicture(int i);
platform::Surface &tourTextPicture(int i);
platform::Surface &tourArrowPicture(int i);

class FrmTour : public platform::Form {
public:
    FrmTour();
    void Form_Load() override;
    void cmdNav_Click(int index);
    void ShowTourStep();
    void PositionTourNavBox(double left, double top, double width, double height,
                            platform::Color outerColour, platform::Color innerColour);

    int step() const { return m_step; }

    platform::PictureBox picTourBkgd;
    platform::PictureBox picTourNavBoxOuter; // inside picTourBkgd (pixels)
    platform::PictureBox picTourNavBoxInner; // inside picTourNavBoxOuter
    platform::ControlArray<platform::CommandButton> cmdNav; // 1..3, inside picTourNavBoxInner

private:
    // Never shown: holds the arrow that is laid transparently over the background.
    platform::PictureBox picArrowSource;
    int m_step = 1;
};

FrmTour &frmTour();
bool frmTourLoaded();
