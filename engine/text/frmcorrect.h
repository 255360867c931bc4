#pragma once

// The answer-feedback dialog: the verdict on a practice answer and the student's choice of what
// comes next, handed back in gScreenType (1 try again, 2 a different problem, 3 explanation,
// 4 an example (never offered), 5 leave the lesson).

#include "platform/forms.h"

class FrmCorrect : public platform::Form {
public:
    FrmCorrect();
    void Form_Load() override;
    void cmdOption_Click(int index);

    platform::Label lblInfo1;
    platform::Label lblInfo2;
    platform::PictureBox picResult;
    platform::PictureBox picCorrect;
    platform::PictureBox picIncorrect;
    platform::Label lblInfo3;
    platform::ControlArray<platform::CommandButton> cmdOption; // 0..4
};

FrmCorrect &frmCorrect();
bool frmCorrectLoaded();
