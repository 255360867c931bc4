#pragma once

// The unit test: the last entry of every unit. The dispatcher runs Chapter_Test in place of a
// lesson before the first item (the start dialog) and after the last (the results window); the
// items themselves are problems of the unit's lessons, run by the dispatcher one by one.

#include "platform/forms.h"

#include <memory>

// The driver: waits for the lesson window, titles the screen "Unit Test - Unit n", hides the
// animation and section bars, then shows the start dialog (status 0) or the results (status 3).
void Chapter_Test();

// "Unit Test Results": every item with its lesson, the right and the chosen letter, Y or N, a
// "Review Problem" button per item, the percent correct and "Continue". Items 1 to 10 stand in
// the left block, 11 to 20 in the right block, at the same heights.
class FrmChapterTestResults : public platform::Form {
public:
    // One control of each of the 20 rows: elements 1 to 10 lie in the left block, 11 to 20 in
    // the right one.
    template <class T>
    class Rows {
    public:
        Rows(platform::Container *left, platform::Container *right, const std::string &name)
            : m_left(left, name, 1, 10), m_right(right, name, 11, 20)
        {
        }
        T &operator()(int i) { return i <= 10 ? m_left(i) : m_right(i); }
        void setOnClick(const std::function<void(int)> &f)
        {
            m_left.setOnClick(f);
            m_right.setOnClick(f);
        }

    private:
        platform::ControlArray<T> m_left;
        platform::ControlArray<T> m_right;
    };

    FrmChapterTestResults();

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void cmdReview_Click(int index);
    void cmdContinue_Click();

    platform::Label lblTitle;
    platform::Label lblChapterName;
    platform::PictureBox picLeft;  // items 1 to 10
    platform::PictureBox picRight; // items 11 to 20
    // Column headings of each block: "Prob #", "Lesson Name", "Corr Ans", "Your Ans", "Corr- ect?"
    platform::ControlArray<platform::Label> lblHeadLeft;  // 1..5, in picLeft
    platform::ControlArray<platform::Label> lblHeadRight; // 1..5, in picRight
    Rows<platform::Label> lblTestProbNo;
    Rows<platform::Label> lblLessonDesc;
    Rows<platform::Label> lblCorrectAns;
    Rows<platform::Label> lblYourAns;
    Rows<platform::Label> lblIsCorrect;
    Rows<platform::CommandButton> cmdReview;
    platform::Label lblPercent;
    platform::CommandButton cmdContinue;

private:
    bool m_chosen = false; // a button has decided what comes next
};
FrmChapterTestResults &frmChapterTestResults();
bool frmChapterTestResultsLoaded();
