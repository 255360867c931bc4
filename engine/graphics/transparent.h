#pragma once

// Transparent images on the lesson panel (white pixels let the panel show through), the hidden
// copy of the panel that lets the last image be removed again, and the text-grid position of a
// control laid over the panel.

#include "platform/color.h"
#include "platform/forms.h"

// The hidden window that keeps the copy of the lesson panel taken before the last transparent
// image; created on first use, never shown.
class FrmpnlLessonCopy : public platform::Form {
public:
    FrmpnlLessonCopy();
    platform::PictureBox pnlLessonCopy;
};
FrmpnlLessonCopy &frmpnlLessonCopy();

// Source rectangle of a transparent copy; right and bottom inclusive.
struct TransparentRect {
    long left = 0, top = 0, right = 0, bottom = 0;
};

// Copies the panel, then lays stored picture img (frmHoldPictures' picGallery) with its
// upper-left pixel at cell (rp, cp); gTransparentRect holds the covered area.
void DisplayTransparentImage(double img, float rp, float cp);
// Lays the source box's image transparently onto the destination box at the pixel of cell
// (rp, cp), through work holder img (picTransparentReference 0 to 3).
void DisplayTransparentImageOnCtrl(platform::PictureBox &source, platform::PictureBox &destination, double img,
                                   float rp, float cp);
// Copies rect of src to (dx, dy) of dst, leaving dst unchanged where src has the colour.
void BitBltTransparent(platform::Surface &dst, const platform::Surface &src, const TransparentRect &rect,
                       int dx, int dy, platform::Color colour);
void SavepnlLesson();
// Brings the area of the last transparent image back from the copy; the rest stays.
void RestorepnlLesson();
// gCtrlRowCol(0), (1) := the row and column of the centre of a control on the lesson window.
void GetCtrlRowCol(const platform::Control &ctrl);
