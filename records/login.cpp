#include "records/login.h"

#include "engine/flow/layer_hooks.h"
#include "engine/text/frmpr.h"
#include "records/progress_codes.h"
#include "records/retry.h"
#include "records/layer_hooks.h"
#include "records/roster.h"
#include "records/state.h"
#include "records/students_window.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <utility>

using platform::makeFont;

namespace {

const char *const ReadFailure = "Failed in attempt to read file STUDENTS.DAT";

// Whose progress codes a login window read before it closed, in which records folder.
struct ProgressRead {
    bool done = false;
    std::string folder;
    int classNum = 0;
    int studentNum = 0;
};
ProgressRead progressReadAtLogin;

// The roster, or the end of the program when it is there but cannot be read.
std::vector<std::string> rosterOrEnd()
{
    RecordFileContents roster = ReadRoster(gRecordsPath);
    if (!roster.status.ok())
        platform::endProgram(ReadFailure);
    return std::move(roster.records);
}

} // namespace

// ---- what both login windows share -------------------------------------------------------------

LoginWindow::LoginWindow(std::string name) : platform::Form(std::move(name)) {}

void LoginWindow::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The student's records are being read: the window closes when they are.
    if (m_reading) {
        cancel = 1;
        return;
    }
    // Closed by its close box: the same as Skip Login.
    if (unloadMode == 0 && !m_decided)
        skip();
}

void LoginWindow::cmdSkip_Click()
{
    skip();
    unload();
}

void LoginWindow::readProgressAndClose(platform::Label &waitText,
                                       const std::vector<platform::Control *> &instructions,
                                       const std::vector<platform::Control *> &choices)
{
    m_decided = true;
    {
        // A station that holds the records keeps this window on screen, saying so; nothing in
        // it can be chosen meanwhile.
        m_reading = true;
        RecordWaitNotice notice([&](bool waiting) {
            waitText.setVisible(waiting);
            for (platform::Control *c : instructions)
                c->setVisible(!waiting);
            for (platform::Control *c : choices)
                c->setEnabled(!waiting);
        });
        ReadProgressAtLogin();
        m_reading = false;
    }
    unload();
}

// ---- the single-user login window ---------------------------------------------------------------

FrmLogin::FrmLogin()
    : LoginWindow("frmLogin"),
      picInstructions(this, "picInstructions"),
      lblInstructions(&picInstructions, "lblInstructions"),
      lstStudents(this, "lstStudents"),
      cmdLogin(this, "cmdLogin"),
      cmdSkip(this, "cmdSkip"),
      lblWaiting(&picInstructions, "lblWaiting")
{
    setCaption("Student Login");
    setWidth(5760);
    setHeight(5520);
    setBackColor(platform::rgb(192, 192, 192));

    picInstructions.move(1080, 120, 3495, 855);
    picInstructions.surface().setBackColor(platform::rgb(255, 255, 192));
    lblInstructions.setCaption("In order to keep records for a student, select the student's "
                               "name and click \"Login\".");
    lblInstructions.setFont(makeFont("Arial", 9.75, true));
    lblInstructions.setWordWrap(true);
    lblInstructions.setAlignment(platform::Align::Center);
    lblInstructions.setBackColor(platform::rgb(255, 255, 192));
    lblInstructions.move(4, 4, picInstructions.innerWidth() - 8, picInstructions.innerHeight() - 8);

    // In place of the instructions while the student's records wait for another station.
    lblWaiting.setCaption(RecordWaitText);
    lblWaiting.setFont(makeFont("Arial", 9.75, true));
    lblWaiting.setAlignment(platform::Align::Center);
    lblWaiting.setBackColor(platform::rgb(255, 255, 192));
    lblWaiting.move(4, 4, picInstructions.innerWidth() - 8, picInstructions.innerHeight() - 8);
    lblWaiting.setVisible(false);

    lstStudents.setSorted(true);
    lstStudents.setFont(makeFont("MS Sans Serif", 9.75, true));
    lstStudents.move(1080, 1200, 3495, 2940);

    cmdLogin.setCaption("&Login");
    cmdLogin.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdLogin.move(1320, 4440, 1215, 375);
    cmdLogin.setEnabled(false);
    cmdSkip.setCaption("&Skip Login");
    cmdSkip.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdSkip.move(3120, 4440, 1215, 375);

    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdLogin.onClick = [this] { cmdLogin_Click(); };
    cmdSkip.onClick = [this] { cmdSkip_Click(); };
}

