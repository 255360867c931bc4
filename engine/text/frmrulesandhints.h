#pragma once

// The hints window: one picture of the hints gallery beside the lesson, closed with "Close".

#include "platform/forms.h"

class FrmRulesAndHints : public platform::Form {
public:
    FrmRulesAndHints();
    void cmdClose_Click();

    platform::PictureBox picRulesAndHints;
    platform::CommandButton cmdClose;
};

FrmRulesAndHints &frmRulesAndHints();
bool frmRulesAndHintsLoaded();
