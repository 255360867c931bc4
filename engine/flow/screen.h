#pragma once

// The start of every lesson run and of every screen: SetUpScreen turns the requested section into
// the screen type and restarts the generator from the item's seed; Header puts the lesson window
// back into a known state; ShowNavButtons shows the navigation buttons that fit the screen.

#include <string>

// Once per lesson run, before anything is drawn or drawn at random.
void SetUpScreen();
// At the start of every screen; scripts pass gLessonName.
void Header(const std::string &title);
// gCtrl := nothing; the scripts' exits call it.
void ReleaseCtrl();
// Before every wait for a click: the screen-number boxes and CONTINUE on concept screens, the
// begin/end pair around CONTINUE on examples and explanations, nothing else elsewhere.
void ShowNavButtons();

// The screen types that end in an answer wait (1, 2, 6, 7, 10, 11, 13).
bool IsProblemScreenType(int type);
