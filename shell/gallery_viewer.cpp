/*
 * An image viewer for four picture stores. The user picks a store with an option button and types
 * an element number; Display fetches the element through storedImage and shows it with an
 * approximate width and height. Each store accepts its own range of numbers, and a number outside
 * that range shows a message instead of a picture. ApproximatePixels turns pixel sizes into the
 * figures shown.
 */
#include "shell/gallery_viewer.h"

#include "engine/panels/panels.h"
#include "platform/basic.h"
#include "platform/runtime.h"
#include "shell/tour.h"

#include <cmath>
#include <optional>

namespace {

// Element n of the chosen store; nullopt when the store has no such element.
std::optional<QImage> storedImage(int source, int n)
{
    // Ranges per store: 1 takes 0 to 35, 2 takes 1 to 10, 3 takes 1 to 4 and 4 takes 0 to 4. For
    // example, store 3 with number 0 yields nullopt.
    switch (source) {
    case 1:
        if (n >= 0 && n <= 35)
            return galleryPicture(n).image();
        break;
    case 2:
        if (n >= 1 && n <= 10)
            return tourScreenPicture(n).image();
        break;
    case 3:
        if (n >= 1 && n <= 4)
            return tourArrowPicture(n).image();
        break;
    case 4:
        if (n >= 0 && n <= 4)
            return tourTextPicture(n).image();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

// Worked example: 96 pixels become 2540 hundredths of a millimetre, and 2540 / 26.46 is about
// 95.99, so the viewer reports 95.
int ApproximatePixels(int pixels)
{
    // A picture's size is kept in whole hundredths of a millimetre (2540 per inch at 96 dpi).
    const long himetric = std::lround(pixels * 2540.0 / 96.0);
    return int(std::floor(double(himetric) / 26.46));
}

FrmViewpicGalleryImages::FrmViewpicGalleryImages()
    : platform::Form("frmViewpicGalleryImages"),
      pic1(this, "pic1"),
      Label1(this, "Label1"),
      txtImageNumber(this, "txtImageNumber"),
      cmdDisplay(this, "cmdDisplay"),
      cmdExit(this, "cmdExit"),
      Frame1(this, "Frame1"),
      optSource(&Frame1, "optSource", 1, 4),
      Label2(this, "Label2"),
      lblImageInfo(this, "lblImageInfo")
{
    setCaption("Form1");
    // A client area of 14055 x 9585 twips inside the fixed frame.
    move(0, 0, 14055 + 2 * platform::frame::Border * platform::TwipsPerPixel,
         9585 + (2 * platform::frame::Border + platform::frame::Caption) * platform::TwipsPerPixel);
    Frame1.setCaption("Source");
    Frame1.move(3000, 120, 5535, 1095);
    struct Place {
        const char *caption;
        int left, top, width;
    };
    static const Place places[5] = {{"", 0, 0, 0},
                                    {"frmHoldPictures", 240, 240, 2535},
                                    {"frmTourHoldPictures-Screens", 240, 600, 2535},
                                    {"frmTourHoldPictures-Arrows", 3000, 600, 2415},
                                    {"frmTourHoldPictures-Text", 3000, 240, 2415}};
    // The control array runs from 1 to 4, so entry 0 of places is only padding.
    optSource.forEach([](int i, platform::OptionButton &o) {
        o.setCaption(places[i].caption);
        o.move(places[i].left, places[i].top, places[i].width, 255);
    });
    Label2.setCaption("Image Width, Height (approx.)");
    Label2.setWordWrap(true);
    Label2.move(240, 240, 1455, 495);
    lblImageInfo.setBackColor(platform::colors::White);
    lblImageInfo.setBorder(true);
    lblImageInfo.move(1800, 240, 975, 495);
    pic1.surface().setBackColor(platform::rgb(255, 255, 192));
    pic1.move(240, 1320, 13575, 7695);
    Label1.setCaption("Enter Image Number");
    Label1.setWordWrap(true);
    Label1.move(1080, 9000, 735, 735);
    txtImageNumber.move(2040, 9120, 1095, 375);
    cmdDisplay.setCaption("Display Image");
    cmdDisplay.move(3360, 9120, 1095, 495);
    cmdDisplay.onClick = [this] { cmdDisplay_Click(); };
    cmdExit.setCaption("Exit");
    cmdExit.move(4560, 9120, 1095, 495);
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void FrmViewpicGalleryImages::Form_Load()
{
    // Store 1 is chosen on load, so Display works without first picking a source.
    optSource(1).setValue(true);
}

void FrmViewpicGalleryImages::cmdDisplay_Click()
{
    const int n = platform::CInt(platform::Val(txtImageNumber.text()));
    int source = 0;
    // The first checked option wins, and the loop stops as soon as a source is found.
    for (int i = 1; i <= 4 && source == 0; ++i)
        if (optSource(i).value())
            source = i;
    if (source == 0) {
        platform::msgBox("Select a source");
        return;
    }
    const std::optional<QImage> image = storedImage(source, n);
    if (!image) {
        platform::msgBox("This source has no image " + std::to_string(n) + ".");
        return;
    }
    pic1.setPicture(*image);
    lblImageInfo.setCaption(std::to_string(ApproximatePixels(image->width())) + ", " +
                            std::to_string(ApproximatePixels(image->height())));
}

void FrmViewpicGalleryImages::cmdExit_Click()
{
    // Only this window closes; the stores are untouched.
    unload();
}

FrmViewpicGalleryImages &frmViewpicGalleryImages()
{
    return platform::DefaultInstance<FrmViewpicGalleryImages>::get();
}

bool frmViewpicGalleryImagesLoaded()
{
    return platform::DefaultInstance<FrmViewpicGalleryImages>::exists();
}
