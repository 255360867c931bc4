// The wiper box: placement over the lesson panel, showing and hiding, colours, the wipe, and
// its printing routines below the word wrap. Also the second wiper box's resets.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"

using panels::roundPixel;

// ---- placement, showing, colours -----------------------------------------------------------

void wbShow()
{
    platform::PictureBox &box = frmPR().picWiperBox;
    box.surface().cls();
    box.setVisible(true);
    wbLocate(1, 1);
}

void wbHide()
{
    frmPR().picWiperBox.setVisible(false);
}

void wbSetColor(platform::Color colr)
{
    gwbForeColor = colr;
    frmPR().picWiperBox.surface().setForeColor(colr);
}

void wbSetBackColor(platform::Color colr)
{
    gwbBackColor = colr;
    frmPR().picWiperBox.surface().setBackColor(colr);
}

// ---- cursor, font and erase resets -----------------------------------------------------------

void wbLocate(double rp, double cp)
{
    gwbCurX = roundPixel(gwbOriginX + double(gColWidth) * (cp - 1));
    gwbCurY = roundPixel(gwbOriginY + double(gRowHeight) * (rp - 1));
}

void wbSetFontSize(int size)
{
    panels::setFontSize(frmPR().picWiperBox, size);
}

void wbRestoreFontSize()
{
    panels::setFontSize(frmPR().picWiperBox, 20);
}

void wbRestoreZemboFont()
{
    platform::PictureBox &box = frmPR().picWiperBox;
    box.surface().setFont(panels::zemboFont());
    gwbForeColor = 0;
    box.surface().setForeColor(gwbForeColor);
}

void wbSetEraseBackground()
{
    gwbDontEraseBackground = 0;
}

// ---- the second wiper box ---------------------------------------------------------------------

void wb2Hide()
{
    frmPR().picWiperBox2.setVisible(false);
}

void wb2SetEraseBackground()
{
    gwb2DontEraseBackground = 0;
}

void wb2RestoreZemboFont()
{
    platform::PictureBox &box = frmPR().picWiperBox2;
    box.surface().setFont(panels::zemboFont());
    gwb2ForeColor = 0;
    box.surface().setForeColor(gwb2ForeColor);
}
