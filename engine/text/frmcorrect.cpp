/*
 * Builds the answer-feedback dialog in code. It has a grey client area with an engraved separator
 * picture, labels for the verdict and the instruction, and hidden correct and incorrect pictures.
 * It also has five choice buttons, of which the fourth is hidden and disabled. A click on a choice
 * stores its index plus one in gScreenType and unloads the dialog, so the caller reads the choice
 * once the dialog has closed. frmCorrect and frmCorrectLoaded reach the form's default instance.
 */
#include "engine/text/frmcorrect.h"

#include "engine/flow/state.h"
#include "engine/text/artwork.h"
#include "engine/text/frmpr.h"

#include <QImage>
#include <QPainter>

using platform::rgb;
using platform::makeFont;

namespace {

constexpr platform::Color kBack = rgb(231, 231, 231);
// Client-area size in twips. The picture below divides it by 15 to get pixels.
constexpr int kInnerWidth = 5460; // twips
constexpr int kInnerHeight = 4275;

// The client area's picture: the back colour with the engraved separator between the verdict
// and the buttons (a white and a grey line, 2 pixels wide each).
QImage separatorPicture()
{
    // 5460 / 15 by 4275 / 15 gives a 364 by 285 pixel picture.
    QImage img(kInnerWidth / 15, kInnerHeight / 15, QImage::Format_RGB32);
    img.fill(QColor(231, 231, 231));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The white line starts at pixel 182 (2730 / 15) and the grey one at pixel 184 (2760 / 15), so
    // the two 2-pixel strips touch. Each starts at pixel 16 and is 3840 / 15 + 1 = 257 pixels
    // tall.
    p.fillRect(2730 / 15, 240 / 15, 2, (4080 - 240) / 15 + 1, QColor(255, 255, 255));
    p.fillRect(2760 / 15, 240 / 15, 2, (4080 - 240) / 15 + 1, QColor(132, 132, 132));
    return img;
}

} // namespace

FrmCorrect::FrmCorrect()
    : platform::Form("frmCorrect"),
      lblInfo1(this, "lblInfo1"),
      lblInfo2(this, "lblInfo2"),
      picResult(this, "picResult"),
      picCorrect(this, "picCorrect"),
      picIncorrect(this, "picIncorrect"),
      lblInfo3(this, "lblInfo3"),
      cmdOption(this, "cmdOption", 0, 4)
{
    setCaption(" ");
    setBackColor(kBack);
    setPicture(separatorPicture());
    // The outer size is the inner area plus this layer's fixed border and caption.
    setWidth(kInnerWidth);
    setHeight(kInnerHeight);
    // The inner size is set first. The gap between the outer size and the client size (pixels
    // converted to twips) is then measured and added, so the client area ends up exactly
    // kInnerWidth by kInnerHeight.
    setWidth(kInnerWidth + (width() - clientWidthPixels() * platform::TwipsPerPixel));
    setHeight(kInnerHeight + (height() - clientHeightPixels() * platform::TwipsPerPixel));

    lblInfo1.setCaption("Your answer is:");
    lblInfo1.setForeColor(platform::colors::Black);
    lblInfo1.setBackTransparent(true);
    lblInfo1.setFont(makeFont("Arial", 12, true));
    lblInfo1.move(720, 600, 1935, 330);

    lblInfo2.setAlignment(platform::Align::Center);
    lblInfo2.setBackTransparent(true);
    lblInfo2.setFont(makeFont("Arial", 18, true));
    lblInfo2.move(720, 960, 1935, 495);

    picResult.setBorderStyle(0);
    picResult.surface().setPixelScale();
    picResult.surface().setBackColor(kBack);
    picResult.move(0, 600, 660, 750);

    picCorrect.setBorderStyle(0);
    picCorrect.setAutoSize(true);
    picCorrect.setPicture(correctPicture());
    picCorrect.setVisible(false);
    picIncorrect.setBorderStyle(0);
    picIncorrect.setAutoSize(true);
    picIncorrect.setPicture(incorrectPicture());
    picIncorrect.setVisible(false);

    lblInfo3.setCaption("Please select one of the choices to the right");
    lblInfo3.setForeColor(platform::colors::Blue);
    lblInfo3.setBackTransparent(true);
    lblInfo3.setWordWrap(true);
    lblInfo3.setFont(makeFont("MS Sans Serif", 12, true));
    lblInfo3.move(720, 1920, 1815, 1335);

    static const char *captions[5] = {"Try problem again", "Try a Different   Problem",
                                      "See Explanation of Problem", "See an example",
                                      "Leave Lesson"};
    // Button 3 gets top 0 because it is hidden and disabled below.
    static const int tops[5] = {400, 1347, 2309, 0, 3240};
    // Buttons 0 to 4 take their captions and tops by index, with a shared font and size.
    cmdOption.forEach([&](int i, platform::CommandButton &b) {
        b.setCaption(captions[i]);
        b.setFont(makeFont("MS Sans Serif", 9.75, true));
        b.move(3000, tops[i], 2175, 615);
    });
    // Choice 4 is never offered.
    cmdOption(3).setVisible(false);
    cmdOption(3).setEnabled(false);
    cmdOption.setOnClick([this](int i) { cmdOption_Click(i); });
}

void FrmCorrect::Form_Load()
{
    CenterForm(*this);
}

void FrmCorrect::cmdOption_Click(int index)
{
    // Button indices 0 to 4 become gScreenType 1 to 5.
    gScreenType = index + 1;
    unload();
}

FrmCorrect &frmCorrect()
{
    return platform::DefaultInstance<FrmCorrect>::get();
}

bool frmCorrectLoaded()
{
    return platform::DefaultInstance<FrmCorrect>::exists();
}