void FrmLogin::Form_Load()
{
    CenterForm(*this);
    Required(gRecordsHooks.showSplashWindow, "showSplashWindow")();
    // The teacher enters the first names before anyone can log in.
    if (rosterOrEnd().empty()) {
        Required(gRecordsHooks.showWelcomeWindow, "showWelcomeWindow")();
        frmStudents().showModal();
    }
    ReadStudents();
    FillStudentList();
    // A list that takes the focus first would select its top name by itself.
    cmdSkip.setFocus();
}

void FrmLogin::ReadStudents()
{
    gStudentList.erase();
    // A record whose number field is damaged names nobody: it is not offered for a login.
    bool damaged = false;
    const std::vector<std::string> records = SoundRosterRecords(rosterOrEnd(), damaged);
    if (damaged)
        platform::msgBox(DamagedRosterMessage);
    if (static_cast<int>(records.size()) > gStudentList.ubound())
        platform::endProgram(ReadFailure);
    m_count = static_cast<int>(records.size());
    for (int i = 1; i <= m_count; ++i) {
        const std::string &r = records[static_cast<std::size_t>(i - 1)];
        gStudentList(i) = platform::Left(r, 21) + std::string(100, ' ') + platform::Mid(r, 22, 2);
    }
}

void FrmLogin::FillStudentList()
{
    lstStudents.clear();
    for (int i = 1; i <= m_count; ++i)
        lstStudents.addItem(gStudentList(i));
    lstStudents.setListIndex(-1);
}

void FrmLogin::lstStudents_Click()
{
    const int at = lstStudents.listIndex();
    if (at >= 0 && !platform::Trim(lstStudents.list(at)).empty())
        cmdLogin.setEnabled(true);
}

void FrmLogin::cmdLogin_Click()
{
    const int at = lstStudents.listIndex();
    if (at < 0) {
        platform::msgBox("Be sure to select a student before clicking the LOGIN button",
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         std::string("Login Warning"));
        return;
    }
    const std::string entry = lstStudents.list(at);
    gClassName = "Non-Network";
    gClassNum = 99;
    gStudentName = platform::Left(entry, 21);
    gStudentNum = static_cast<int>(platform::Val(platform::Right(entry, 2)));
    readProgressAndClose(lblWaiting, {&lblInstructions}, {&lstStudents, &cmdLogin, &cmdSkip});
}

void FrmLogin::skip()
{
    m_decided = true;
    gRecordKeepingEnabled = 0;
    gClassName.clear();
    gStudentName.clear();
    gStudentNum = 0;
}

void ReadProgressAtLogin()
{
    LoadProgressCodes(gClassNum, gStudentNum);
    progressReadAtLogin = {true, gRecordsPath, gClassNum, gStudentNum};
}

void LoadLoggedInProgressCodes()
{
    const ProgressRead read = std::exchange(progressReadAtLogin, ProgressRead{});
    if (read.done && read.folder == gRecordsPath && read.classNum == gClassNum &&
        read.studentNum == gStudentNum)
        return;
    LoadProgressCodes(gClassNum, gStudentNum);
}

FrmLogin &frmLogin()
{
    return platform::DefaultInstance<FrmLogin>::get();
}

bool frmLoginLoaded()
{
    return platform::DefaultInstance<FrmLogin>::exists();
}
