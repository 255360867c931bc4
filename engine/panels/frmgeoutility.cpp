/*
 * Builds the reasons window and fills it. The constructor lays out the close button and the
 * picture box. Form_Load sizes and centres the window and stretches picUtility over the client
 * area. Each activation clears picUtility, sets gpicUtilityCols from its width, and writes a
 * heading with the statement number (blank when gGeoProofStatementNum is empty), a rule, then
 * gGeoProofReason through the picUtility routines. The single instance comes from frmGeoUtility,
 * and the close button unloads it.
 */
#include "engine/panels/frmgeoutility.h"

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"

FrmGeoUtility::FrmGeoUtility()
    : platform::Form("frmGeoUtility"),
      cmdClose(this, "cmdClose"),
      picUtility(this, "picUtility")
{
    setCaption("Reasons - Explanations");
    const platform::Font buttonFont = platform::makeFont("Arial", 9.75, true);
    cmdClose.setCaption("Close");
    cmdClose.setFont(buttonFont);
    cmdClose.move(6600, 120, 1095, 375);
    cmdClose.onClick = [this] { cmdClose_Click(); };

    picUtility.setBorderStyle(0);
    picUtility.surface().setBackColor(platform::colors::White);
    picUtility.surface().setForeColor(platform::colors::Black);
    platform::Font f = panels::zemboFont();
    picUtility.surface().setFont(f);
    // The picture box covers the whole client area; the button stays usable above it.
    cmdClose.zOrder(0);
}

void FrmGeoUtility::Form_Load()
{
    setHeight(3790);
    setWidth(8000);
    CenterForm(*this);
    picUtility.move(0, 0, double(clientWidthPixels()) * panels::twipsX(),
                    double(clientHeightPixels()) * panels::twipsY());
    // Raised again after the picture box has been moved over the whole client area.
    cmdClose.zOrder(0);
    gpicUtilityBackColor = platform::colors::White;
}

void FrmGeoUtility::Form_Activate()
{
    picUtility.surface().setBackColor(platform::colors::White);
    picUtility.surface().cls();
    // Example: an inner width of 520 with gColWidth 13 gives 40 - 2 = 38 columns.
    gpicUtilityCols = platform::CInt(platform::Int(double(picUtility.innerWidth()) / gColWidth) - 2);
    picUtilityLocate(1, 1);
    picUtilitySetColor(0x0000FF);
    const std::string number = gGeoProofStatementNum ? platform::Format(*gGeoProofStatementNum)
                                                     : std::string();
    picUtilityWordWrap("Statement #" + number + " - Reason");
    picUtilityDrawHorizLine(1.75f, 1, 31, 2);
    picUtilitySetColor(0);
    picUtilityLocate(2.5, 1);
    picUtilityWordWrap(gGeoProofReason);
}

void FrmGeoUtility::cmdClose_Click()
{
    unload();
}

FrmGeoUtility &frmGeoUtility()
{
    return platform::DefaultInstance<FrmGeoUtility>::get();
}

bool frmGeoUtilityLoaded()
{
    return platform::DefaultInstance<FrmGeoUtility>::exists();
}
