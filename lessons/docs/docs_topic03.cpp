// Topic 3: a stored picture drawn onto the lesson panel with its white pixels left out, compared
// with the same picture in a picture box, and taken away again by restoring the panel.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"
#include "engine/graphics/transparent.h"

namespace {

const std::string kTitle = "Displaying transparent images";

// Each later paragraph of screen 1 goes through here. WipeAndErase clears the text band with its
// fixed arguments, then printing restarts at row 16, column 1. Each new paragraph therefore
// replaces the last one below the image instead of piling up.
void wipeAndWrite(const std::string &text)
{
    WipeAndErase("D", 15, 7, 100);
    Locate(16, 1);
    WordWrap(text);
}

} // namespace

void DocsScript::Topic3()
{
    // Screen 1: the effect, compared with an ordinary picture, and removed again.
    TitleBar(kTitle, false);
    Locate(9, 12);
    WordWrapIndentNarrow("Your answer is correct!  Nice going.", 12, 28);
    Pause();
    // Per the legend on screen 2, this blits gallery image 2 with its upper-left corner at row 7,
    // column 12.
    DisplayTransparentImage(2, 7, 12);
    Pause();
    Locate(16, 1);
    WordWrap("To achieve this kind of effect you need to use a \\ctransparent image\\z.");
    Pause();
    ovPrint("");
    WordWrap("If you were to use a regular image, it would cover the entire "
             "rectangle of the picture box that holds it.");
    Pause();
    wipeAndWrite("A transparent image is just a regular image stored in "
                 "\\cpicGallery()\\z on the hidden form.  "
                 "We simply treat any white pixels as transparent (we don't show them).");
    Pause();
    wipeAndWrite("Here is a very important point.  \\cTransparent images\\z are "
                 "not contained in a picture box.  They are "
                 "\\yBlt'ed\\z to form pnlLesson.");
    Pause();
    ovPrint("");
    WordWrap("As a result, you can print over them.");
    Pause();
    // "Hello" lands at row 14, column 15, over the blitted picture. This works because the picture
    // is drawn onto the panel itself and is not held in a picture box.
    Locate(14, 15);
    WordWrap("Hello");
    Pause();
    wipeAndWrite("Here is the same image treated as a regular image. "
                 "Its white areas show, "
                 "and they cover what lies behind them.");
    // The picture-box version of the comparison is prepared and then shown. Its white areas stay
    // opaque, as the paragraph above describes.
    picGalleryImagePrepare(1, 2, 7, 28, 1);
    picGalleryImageShow(1);
    Pause();
    wipeAndWrite("To erase a transparent image we call SUB \\cRestorepnlLesson\\z. "
                 "It restores what the panel showed "
                 "before the image was displayed.");
    Pause();
    // The restore takes the panel back to its state before the image was blitted, so the "Hello"
    // printed afterwards disappears too, as the next paragraph points out.
    RestorepnlLesson();
    Pause();
    ovPrint("");
    WordWrap("You can see it also erases printing done \\yafter\\z the transparent "
             "image was displayed.");
    Pause();

    // Screen 2: an annotated call and the rules of use.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's a typical use of SUB \\cDisplayTransparentImage\\z:");
    ovPrint("");
    for (const char *line : {"DisplayTransparentImage", " 2,", " 7, 12"})
        WordWrap(line);
    // The legend rows 9, 10 and 11 at column 25 are fixed, not taken from the cursor. Text added
    // above the listing would move the listing but not its legend.
    static const char *legend[3] = {"img # on hdn frm", "r,c  of", "upper lft corner"};
    for (int i = 0; i < 3; ++i) {
        Locate(9 + i, 25);
        ovColorPrint(legend[i], colors::Yellow);
    }
    Pause();
    Locate(13, 1);
    WordWrap("To erase a transparent image call SUB \\cRestorepnlLesson\\z. ");
    Pause();
    Locate(16, 1);
    WordWrap("One last point.  You can only display \\cone\\z transparent image at a time.");
    Pause();
}
