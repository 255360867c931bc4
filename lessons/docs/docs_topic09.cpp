// Topic 9: what the lessons mean by animation, the eight parameters of every animation call,
// and the animation routines as a list walk, each one explained run on the lesson panel.

#include "lessons/docs/docs_script.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Runs the animation topic in four screens, each started by TitleBar and moved forward by Pause.
// The first screen explains what animation means. The second uses an Anim call to bring down a
// copy of an equation. The third shows the eight parameters with yellow legends. The fourth walks
// the animation routines one by one: `entries` recolours list lines above a separator at row 13.2,
// each explanation starts at row 14, and WipeAndErase clears the area before the next routine.
// Many of the calls use the parameter order given on the third screen (rp, cp, wd, ht, dr, ds, sp,
// er), which explains the numbers passed.
const std::string kTitle = "Types of animation";

// Draws a yellow left-pointing arrow with its head at column 6 and length 4. By topic 11's
// description its tail reaches column 6+(4-1)=9, so the text starting at column 10 follows
// straight after it. Called for rows 12 to 15, one legend per parameter row.
void legend(double row, const std::string &text)
{
    ovDrawArrowPointingLeftWithColor(row, 6, colors::Yellow, 4.0);
    Locate(row, 10);
    ovColorPrint(text, colors::Yellow);
}

// Prints each text in its own colour, starting at column 1 of `row`. The walk passes the entry
// being left in white and the next one in cyan, so the highlight moves down the list.
void entries(double row, const std::vector<std::pair<std::string, platform::Color>> &list)
{
    Locate(row, 1);
    for (const auto &[text, colour] : list)
        ovColorPrint(text, colour);
}

} // namespace

