// Notes: small boxed labels over the lesson panel, each in a frame of its own so that it does
// not flicker while the panel is animated underneath.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"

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
