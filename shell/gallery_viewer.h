#pragma once

// The authors' image viewer: shows one stored picture of one of the four picture stores with its
// approximate size in pixels, which is what a lesson needs to place it on the text grid. Opened
// only by the documentation lesson; it changes nothing in the stores.

#include "platform/forms.h"

class FrmViewpicGalleryImages : public platform::Form {
public:
    FrmViewpicGalleryImages();
    void Form_Load() override;
    void cmdDisplay_Click();
    void cmdExit_Click();

    // Made in tab order: the picture, the number, the two buttons, then the sources.
    platform::PictureBox pic1;
    platform::Label Label1;
    platform::TextBox txtImageNumber;
    platform::CommandButton cmdDisplay;
    platform::CommandButton cmdExit;
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> optSource; // 1..4, inside Frame1
    platform::Label Label2;
    platform::Label lblImageInfo;
};

FrmViewpicGalleryImages &frmViewpicGalleryImages();
bool frmViewpicGalleryImagesLoaded();

// The size the viewer reports for a picture of `pixels`: its size in hundredths of a millimetre
// (a whole number) divided by 26.46, the fraction cut off.
int ApproximatePixels(int pixels);