void DocsScript::Topic9()
{
    // Screen 1: what animation is.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrapNarrow("\\yAnimation\\z in the lessons is a REALLY important feature.  It clarifies the "
                   "presentation and draws the student's attention.  Teachers and students like it.",
                   38);
    Pause();
    ovPrint("");
    WordWrapNarrow("So what do we mean by \\yanimation\\z?  It is simply "
                   "the movement of a rectangular area up, down, left, or right. "
                   "Diagonal movement isn't possible.",
                   38);
    Pause();
    ovPrint("");
    WordWrapNarrow("Maybe some day i'll try diagonal animation.  For now it doesn't seem important.", 38);
    Pause();

    // Screen 2: an example with Anim.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrapNarrow("Animation moves a rectangular area up, down, left, or right.  Here's an example.", 38);
    Pause();
    ovPrint("");
    WordWrapNarrow("When we teach how to solve an equation, we show the equation and then bring down a "
                   "copy of it to work with.",
                   38);
    Pause();
    Locate(15, 14);
    ovPrint("2x + 1 = x - 5");
    Pause();
    // Width 14 covers the 14 characters of the equation printed at row 15, column 14. dr 2 moves
    // the area down by 2 rows at speed 100, and er 0 keeps the original in place, as the text
    // after it explains.
    Anim(15, 14, 14, 1, 2, 2, 100, 0);
    Pause();
    // Label 1 is placed at row 16, column 1, and the '\r' characters break it into four lines. The
    // cyan arrow that follows has its head at row 17, column 12, just left of the copy, which
    // starts at column 14.
    lblNotesPrepare(1, 16, 1,
                    std::string(" We kept the ") + '\r' + "  original and " + '\r' + "  brought down  " + '\r' +
                        "  a copy ",
                    colors::White, colors::Blue, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawArrowPointingRightWithColor(17, 12, colors::Cyan, 10.0);
    Pause();
    Locate(20.5, 1);
    WordWrapNarrow("In this example, we didn't want to \\yerase\\z the original.  "
                   "So we gave the \\yerase\\z parameter a value of 0.",
                   38);
    Pause();

    // Screen 3: the parameters.
    TitleBar(kTitle, false);
    ovPrint("");
    WordWrapNarrow("Here are the parameters we must specify when we do an animation: ", 38);
    Pause();
    ovPrint("");
    for (const char *name : {"rp", "cp", "wd", "ht", "dr", "ds", "sp", "er"})
        ovColorPrint(name, colors::Cyan);
    Pause();
    // A vertical bracket centred on row 9.7, column 4.5, and 4.1 rows high groups the first four
    // names. The arrow at row 9.5 and the two text lines at rows 9 and 10 label that group.
    Bracket2(9.7f, 4.5f, 4.1f, 1, "R");
    ovDrawArrowPointingLeftWithColor(9.5, 6, colors::Yellow, 4.0);
    Locate(9, 10);
    ovColorPrint("These define the", colors::Yellow);
    Locate(10, 10);
    ovColorPrint("rectangular area", colors::Yellow);
    Pause();
    legend(12, "Direction: 1=U,2=D,3=L,4=R");
    Pause();
    legend(13, "Distance: in rows or columns");
    Pause();
    legend(14, "Speed: a larger # means slower");
    Pause();
    legend(15, "Erase flag: 1=erase, 0=no erase");
    Pause();
    picCommentBoxPrepare2(1, 17, 2, 36, 5, colors::Cyan, colors::Black, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "\\rIMPORTANT POINT\\z");
    picCommentBoxLocate(1, 3, 1);
    picCommentBoxWordWrap(1, "If the animation goes left or right (dr=3 or dr=4) and you want \\r" + Quoted("no erase") +
                                 "\\z then set er=-1 (not er=0).");
    Pause();

    // Screen 4: the animation routines, one at a time below the separator.
    TitleBar(kTitle, false);
    WordWrap("Here are the SUBs i have for animation:");
    SkipLines();
    for (const char *name : {"- Anim", "- Anim2", "- Anim3", "- Anim4", "- MultiAnim", "- AnimGenlCase",
                             "- WipeAndErase"})
        WordWrap(name);
    Pause();
    // The separator sits under the seven-name list. The later `entries` calls place that list from
    // row 6: Anim 6, Anim2 7, Anim3 8, MultiAnim 10, WipeAndErase 12. Rows 9 and 11 are never
    // recoloured by the walk.
    ovDrawHorizLine(13.2f, 1, 40, 2);
    entries(6, {{"- Anim", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB Anim\\z is the basic SUB for doing animation.  It requires that all parameters are integers.");
    Pause();

    WipeAndErase("U", 17, 3, 50);
    entries(6, {{"- Anim", colors::White}, {"- Anim2", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB Anim2\\z allows us to have fractional values for these parameters: " + platform::Chr(13) +
             "\\yrp,cp,wd,ht,ds\\z");
    Pause();
    Locate(18, 1);
    ovPrint("x+y");
    Pause();
    // Moves a 3-column, 1-row area at row 18.5 down by half a row, at speed 300, with erase on.
    // The fractional rp and ds are the ones Anim2 accepts. The comment box afterwards lists the
    // same values.
    Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1);
    Pause();
    picCommentBoxPrepare2(1, 18, 8, 30, 5, colors::Cyan, colors::Black, 12, 0);
    picCommentBoxWordWrap0(1, std::string("The parameters were:") + '\r' + "rp=18.5,cp=1,wd=3,ht=1" + '\r' +
                                  "dr=2,ds=.5,sp=300,er=1");
    picCommentBoxShow(1);
    Pause();
    picCommentBoxHide(1);
    WipeAndErase("U", 20, 6, 50);

    entries(7, {{"- Anim2", colors::White}, {"- Anim3", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB Anim3\\z allows us to do a simultaneous animation of two rectangular areas.  It only "
             "looks simultaneous: actually we move box1 1 pixel, then box2 1 pixel.  We repeat until done.");
    Pause();
    Locate(21, 18);
    ovPrint("a + b");
    Pause();
    // Following the parameter order, the letters of "a + b" swap places. First, a at column 18
    // moves down to row 22 while b at column 22 moves up to row 20. Next, they move 4 columns
    // toward each other. Last, both return to row 21, leaving b at column 18 and a at column 22.
    Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1);
    Anim3(22, 18, 1, 1, 4, 20, 22, 1, 1, 3, 4, 100, 1);
    Anim3(22, 22, 1, 1, 1, 20, 18, 1, 1, 2, 1, 100, 1);
    Pause();
    // The label at row 20.5, column 28, and the arrow whose head is at column 24 point back at the
    // swapped letters.
    lblNotesPrepare(1, 20.5f, 28, std::string(" This took 3 calls ") + '\r' + "  to SUB Anim3 ", colors::White,
                    colors::Blue, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(21, 24, colors::Cyan, 7.0);
    Pause();
    lblNotesHide(1);
    WipeAndErase("U", 22, 8, 50);

    // Anim3 on row 8 turns white, and MultiAnim on row 10 is highlighted. Row 9 is left as it was.
    entries(8, {{"- Anim3", colors::White}});
    entries(10, {{"- MultiAnim", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB MultiAnim\\z is like \\ySUB Anim\\z.  Except it lets us do several moves one after "
             "another.  A box that is to move up 2, right 5 and down 2 is given the string " +
             Quoted("U02R05D02") + ".");
    Pause();
    Locate(22, 18);
    ovPrint("a + b");
    Pause();
    // The 5-column area at row 22, column 18, covers the five characters of "a + b". The move
    // string is the same one quoted in the explanation just above.
    MultiAnim(22, 18, 5, 1, "U02R05D02", 100, 1, 0.1);
    Pause();
    WipeAndErase("U", 23, 9, 50);

    entries(10, {{"- MultiAnim", colors::White}});
    entries(12, {{"- WipeAndErase", colors::Cyan}});
    Locate(14, 1);
    WordWrap("\\cSUB WipeAndErase\\z moves a row (all 40 columns) up or down.  "
             "It's often used to erase an area before we print in it again.");
    Pause();
    // The wipe itself is the example. "Like that!" is then printed back at row 14.
    WipeAndErase("U", 22, 8, 50);
    Locate(14, 1);
    WordWrap("Like that!");
    Pause();
    Locate(16, 1);
    WordWrap("The row we move is usually blank, but it can have something in it.  "
             "E.g., sometimes we erase by moving a line up.");
    Pause();
    // A white line at row 21 gives the next wipe something visible to carry. This shows the case
    // described above, where a row that is not blank is moved up.
    ovDrawHorizLineWithColor(21, 1, 40, 2, colors::White);
    Pause();
    WipeAndErase("U", 21, 7.9f, 50);
    Pause();
}
