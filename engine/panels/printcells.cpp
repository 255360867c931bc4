// Print-cell tables: the mixture chart and the distance-rate-time chart that word-problem
// lessons lay over the lesson panel.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"

void picPrintCellBoxShow()
{
    platform::PictureBox &box = frmPR().picPrintCellBox;
    box.setVisible(true);
    box.refresh();
}

void picPrintCellBoxHide()
{
    frmPR().picPrintCellBox.setVisible(false);
}
