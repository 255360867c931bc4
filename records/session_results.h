#pragma once

// The session results: the activities saved since the program started (gSessionRecords, filled by
// the record writers whether or not anyone is logged in), shown in the window "Session Results".

#include "platform/forms.h"

#include <string>

// The window of the Records menu's "See Session Records": one line per session record, rebuilt
// every time the window becomes active.
class FrmDisplaySession : public platform::Form {
public:
    FrmDisplaySession();

    void Form_Load() override;
    void Form_Activate() override;
    void cmdOK_Click();

    platform::Label lblTitle;
    platform::Label lblHeadLesson;
    platform::Label lblHeadActivity;
    platform::Label lblHeadAttempted;
    platform::Label lblHeadCorrect;
    platform::Label lblHeadPercent;
    platform::ListBox lstRecords;
    platform::CommandButton cmdOK;
};
FrmDisplaySession &frmDisplaySession();
bool frmDisplaySessionLoaded();

// Rebuilds the list lines (gRecordListLines, gRecordListCount) from the session records and
// fills the window's list; "No records found" when there are none.
void LoadSessionList();

// The 71-character text shown for one 43-character list line: topic (TopicColumnWidth, never
// cut), activity (11), attempted, correct and percent correct.
std::string FormatSessionLine(const std::string &line);
