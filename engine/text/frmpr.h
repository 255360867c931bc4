#pragma once

// The lesson window: the blue lesson panel pnlLesson, the navigation bar, the section bar, the
// answer boxes and the panels that lesson scripts show and hide. Its handlers only set the
// flags the lesson script's waits read; they never draw lesson content.

#include "platform/forms.h"

enum class HelpWindow;

class FrmPR : public platform::Form {
public:
    FrmPR();
    ~FrmPR() override;

    // --- window events ------------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_KeyPress(int &keyAscii) override;

    // --- control handlers (index arguments as the controls number them) ------------------
    void pnlLesson_Click();
    void pnlLesson_Paint();
    void picAnswer_Click(int index);
    void cmdAnswer_Click(int index);
    void cmdNavigate_Click(int index);
    void picNav_Click(int index);
    void picScreenNum_Click(int index);
    void mnuFileRestart_Click();
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();
    void optAnimSpeed_Click(int index);
    void cmdShowRulesandReminders_Click();
    void cmdShowRulesAndHints_Click();
    void lstRules1_Click();
    void lstRules1_DblClick();
    void lstRules1_GotFocus();
    void lstDrawingSubs_Click();
    void lblProblemOptions_Click(int index);
    void picTrigFunctions_Click(int index);
    void lblGeoProofChoices_Click(int index);
    void picGeoProof1_Click();
    // Opens the special-character chart; bound to no menu item.
    void ShowSymbolFontChart();

    // --- menus --------------------------------------------------------------------------
    platform::MenuItem mnuFile;
    platform::MenuItem mnuFileRestart;
    platform::MenuItem mnuFileReturn;
    platform::MenuItem mnuSep1;
    platform::MenuItem mnuFileExit;
    platform::MenuItem mnuHelp;
    platform::MenuItem mnuHelpProgramOverview;
    platform::MenuItem mnuHelpSeparator1;
    platform::MenuItem mnuHelpTechSupport;
    platform::MenuItem mnuHelpSeparator3;
    platform::MenuItem mnuHelpAbout;

    // --- controls (containers are declared before what they hold) ------------------------
    platform::PictureBox pnlLesson;
    platform::ControlArray<platform::CommandButton> cmdNavigate; // 0..10
    platform::Frame fraNav;
    platform::ControlArray<platform::PictureBox> picNav;       // 1..4, inside fraNav
    platform::ControlArray<platform::PictureBox> picHoldImage; // 1..12, never shown
    platform::PictureBox picScreenBox;
    platform::ControlArray<platform::PictureBox> picScreenNum; // 1..10, inside picScreenBox
    platform::Label lblScreenNumber;
    platform::Label lblPracticeResults;
    platform::Label lblSelect;
    platform::Label lblStudent;
    platform::Label lblTestProbNo1;
    platform::Label lblTestProbNo2;
    platform::Frame fraAnimSpeed;
    platform::ControlArray<platform::OptionButton> optAnimSpeed; // 1..3, inside fraAnimSpeed
    platform::CommandButton cmdShowRulesandReminders;
    platform::PictureBox picRules1;
    platform::ListBox lstRules1; // inside picRules1
    platform::Label lblRules1;   // inside picRules1
    platform::CommandButton cmdHidden;
    platform::CommandButton cmdShowRulesAndHints;
    platform::ControlArray<platform::PictureBox> picAnswer;     // 1..5
    platform::ControlArray<platform::CommandButton> cmdAnswer;  // 0..4
    platform::ControlArray<platform::Label> lblProblemOptions;  // 0..6, inside pnlLesson
    platform::ControlArray<platform::PictureBox> picTrigFunctions; // 1..8
    platform::PictureBox picGeoProof1;
    platform::PictureBox picGeoProofOptions;
    platform::ControlArray<platform::Label> lblGeoProofChoices; // 1..2, inside picGeoProofOptions
    platform::PictureBox picWiperBox;
    platform::PictureBox picWiperBox2;
    platform::ControlArray<platform::PictureBox> picCommentBox; // 1..5
    platform::ControlArray<platform::PictureBox> picNotes;      // 1..5
    // lblNotes(i) lives inside picNotes(i), so each element has its own container.
    class NotesLabels {
    public:
        explicit NotesLabels(platform::ControlArray<platform::PictureBox> &holders);
        platform::Label &operator()(int i);
        int lBound() const { return 1; }
        int uBound() const { return 5; }
        void setOnClick(std::function<void(int)> f);

    private:
        std::vector<std::unique_ptr<platform::Label>> m_items;
    };
    NotesLabels lblNotes; // 1..5
    platform::PictureBox picPrintCellBox;
    platform::ControlArray<platform::PictureBox> picPrintCell; // 1..12, inside picPrintCellBox
    platform::ControlArray<platform::Label> lblPrintCell;      // 1..6, inside picPrintCellBox
    platform::ControlArray<platform::PictureBox> picGalleryImage; // 0..5
    platform::ControlArray<platform::PictureBox> picGraph2D;      // 1..5
    platform::PictureBox picTextWidth;
    platform::ListBox lstDrawingSubs;
    platform::PictureBox picPreviousScreenImage1;
    platform::PictureBox picPreviousScreenImage2;
    platform::PictureBox picRestartScreenImage1;
    platform::PictureBox picRestartScreenImage2;

private:
    void applyDesignLook();
    void applyArtwork();
    void wireHandlers();
    bool busy() const;
    // A click that picks an answer or an option records it, unless a step is still running.
    void choose(int &choice, int value);
    // A help window from the lesson window's menu, unless a step is still running.
    void showHelp(HelpWindow which);
    bool confirmEndTest(bool askDiagnostic);
    void leaveForMenu();
};

// The lesson window's single instance; touching it loads it.
FrmPR &frmPR();
bool frmPRLoaded();

// Centres a window on the screen (integer halves in twips).
void CenterForm(platform::Form &frm);
