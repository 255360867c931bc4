// Topic 7: the three ways of showing a comment beside the lesson text (notes labels, gallery
// images, comment boxes): one example of each, then each way's properties, an example and when
// to use it, and the conclusion.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

const std::string kTitle = "Comparing Ways of Showing Comments";
// The same light yellow as Topic 6's example boxes.
const platform::Color lightYellow = platform::rgb(255, 255, 224);
// The character with code 253, used as the list mark before each "When to use it" line.
const std::string listMark = platform::Chr(253);

// Cyan bullet at column 1 and text at column 3, indented 3 so wrapped lines stay aligned with the
// text.
void bulletPoint(double row, const std::string &text)
{
    ovDrawBullet(row, 1, colors::Cyan);
    Locate(row, 3);
    WordWrapIndent(text, 3);
}

} // namespace

void DocsScript::Topic7()
{
    // Screen 1: the three ways.
    TitleBar(kTitle);
    WordWrap("i have 3 different ways to show comments, reminders, etc.:");
    ovPrint("");
    WordWrap("- \\clblNotes()\\z control");
    WordWrapIndent("- \\cpicGalleryImage()\\z control, which displays prestored images", 3);
    WordWrap("- \\cpicCommentBox()\\z control");
    Pause();
    ovPrint("");
    WordWrap("There's no point in giving a detailed description of each, since "
             "each one has been covered in a previous topic.");
    Pause();
    ovPrint("");
    WordWrap("Rather, i'll display examples and see if we can come to any "
             "conclusions about when to use each one.");
    Pause();

    // Screen 2: one example of each, in three bands.
    TitleBar(kTitle);
    Locate(5, 1);
    // Chr(13) breaks the caption into two lines inside one colour-code span.
    WordWrap("\\clblNotes()" + platform::Chr(13) + "examples\\z");
    lblNotesPrepare(1, 5, 18, " Hello ", colors::Yellow, colors::Red, "Times New Roman", -1, 0, 14);
    lblNotesShow(1);
    Pause();
    // Each '\r' starts a new line, and two in a row leave a blank line under the first line. The
    // empty font name and size 10 set this label apart from the first one.
    lblNotesPrepare(2, 5, 25,
                    std::string(" Select a section to see") + '\r' + '\r' + "  1. Use of lblNotes" + '\r' +
                        "  2. Displaying images" + '\r' + "  3. Leave lesson",
                    colors::White, colors::Blue, "", -1, 0, 10);
    lblNotesShow(2);
    // Rules at rows 10 and 17 split the screen into three bands, one per way of showing comments.
    ovDrawHorizLine(10, 1, 40, 2);
    Pause();
    Locate(11, 1);
    WordWrap("\\cpicGalleryImage()" + platform::Chr(13) + "example\\z");
    picGalleryImagePrepare(1, 4, 11, 20, 1);
    picGalleryImageShow(1);
    ovDrawHorizLine(17, 1, 40, 2);
    Pause();
    Locate(18, 1);
    WordWrap("\\cpicCommentBox()" + platform::Chr(13) + "example\\z");
    picCommentBoxPrepare2(2, 18, 20, 15, 6, lightYellow, colors::Blue, 12, 0);
    // The tight box of Topic 6, filled with picCommentBoxWordWrap0 before it is shown.
    picCommentBoxWordWrap0(2, PythagoreanComment());
    picCommentBoxShow(2);
    Pause();

    // Screen 3: notes labels.
    TitleBar(kTitle);
    Locate(5, 1);
    WordWrap("\\clblNotes() control:\\z");
    ovDrawBullet(7, 1, colors::Cyan);
    Locate(7, 3);
    WordWrap("You can use fonts other than Zembo");
    bulletPoint(9, "You can change the text in program code.  E.g., one problem might show " +
                       Quoted("Tom is t years old") + " and another might show " + Quoted("Sam is s years old"));
    // The example label sits at row 13.6, under the bullet that mentions it.
    lblNotesPrepare(1, 13.6f, 13, " Tom is t years old ", colors::Yellow, colors::Red, "Times New Roman", -1, 0, 14);
    lblNotesShow(1);
    Pause();
    Locate(15.7, 1);
    WordWrap("When to use it:");
    Locate(17, 1);
    WordWrapIndent(listMark + " to help an explanation by pointing to something", 3);
    WordWrapIndent(listMark + " to show a comment specific to a problem", 3);
    // The position is set through row, col and LocateAt. Then "5" is printed with ovPrints and
    // ovPrintExponent1 adds "4" after it, at row 22, column 15.6.
    row = 22;
    col = 15.6;
    LocateAt();
    ovPrints("5");
    ovPrintExponent1("4", 12);
    Pause();
    // Two size-8 labels with cyan arrows annotate the printed power. Label 3 sits at the left with
    // an arrow pointing right, and label 2 at the right with an arrow pointing left. Their
    // fractional rows place them beside the number.
    lblNotesPrepare(3, 22.12f, 2, "The repeated factor", colors::White, colors::Red, "", -1, 0, 8);
    lblNotesShow(3);
    ovDrawArrowPointingRightWithColor(21.95, 14.1, colors::Cyan, 4.0);
    lblNotesPrepare(2, 21.57f, 21, "The number of times the factor appears", colors::White, colors::Red, "", -1, 0, 8);
    lblNotesShow(2);
    ovDrawArrowPointingLeftWithColor(21.46, 17.8, colors::Cyan, 4.0);
    Pause();

    // Screen 4: gallery images.
    TitleBar(kTitle);
    Locate(5, 1);
    WordWrap("\\cpicGalleryImage() control:\\z");
    bulletPoint(7, "Gives the ability to show any content, as elaborate as you want - text, pictures.");
    Pause();
    // Two gallery images side by side at columns 2.5 and 24, each appearing after its own pause.
    picGalleryImagePrepare(1, 4, 11, 2.5f, 1);
    picGalleryImageShow(1);
    Pause();
    picGalleryImagePrepare(2, 5, 10.5f, 24, 1);
    picGalleryImageShow(2);
    Pause();
    Locate(17.2, 1);
    WordWrap("When to use it:");
    Locate(18.5, 1);
    WordWrapIndent(listMark + " to show an attractive summary of rules or steps to follow", 3);
    WordWrapIndent(listMark + " for special effects; humor; to enhance a problem, e.g., " +
                       "by showing a picture of a plane in a D=RT problem",
                   3);
    Pause();

    // Screen 5: comment boxes.
    TitleBar(kTitle);
    Locate(4.5, 1);
    WordWrap("\\cpicCommentBox() control:\\z");
    bulletPoint(6, "You're limited to the Zembo font, but you can display special characters.");
    Pause();
    bulletPoint(8, "You can mix colors, which is good for emphasis.");
    Pause();
    bulletPoint(10, "Just like the lblNotes() control, you can change the text in program code.");
    Pause();
    // Two boxes on row 12.3, at columns 1 and 21, carry the same sentence with one coloured word
    // changed. This illustrates text changed in program code.
    picCommentBoxPrepare2(1, 12.3f, 1, 19, 6, lightYellow, colors::Blue, 12, 0);
    picCommentBoxWordWrap0(1, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.");
    picCommentBoxShow(1);
    Pause();
    picCommentBoxPrepare2(2, 12.3f, 21, 19, 6, lightYellow, colors::Blue, 12, 0);
    picCommentBoxWordWrap0(2, "Don't forget: do \\rdivision\\z before \\raddition\\z.");
    picCommentBoxShow(2);
    Pause();
    Locate(15.5, 1);
    WordWrap("When to use it:");
    Locate(16.5, 1);
    WordWrapIndent(listMark + " to show comments/reminders specific to a problem", 3);
    WordWrapIndent(listMark + " Anywhere!  The font looks good, " + "the box has a nice, tidy look.  i can use it for general " +
                       "comments.  It would be too much trouble to create " + "a gallery image for every general comment.",
                   3);
    Pause();

    // Screen 6: conclusion.
    TitleBar(kTitle);
    // Heading at column 1, yellow on yellow with a shadow 0 thick.
    std::string conclusion = "Conclusion:";
    PrintNiceHeading(0, conclusion, 5, 1, "", -1, 0, 24, colors::Yellow, colors::Yellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("i showed some general guidelines for using each of the 3 methods.  "
             "But i'll probably learn from experience when to use each of them.");
    Pause();
    ovPrint("");
    WordWrap("The key thing is that i have 3 different methods at my disposal.  "
             "i might use one and change my mind later.  It's easy to change "
             "from one to another.");
    Pause();
}
