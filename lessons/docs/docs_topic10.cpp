// Topic 10: the panels of the lesson window that have routines to move them, the list of those
// routines, a comment box moved by one of them, and the text of a call that moves any control.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Runs the moving-controls topic in two screens. The first lists the controls that have move
// routines and names two that have none. The second walks the move routines below a separator at
// row 13.2: it moves comment box 1 live and ends with the text of a ctrlMove call. `entries`
// prints finished routines in white and current ones in cyan. The list starts at row 8, so
// picCommentBoxMove is on row 8 and ctrlMove on row 12. kTitle is the title of both screens.
const std::string kTitle = "Moving controls smoothly";

// Prints each text in its own colour, one per row, starting at column 1 of `row`.
void entries(double row, const std::vector<std::pair<std::string, platform::Color>> &list)
{
    Locate(row, 1);
    for (const auto &[text, colour] : list)
        ovColorPrint(text, colour);
}

} // namespace

void DocsScript::Topic10()
{
    // Screen 1: what can be moved.
    TitleBar(kTitle);
    WordWrapNarrow("The lesson window shows a number of controls.  Sometimes we need to move them.  "
                   "Moving them makes room for the rest of the presentation.",
                   38);
    Pause();
    SkipLines();
    WordWrap("We have SUBs to move these controls:");
    SkipLines();
    for (const char *name : {"- picCommentBox()", "- picGraph2D()", "- picPrintCellBox", "- picWiperBox"})
        WordWrap(name);
    Pause();
    SkipLines();
    WordWrap("There are no SUBs to move \\ylblNotes()\\z and \\ypicGalleryImage()\\z, but i'll show you a way "
             "to move them.");
    Pause();

    // Screen 2: the routines, one moving a comment box.
    TitleBar(kTitle, false);
    SkipLines();
    WordWrap("Here are the SUBs i have for moving controls:");
    SkipLines();
    for (const char *name : {"- picCommentBoxMove", "- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove",
                             "- ctrlMove"})
        WordWrap(name);
    Pause();
    ovDrawHorizLine(13.2f, 1, 40, 2);
    entries(8, {{"- picCommentBoxMove", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB picCommentBoxMove\\z lets you move a picCommentBox() control up-down and/or left-right.");
    Pause();
    picCommentBoxPrepare2(1, 18, 10, 25, 5, colors::Cyan, colors::Black, 12, 0);
    picCommentBoxWordWrap0(1, std::string("i am a typical") + '\r' + "picCommentBox() control," + '\r' +
                                  "perhaps \\rcuter\\z than most.");
    picCommentBoxShow(1);
    Pause();
    // Moves box 1 down 2 rows and right 5 columns, the horizontal leg first because of "H", at
    // speed 100. The rows are positive, so by the rule stated later the move is downward.
    picCommentBoxMove(1, 2, 5, "H", 100);
    Pause();
    picCommentBoxHide(1);
    WipeAndErase("U", 17, 3, 50);
    // Three routines turn cyan at once because a single explanation covers all three. Row 8 is
    // reprinted white.
    entries(8, {{"- picCommentBoxMove", colors::White},
                {"- picGraph2DMove", colors::Cyan},
                {"- picPrintCellBoxMove", colors::Cyan},
                {"- wbMove", colors::Cyan}});
    Locate(14, 1);
    WordWrap("These three work in basically the same way.  You specify "
             "the number of rows to move, the number of columns to move, "
             "which direction to do first, and the animation speed.");
    Pause();
    SkipLines();
    WordWrap("To move a control \\yupward\\z, specify the number of rows as a \\ynegative number\\z.");
    Pause();
    WipeAndErase("U", 22, 8, 50);
    // Starts one row lower, at row 9, so the three routines above turn white and ctrlMove on row
    // 12 turns cyan.
    entries(9, {{"- picGraph2DMove", colors::White},
                {"- picPrintCellBoxMove", colors::White},
                {"- wbMove", colors::White},
                {"- ctrlMove", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB ctrlMove\\z lets you move any control up-down and/or left-right.");
    Pause();
    SkipLines();
    WordWrap("Here is how to move lblNotes(2) up 3 rows and right 4 columns:");
    SkipLines();
    // The -3 is the negative row count for moving up described earlier, and 4 moves right by 4
    // columns.
    WordWrap("   \\yctrlMove lblNotes(2),-3,4," + Quoted("V") + ",50\\z");
    Pause();
}
