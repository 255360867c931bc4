/*
 * Sets every graphics global to zero and erases each array, so PlotPoly's remembered polygon is
 * forgotten as ResetPlotPoly also does.
 */
#include "engine/graphics/state.h"

void resetGraphicsState()
{
    gAnimBusy = 0;
    gDrawIndx = 0;
    gSmallArrowheads = 0;
    gArrowPoints.erase();
    gPlotPolyPrevN = 0;
    gPlotPolyPrevMode = 0;
    gPlotPolyPrevX.erase();
    gPlotPolyPrevY.erase();
    gPoly.erase();
    gTransparentRect.erase();
    gCtrlRowCol.erase();
    gSavedFillStyle = 0;
    gSavedFillColor = 0;
    gSavedForeColor = 0;
    gSavedDrawWidth = 0;
}
