// Notes: small boxed labels over the lesson panel, each in a frame of its own so that it does
// not flicker while the panel is animated underneath.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"

void lblNotesPrepare(int indx, float rp, float cp, const std::string &text,
                     platform::Color backcolor, platform::Color forecolor, std::string &font,
                     int bold, int italic, int size, const std::optional<std::string> &alignment)
{
    FrmPR &f = frmPR();
    platform::Label &label = f.lblNotes(indx);
    platform::PictureBox &frame = f.picNotes(indx);

    label.setBackColor(backcolor);
    label.setForeColor(forecolor);

    font = platform::Trim(font);
    if (platform::UCase(font) == "TNR")
        font = "Times New Roman";
    label.setFont(platform::makeFont(font.empty() ? std::string("MS Sans Serif") : font, size,
                                     bold != 0, italic != 0));

    // The label sits at its frame's corner with the standard single border, sized to its text.
    label.setBorder(true);
    label.setLeft(0);
    label.setTop(0);
    label.setAutoSize(true);
    label.setCaption(text);
    // The label is measured in its frame's units; the frame is placed in window twips.
    frame.setWidth(frame.unitsToPixelsX(label.width()) * panels::twipsX());
    frame.setHeight(frame.unitsToPixelsY(label.height()) * panels::twipsY());

    platform::Align align = platform::Align::Left;
    if (alignment) {
        const std::string a = platform::UCase(*alignment);
        if (a == "R")
            align = platform::Align::Right;
        else if (a == "C")
            align = platform::Align::Center;
    }
    label.setAlignment(align);

    // The note's corner is the top left of lesson column cp + 1 in row rp.
    const platform::PictureBox &panel = f.pnlLesson;
    const double columns = panel.width() / (double(gColWidth) * panels::twipsX());
    frame.setLeft(panel.left() + (double(cp) + 1) / columns * panel.width());
    frame.setTop(panels::lessonRowTopTwips((double(rp) - 2) * gRowHeight + gOriginY));
}

void lblNotesPrepare(int indx, float rp, float cp, const std::string &text,
                     platform::Color backcolor, platform::Color forecolor,
                     const std::string &font, int bold, int italic, int size,
                     const std::optional<std::string> &alignment)
{
    std::string name = font;
    lblNotesPrepare(indx, rp, cp, text, backcolor, forecolor, name, bold, italic, size, alignment);
}

void lblNotesShow(int indx)
{
    platform::PictureBox &frame = frmPR().picNotes(indx);
    frame.surface().cls();
    frame.setVisible(true);
}

void lblNotesHide(int indx)
{
    frmPR().picNotes(indx).setVisible(false);
}
