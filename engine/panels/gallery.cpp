// Gallery images, the drawing-routines list and the rules-and-hints picture.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"

void picGalleryImageShow(int i)
{
    frmPR().picGalleryImage(i).setVisible(true);
}

void picGalleryImageHide(int i)
{
    frmPR().picGalleryImage(i).setVisible(false);
}

void lstDrawingSubsShow()
{
    frmPR().lstDrawingSubs.setVisible(true);
}

void lstDrawingSubsHide()
{
    frmPR().lstDrawingSubs.setVisible(false);
}
