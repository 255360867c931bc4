// The answer boxes' layout: stated per screen in lesson-grid units, applied by moving the boxes
// over the lesson panel.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/fail.h"
#include "engine/flow/state.h"
#include "engine/text/artwork.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

constexpr platform::Color AnswerBoxColor = platform::rgb(128, 255, 255);
constexpr int LetterCell = 34; // the circled letter's block, at x 100 of the box's picture

std::string fontNameFor(const std::string &name)
{
    return platform::UCase(name) == "TNR" ? std::string("Times New Roman") : name;
}

} // namespace

void picAnswerSetParameters(int layout, double top, double left, double left2, double left3,
                            double width, double height, double gap,
                            std::optional<std::string> fontName, std::optional<double> fontSize,
                            std::optional<double> yOffset)
{
    gAnswerLayout = layout;
    gAnswerTop = top;
    gAnswerLeft = left;
    gAnswerLeft2 = left2;
    gAnswerLeft3 = left3;
    gAnswerBoxWidth = width;
    gAnswerBoxHeight = height;
    gAnswerBoxGap = gap;
    gAnswerFontName = fontName ? fontNameFor(*fontName) : std::string("Courier New");
    gAnswerFontSize = fontSize.value_or(20);
    gAnswerYOffset = yOffset.value_or(0);
    gAnswerParmsSet = 1;
}

double RowOrColumnInTwips(const std::string &rc, double value)
{
    const FrmPR &f = frmPR();
    const std::string which = platform::UCase(rc);
    if (which == "R")
        return f.pnlLesson.top() +
            ((value - 2) * gRowHeight + gOriginY) * platform::screen::twipsPerPixelY();
    if (which == "C")
        return f.pnlLesson.left() +
            ((value - 1) * gColWidth + gOriginX) * platform::screen::twipsPerPixelX();
    FailWithMessage("Function RowOrColumnInTwips: Improper parameter");
}

void picAnswerSetFont(int n, const std::string &fontName, int bold, int size)
{
    platform::Surface &s = frmPR().picAnswer(n).surface();
    platform::Font f = s.font();
    f.name = fontNameFor(fontName);
    f.bold = bold != 0;
    f.size = size;
    s.setFont(f);
}

void picAnswerArrange()
{
    FrmPR &f = frmPR();
    if (gAnswerLayout < 1 || gAnswerLayout > 4)
        platform::endProgram();

    const double tx = platform::screen::twipsPerPixelX();
    const double ty = platform::screen::twipsPerPixelY();
    const double w = gAnswerBoxWidth * gColWidth * tx;
    const double h = gAnswerBoxHeight * ty;
    const double step = (gAnswerBoxHeight + gAnswerBoxGap) * ty;
    const double c1 = RowOrColumnInTwips("C", gAnswerLeft);
    const double c2 = RowOrColumnInTwips("C", gAnswerLeft2);
    const double c3 = RowOrColumnInTwips("C", gAnswerLeft3);
    const double cm = RowOrColumnInTwips("C", (40 - gAnswerBoxWidth) / 2 + 1);
    const double r1 = RowOrColumnInTwips("R", gAnswerTop);

    // Each layout as data: per box, the column it stands in and the row of boxes.
    enum Column { C1, C2, C3, Centred };
    struct Slot {
        Column column;
        int row;
    };
    static const Slot layouts[4][5] = {
        {{C1, 0}, {C1, 1}, {C1, 2}, {C1, 3}, {C1, 4}},           // one column
        {{C1, 0}, {C2, 0}, {C1, 1}, {C2, 1}, {C1, 2}},           // two columns
        {{C1, 0}, {C2, 0}, {C1, 1}, {C2, 1}, {Centred, 2}},      // two columns, box 5 centred
        {{C1, 0}, {C2, 0}, {C3, 0}, {C1, 1}, {C2, 1}},           // three across
    };
    const double columns[4] = {c1, c2, c3, cm};
    for (int i = 1; i <= 5; ++i) {
        platform::PictureBox &box = f.picAnswer(i);
        // Every box has a 2-pixel sunken edge: its inner area is 4 pixels smaller than the box.
        if (box.borderStyle() != 1)
            box.setBorderStyle(1);
        const Slot &slot = layouts[gAnswerLayout - 1][i - 1];
        box.move(columns[slot.column], r1 + slot.row * step, w, h);
    }

    if (gChoiceCount == 0)
        FailWithMessage("gChoiceCount% hasn't been set!");

    for (int i = 1; i <= gChoiceCount; ++i) {
        platform::PictureBox &box = f.picAnswer(i);
        platform::Surface &s = box.surface();
        if (s.picture().isNull())
            box.setPicture(answerBoxBackground(i));
        s.cls();
        s.setPixelScale();
        // The circled letter moves from the picture's right end to the box's left edge,
        // centred vertically, and the picture's own letter is covered.
        const int y = platform::CInt((box.innerHeight() - LetterCell) / 2.0);
        s.bitBlt(5, y, LetterCell, LetterCell, s, 100, 0);
        s.fillRect(100, 0, 100 + LetterCell, LetterCell, AnswerBoxColor);
        s.setPixelScale();
        box.setVisible(true);
        picAnswerSetFont(i, gAnswerFontName, -1, static_cast<int>(gAnswerFontSize));
    }
}
