/*
 * Builds the hints window, a borderless auto-sized picture and a Close button, and reaches it
 * through one default instance; closing unloads the window and enables the lesson window's button
 * for showing rules and hints again.
 */
#include "engine/text/frmrulesandhints.h"

#include "engine/text/frmpr.h"

FrmRulesAndHints::FrmRulesAndHints()
    : platform::Form("frmRulesAndHints"),
      picRulesAndHints(this, "picRulesAndHints"),
      cmdClose(this, "cmdClose")
{
    setCaption("Hints");
    setBackColor(platform::colors::White);
    picRulesAndHints.setBorderStyle(0);
    picRulesAndHints.setAutoSize(true);
    picRulesAndHints.surface().setPixelScale();
    picRulesAndHints.move(240, 240);
    cmdClose.setCaption("Close");
    cmdClose.move(240, 1200, 1095, 300);
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void FrmRulesAndHints::cmdClose_Click()
{
    unload();
    frmPR().cmdShowRulesAndHints.setEnabled(true);
}

FrmRulesAndHints &frmRulesAndHints()
{
    return platform::DefaultInstance<FrmRulesAndHints>::get();
}

bool frmRulesAndHintsLoaded()
{
    return platform::DefaultInstance<FrmRulesAndHints>::exists();
}
