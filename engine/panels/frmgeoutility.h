#pragma once

// The reasons window: shows the reason for one numbered statement of a proof, a red heading
// and rule over the reason in black. Its picture box picUtility is a print target with its own
// cursor and routines (the picUtility family).

#include "platform/forms.h"

class FrmGeoUtility : public platform::Form {
public:
    FrmGeoUtility();

    void Form_Load() override;
    void Form_Activate() override;
    void cmdClose_Click();

    // The button is created before the picture box, as laid out.
    platform::CommandButton cmdClose;
    platform::PictureBox picUtility;
};

// The window's single instance; touching it loads it (hidden).
FrmGeoUtility &frmGeoUtility();
bool frmGeoUtilityLoaded();
