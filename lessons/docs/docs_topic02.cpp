// Topic 2: pictures stored on the hidden form, copied into the lesson window's gallery images;
// one annotated call, run with and without a border, and the closing points.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {
// Shared by the TitleBar calls of all four screens.
const std::string kTitle = "Displaying images";
} // namespace

// Calls TitleBar with blankLine false on each screen, so every screen prints its own empty line
// with ovPrint("") before the text.
void DocsScript::Topic2()
{
    // Screen 1: the hidden form and its picture library.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("We have a hidden form called \\cfrmHoldPictures\\z.");
    ovPrint("");
    WordWrap("This form holds images that we can display in the lessons.");
    ovPrint("");
    WordWraps("The library of pre-stored images is contained in a control array ");
    WordWraps("called \\cpicGallery()\\z.  It can hold up to 10 images but i can ");
    WordWrap("have as many as i want.");
    Pause();
    ovPrint("");
    WordWrap("i can show up to 5 images on the screen at a time.");
    Pause();

    // Screen 2: how a stored picture reaches the lesson window.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWraps("Remember, the pre-loaded images are stored on a hidden form in a ");
    WordWrap("control array called \\cpicGallery()\\z.");
    ovPrint("");
    WordWraps("To show one of them, a lesson calls a SUB that transfers it ");
    WordWraps("to an element of control array ");
    WordWrap("\\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z.");
    Pause();
    ovPrint("");
    WordWrap("There are 3 SUBs for working with the images:");
    ovPrint("");
    WordWrap("- picGalleryImagePrepare");
    WordWrap("- picGalleryImageShow");
    WordWrap("- picGalleryImageHide");
    Pause();

    // Screen 3: an annotated call, run with and without a border.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("Here's a typical use of SUB \\cpicGalleryImagePrepare\\z:");
    ovPrint("");
    // Prints the listing one argument per line. The legend below puts each explanation on rows 9
    // to 12 at column 18, level with those lines.
    for (const char *line : {"picGalleryImagePrepare", " 1,", " 1,", " 15, 25,", " SHOWBORDER"})
        WordWrap(line);
    static const char *legend[4] = {"image # on frmPR", "image # on hidden form", "r,c upr lft corner",
                                    "SHOWBORDER/NOBORDER"};
    for (int i = 0; i < 4; ++i) {
        Locate(9 + i, 18);
        ovColorPrint(legend[i], colors::Yellow);
    }
    Pause();
    Locate(15, 1);
    WordWrapNarrow("Click to see an image displayed.", 22);
    Pause();
    // Puts stored picture 1 into slot 1 at row 15, column 25 with 1, where the listing says
    // SHOWBORDER. The second call reuses stored picture 1 in slot 2 at row 19 with 0.
    picGalleryImagePrepare(1, 1, 15, 25, 1);
    picGalleryImageShow(1);
    Pause();
    Locate(19, 1);
    WordWrapNarrow("You can display without a border.", 22);
    Pause();
    picGalleryImagePrepare(2, 1, 19, 25, 0);
    picGalleryImageShow(2);
    Pause();
    // Clears the narrow note area before each new note at row 19, so that each note replaces the
    // last one and nothing is written over it.
    WipeAndErase("D", 18, 4, 100);
    Locate(19, 1);
    WordWrapNarrow("There's a problem!  The image to the right shouldn't have that funny border.", 22);
    Pause();
    WipeAndErase("D", 18, 4, 100);
    Locate(19, 1);
    WordWrapNarrow("i think it happens because the image is already in use.", 22);
    Pause();
    WipeAndErase("D", 18, 4, 100);
    Locate(19, 1);
    WordWrapNarrow("One possible solution is to transfer the original image's bits, rather than a handle to "
                   "the image.",
                   22);
    Pause();

    // Screen 4: closing points.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrap("A few additional points:");
    ovPrint("");
    // Indents by 5 and narrows to 38, so the numbered point wraps inside that width; points 2 and
    // 3 use the plain indent.
    WordWrapIndentNarrow("(1) To display an image you need to call two SUBs:", 5, 38);
    ovPrint("");
    WordWrap("    \\cpicGalleryImagePrepare");
    WordWrap("    \\cpicGalleryImageShow");
    Pause();
    ovPrint("");
    WordWrapIndent("(2) To erase an image call this SUB:", 5);
    ovPrint("");
    WordWrap("    \\cpicGalleryImageHide");
    Pause();
    ovPrint("");
    WordWrapIndent("(3) The elements of control array \\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z "
                   "have their \\cAutosize\\z property set to \\cTrue\\z, "
                   "so each one is sized to fit the image it shows.",
                   5);
    Pause();
}
