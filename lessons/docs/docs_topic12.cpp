// Topic 12: how the writers of the lesson window, the wiper box and the comment boxes produce
// four special character codes themselves, ending with the four printed the old way (the
// panel's own text output) and the new way (through the lesson window's writer).

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {
const std::string kTitle = "How i Print 4 Special Characters";
} // namespace

void DocsScript::Topic12()
{
    using platform::Chr;

    // Screen 1: the four characters.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("These comments aren't really \\yusage notes\\z, since they don't explain a way of doing "
             "something.  "
             "They describe a change in how i print four characters.");
    Pause();
    SkipLines();
    WordWrap("The characters are these:");
    SkipLines();
    WordWrapIndentNarrow("\\cCHR$(130)\\z - a raised minus sign that i use to print negative exponents", 13, 38);
    WordWrapIndent("\\cCHR$(141)\\z - multiplication " + Quoted("x"), 15);
    WordWrapIndent("\\cCHR$(248)\\z - multiplication dot", 15);
    WordWrapIndent("\\cCHR$(249)\\z - pi", 15);
    Pause();

    // Screen 2: why they are drawn.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("i decided to draw these characters instead of printing their ASCII characters in the ZEMBO "
             "font, because depending on the user's operating system "
             "they are sometimes not displayed at all.");
    Pause();
    SkipLines();
    WordWrap("These are the only characters that gave me trouble, so with this solution "
             "i can keep the current ZEMBO font "
             "and i don't need to modify it.");
    Pause();

    // Screen 3: the writers.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("The Zembo font is used for printing in the \\clesson window\\z, the \\cwiper box\\z and the "
             "\\cpicCommentBox()\\z control array.  All the routines that print in these "
             "end up calling these routines:");
    SkipLines();
    WordWrap("\\ySUB ovTextOut\\z");
    WordWrap("\\ySUB wbovTextOut\\z");
    WordWrap("\\ySUB picCommentBoxovTextOut\\z");
    Pause();
    SkipLines();
    WordWrap("These SUBs have been modified so that they now examine the string being "
             "printed.  If any of the 4 special characters are in the string, they are drawn.  All other "
             "characters are printed in the Zembo font.");
    Pause();

    // Screen 4: old way against new way (the old-way sample stands right after its label).
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("The code in \\ySUB ovTextOut\\z and \\ySUB wbovTextOut\\z draws the 4 "
             "characters assuming the font size is 15.");
    SkipLines();
    WordWrap("The code in \\ySUB picCommentBoxovTextOut\\z looks to see what font size is "
             "being used in the comment box.  i've put in code to draw the 4 characters "
             "when the font size is 10, 12, or 15.");
    Pause();
    SkipLines();
    WordWrap("This new approach will reliably print these 4 characters, "
             "but i also think they look better.  Judge for yourself.");
    SkipLines();
    WordWrap("Old way: ");
    const std::string four = Chr(130) + " " + Chr(141) + " " + Chr(248) + " " + Chr(249);
    platform::Surface &panel = frmPR().pnlLesson.surface();
    panel.setCurrentX(16 + 16 * 9);
    panel.setCurrentY(5 + 25 * (19 - 2));
    panel.print(four);
    WordWrap("New way: " + four);
    Pause();
    SkipLines();
    WordWrap("To print the " + Quoted("old way") + " i used the Print method: \\yfrmPR.pnlLesson.Print\\z.");
    Pause();
}
