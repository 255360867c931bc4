/*
 * Installs the shell's window routines into the hook tables of the lower layers, after the records
 * have been connected to the engine. Each hook either opens a modal window or, for the two menu
 * hooks, updates the menu only if the menu is already loaded. As a result, a change in the records
 * never creates the menu window just to refresh it.
 */
#include "shell/connect.h"

#include "engine/flow/layer_hooks.h"
#include "lessons/docs/docs.h"
#include "records/layer_hooks.h"
#include "records/state.h"
#include "shell/frmmenu.h"
#include "shell/gallery_viewer.h"
#include "shell/info_windows.h"

#include "platform/basic.h"

void ConnectCourseLayers()
{
    ConnectRecordsToEngine();
    // A HelpWindow value that is not listed in the switch opens nothing.
    gEngineHooks.showHelpWindow = [](HelpWindow w) {
        switch (w) {
        case HelpWindow::ProgramOverview:
            frmHelp().showModal();
            break;
        case HelpWindow::TechSupport:
            frmTechSupport().showModal();
            break;
        case HelpWindow::About:
            frmAbout().showModal();
            break;
        case HelpWindow::SymbolChart:
            frmZemboCharsDisplay().showModal();
            break;
        }
    };
    gDocsHooks.showImageViewer = [] { frmViewpicGalleryImages().showModal(); };
    gRecordsHooks.showSplashWindow = [] { frmLogo().showModal(); };
    gRecordsHooks.showWelcomeWindow = [] { frmWelcome().showModal(); };
    gRecordsHooks.menuLessonDataChanged = [] {
        if (frmMenuLoaded())
            frmMenu().DisplayLessonData();
    };
    gRecordsHooks.menuTestPassingPercentChanged = [] {
        if (frmMenuLoaded())
            frmMenu().lblTestPassPercent.setCaption(
                "Test Passing Percent: " + platform::NumStr(gTestPassingPercent) + "%");
    };
}
