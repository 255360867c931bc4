/*
 * Draws strings onto the lesson panel at the grid cursor, and copies special-character images from
 * the glyph sheet onto one of three targets. ovTextOut paints the text's cells in kBlue unless
 * gDontEraseBackground is 1. It then passes the string to glyphs::write with the panel's font-size
 * and font-restore routines, refreshing the panel for each run. With gMeasureOnly set it does
 * nothing at all.
 */
#include "engine/text/textout.h"

#include "engine/text/glyphs.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"
#include "platform/runtime.h"

namespace {

constexpr platform::Color kBlue = platform::rgb(0, 0, 255);

} // namespace

bool IsSpecialCharCode(int code)
{
    return glyphs::isSpecial(glyphs::LessonPanel, code);
}

void ovTextOut(const std::string &s)
{
    // Measuring passes only count rows; nothing may be drawn, whatever the erase flag holds.
    if (gMeasureOnly == 1)
        return;
    platform::PictureBox &panel = frmPR().pnlLesson;
    platform::Surface &surf = panel.surface();
    const int len = platform::Len(s);

    if (gDontEraseBackground != 1) {
        gBrush = 1;
        // The fill starts 4 pixels below gCurY, covers one row height and spans len cells. gBrush
        // is 1 only while the fill runs.
        surf.fillRect(gCurX, gCurY + 4, gCurX + len * gColWidth, gCurY + 4 + gRowHeight, kBlue);
        gBrush = 0;
    }

    // Every run shows at once; an empty string still refreshes once.
    const glyphs::Target target{glyphs::LessonPanel, surf, &SetpnlLessonFontSize,
                                &RestoreZemboFont};
    glyphs::write(target, s, gCurX, gCurY, [&panel](int) { panel.refresh(); });
    if (s.empty())
        panel.refresh();
}

void DrawSpecialCharImage(int code, int x, int y, int &target, int n)
{
    // A target outside 1 to 3, or a code outside 127 to 255, ends the program.
    if (target < 1 || target > 3 || code < 127 || code > 255)
        platform::endProgram();
    switch (target) {
    case 1:
        glyphs::copySheetImage(frmPR().pnlLesson.surface(), 1, code, x, y);
        break;
    case 2:
        glyphs::copySheetImage(frmPR().picWiperBox.surface(), 2, code, x, y);
        break;
    default:
        // Target 3 copies into answer box n.
        glyphs::copySheetImage(frmPR().picAnswer(n).surface(), 3, code, x, y);
        break;
    }
}

void DrawSpecialCharImage(int code, int x, int y, int target)
{
    DrawSpecialCharImage(code, x, y, target, 1);
}
