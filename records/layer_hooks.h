#pragma once

// What the records ask of the course shell above them (see engine/flow/layer_hooks.h for the
// layers): the splash and welcome windows the logins show, and the course menu's display of the
// records after a change. The shell hands them in when the program starts (ConnectCourseLayers);
// the menu's do nothing while no menu is loaded.

struct RecordsHooks {
    void (*showSplashWindow)() = nullptr;              // frmLogo, modal
    void (*showWelcomeWindow)() = nullptr;             // frmWelcome, modal
    void (*menuLessonDataChanged)() = nullptr;         // the menu's lesson list and progress
    void (*menuTestPassingPercentChanged)() = nullptr; // the menu's test passing percent
};
inline RecordsHooks gRecordsHooks;

// The records' part of the engine's hooks (saving records, the test windows).
void ConnectRecordsToEngine();
