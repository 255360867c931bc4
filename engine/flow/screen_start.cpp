// Header: every screen starts from a known lesson window, so a script never has to undo what an
// earlier screen showed.

#include "engine/flow/screen.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/state.h"
#include "engine/graphics/plotgrid.h"
#include "engine/graphics/state.h"
#include "engine/panels/panels.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/frmrulesandhints.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"

#include "platform/runtime.h"

bool IsProblemScreenType(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 10:
    case 11:
    case 13:
        return true;
    default:
        return false;
    }
}

void ReleaseCtrl()
{
    gCtrl = nullptr;
}

void Header(const std::string &title)
{
    FrmPR &f = frmPR();

    SetEraseBackground();
    wbSetEraseBackground();
    wb2SetEraseBackground();
    picUtilitySetEraseBackground();

    RestoreZemboFont();
    wbRestoreZemboFont();
    wb2RestoreZemboFont();
    picUtilityRestoreZemboFont();

    ResetAnimEraseColor();

    gDrawIndx = 0;
    gAnswerParmsSet = 0;
    gAnswerFontSizeOverride = 0;
    gMeasureOnly = 0;
    gExtraLineSpacing = 0;
    gwbExtraLineSpacing = 0;
    gpicUtilityExtraLineSpacing = 0;
    gChoice5Text.clear();
    gNonZemboReady = 0;
    // A polygon remembered on the last screen must not be erased over this one.
    ResetPlotPoly();

    wbHide();
    wb2Hide();
    // A unit test or the diagnostic test starts on a screen of its own: the concept-screen
    // counter of the lesson seen before must not stand beside its windows.
    if (gChapterTestMode != 0 || gDiagnosticMode != 0)
        f.lblScreenNumber.setVisible(false);
    for (int i = 1; i <= 5; ++i) {
        f.picGraph2D(i).setVisible(false);
        picCommentBoxHide(i);
        lblNotesHide(i);
        picGalleryImageHide(i);
        picAnswerRestoreZemboFont(i);
    }
    for (int i = 1; i <= 8; ++i)
        f.picTrigFunctions(i).setVisible(false);
    for (int i = 0; i <= 10; ++i)
        f.cmdNavigate(i).setVisible(false);
    // "Return to Menu" is the one navigation button on every screen.
    f.cmdNavigate(3).setVisible(true);

    picPrintCellBoxHide();
    lstDrawingSubsHide();
    f.cmdShowRulesAndHints.setVisible(false);
    if (frmRulesAndHintsLoaded())
        frmRulesAndHints().unload();
    f.picRules1.setVisible(false);

    f.fraNav.setVisible(gTestInProgress == 0);
    f.picGeoProof1.setVisible(false);

    f.pnlLesson.surface().cls();
    f.setCaption(title);
    Locate(2, 1);

    // Let the cleared screen show before the script draws.
    f.pnlLesson.refresh();
    platform::doEvents();

    f.fraAnimSpeed.setVisible(!IsProblemScreenType(gScreenType));

    // The counter belongs to a lesson's concept screens: never beside a unit test, the
    // diagnostic test or their windows.
    if (gScreenType == 9 && gChapterTestMode == 0 && gDiagnosticMode == 0) {
        f.lblScreenNumber.setCaption("Lesson\rConcept\rScreen\r" + std::to_string(gScreenNum) +
                                     " of " + std::to_string(gNumScreens));
        f.lblScreenNumber.setVisible(true);
    } else {
        f.lblScreenNumber.setVisible(false);
    }

    if (gHasRulesAndReminders != 0 && gScreenType < 3) {
        f.cmdShowRulesandReminders.setCaption(gShowRulesAndReminders != 0
                                                  ? "Hide Rules and Reminders"
                                                  : "Show Rules and Reminders");
        f.cmdShowRulesandReminders.setVisible(true);
    } else {
        f.cmdShowRulesandReminders.setVisible(false);
    }

    gNonZemboReady = 0;
}
