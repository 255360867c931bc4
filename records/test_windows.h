#pragma once

// The windows of the lesson test and the unit test that the lesson flow opens: the lesson test's
// results, the review of one test problem, and the unit test's start dialog. They do not drive
// the lesson: they set the review, explanation and start globals and close; the next lesson run
// reads them.

#include "platform/forms.h"

// "Lesson Test": the five problems with the right and the chosen letter, the percent correct, a
// "Review Problem" button per problem and "Continue".
class FrmLessonTestResults : public platform::Form {
public:
    FrmLessonTestResults();

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void cmdReview_Click(int index);
    void cmdContinue_Click();

    platform::Label lblTitle;
    platform::Label lblLessonName;
    platform::Label lblHeadProblem;
    platform::Label lblHeadCorrect;
    platform::Label lblHeadYours;
    platform::Label lblHeadIsCorrect;
    platform::ControlArray<platform::Label> lblTestProbNo; // 1..5
    platform::ControlArray<platform::Label> lblCorrectAns; // 1..5
    platform::ControlArray<platform::Label> lblYourAns;    // 1..5
    platform::ControlArray<platform::Label> lblIsCorrect;  // 1..5
    platform::ControlArray<platform::CommandButton> cmdReview; // 1..5
    platform::Label lblPercent;
    platform::CommandButton cmdContinue;

private:
    bool m_chosen = false; // a button has decided what comes next
};
FrmLessonTestResults &frmLessonTestResults();
bool frmLessonTestResultsLoaded();

// The review of one lesson-test or unit-test problem: its number, the right and the chosen
// letter, "See Explanation" and "Continue".
class FrmTestProbReview : public platform::Form {
public:
    FrmTestProbReview();

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void cmdExplanation_Click();
    void cmdContinue_Click();

    platform::Label lblHeading;
    platform::Label lblTestProbNo1;
    platform::Label lblTestProbNo2;
    platform::Label lblCorrectAns1;
    platform::Label lblCorrectAns2;
    platform::Label lblYourAns1;
    platform::Label lblYourAns2;
    platform::CommandButton cmdExplanation;
    platform::CommandButton cmdContinue;

private:
    bool m_chosen = false;
};
FrmTestProbReview &frmTestProbReview();
bool frmTestProbReviewLoaded();

// "Unit Test": how many problems of each lesson of the unit the test takes (2, 3 or 4).
class FrmChapterTestStart : public platform::Form {
public:
    FrmChapterTestStart();

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void optNumProbs_Click(int index);
    void cmdStart_Click();
    void cmdCancel_Click();

    platform::Label lblTitle;
    platform::Label lblChapterName;
    platform::Label lblNumberOfLessons;
    platform::Label lblNum1;
    platform::Label lblNumberofProbsPerLesson;
    platform::Frame fraNumberOfProbs;
    platform::ControlArray<platform::OptionButton> optNumProbs; // 1..3, inside fraNumberOfProbs
    platform::Label lblNumberOfProbsOnTest;
    platform::Label lblNum2;
    platform::CommandButton cmdStart;
    platform::CommandButton cmdCancel;

private:
    bool m_chosen = false;
};
FrmChapterTestStart &frmChapterTestStart();
bool frmChapterTestStartLoaded();
