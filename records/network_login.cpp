/*
 * Runs the network-setting login: it reads the class list and the roster from the records folder
 * without changing them, and the student picks a class and then a name from two sorted lists.
 * Clicking a class reads that class's students. Login reads the roster again to get only that
 * student's stored password, decodes it into gStudentPassword and, when it is not blank, shows the
 * modal password dialog. That dialog checks what is typed against the decoded password and reports
 * back through gDialogOK. The name it asks for and the run-wide count of OK presses are kept at
 * file level, so they outlive the dialog. The identity globals are set only after a password is
 * accepted or when none is stored.
 */
#include "records/network_login.h"

#include "engine/flow/layer_hooks.h"
#include "engine/text/frmpr.h"
#include "records/activity_records.h"
#include "records/login.h"
#include "records/retry.h"
#include "records/state.h"
#include "records/layer_hooks.h"
#include "records/settings.h"

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <vector>

using platform::Left;
using platform::Mid;
using platform::Trim;
using platform::makeFont;

namespace {

constexpr int ClassRecordLength = 32;
constexpr int NetworkRosterRecordLength = 31;
const char *const ClassesFile = "classes.dat";
const char *const StudentsFile = "students.dat";
const char *const ClassesReadFailure = "Failed in attempt to read file CLASSES.DAT";
const char *const StudentsReadFailure = "Failed in attempt to read file STUDENTS.DAT";
const char *const ClassesMissing =
    "There is no class list (CLASSES.DAT) in the records folder, so no class can be chosen.\r\n"
    "Please ask your teacher to set up the classes.";
const char *const StudentsMissing =
    "There is no student list (STUDENTS.DAT) in the records folder, so no name can be chosen.\r\n"
    "Please ask your teacher to set up the classes.";
const char *const ChooseNameFirst = "You must first select a class and then\r\nselect your name";

// Presses of OK in the password dialog in this run: they outlive the dialog.
int passwordAttempts = 0;
// The name the password dialog asks for (the identity is not set before the check).
std::string passwordPromptName;

// Overwrites a secret before letting go of it.
void wipe(std::string &secret)
{
    // Writes through a volatile pointer cannot be dropped as dead stores, so the characters are
    // zeroed before clear() lets go of them.
    volatile char *p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

// Compares without stopping at the first difference.
bool samePassword(const std::string &a, const std::string &b)
{
    // A length mismatch sets a bit up front, and the loop still runs over the shorter length: "AB"
    // against "ABC" gives diff 1 and false, with no early exit at a difference.
    unsigned diff = a.size() == b.size() ? 0u : 1u;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return diff == 0;
}

// The records of a file of the class-management program, read shared and read-only: this
// program never creates or changes the class-management program's files. A missing file reads
// as an empty list, with a message that says which file is missing; a file that is there but
// cannot be read ends the program.
std::vector<std::string> readClassProgramFile(const char *name, int length, const char *failure,
                                              const char *missing)
{
    // Create::Never keeps a missing file from being created; NotFound is told apart from any other
    // open error, which ends the program.
    auto file = platform::RecordFile::open(gRecordsPath, name, length,
                                           platform::OpenMode::ReadShared, platform::Create::Never);
    if (!file) {
        if (file.error() != platform::FileErrc::NotFound)
            platform::endProgram(failure);
        platform::msgBox(missing);
        return {};
    }
    auto all = file->readAll();
    if (!all)
        platform::endProgram(failure);
    return std::move(*all);
}

int percentOf(const std::string &classEntry)
{
    // Entries built by ReadClasses hold the name in 1-25, blanks in 26-125, the percent in 126-128
    // and the class number in 129-130. "075" gives 75; a blank, non-digit, "0" or "150" field
    // gives 60.
    const std::string text = Trim(Mid(classEntry, 126, 3));
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 60;
    const int percent = static_cast<int>(platform::Val(text));
    return percent >= 1 && percent <= 100 ? percent : 60;
}

} // namespace

int PasswordAttempts()
{
    return passwordAttempts;
}

void ResetPasswordAttempts()
{
    passwordAttempts = 0;
}

std::string DecodePassword(const std::string &text)
{
    // The start-up refuses a shift out of range; whatever the file says by now, none is used.
    const int shift = PasswordShiftSetting(DefaultPasswordShift).value_or(DefaultPasswordShift);
    // Trimming before shifting keeps surrounding blanks out of the password, so a blank field
    // decodes to an empty string, which means no password.
    std::string result = Trim(text);
    for (char &c : result)
        c = static_cast<char>((static_cast<unsigned char>(c) - shift) & 0xFF);
    return result;
}

// ---- the login window ------------------------------------------------------------------------

FrmNetworkLogin::FrmNetworkLogin()
    : LoginWindow("frmNetworkLogin"),
      Label3(this, "Label3"),
      lstClasses(this, "lstClasses"),
      Label4(this, "Label4"),
      lstStudents(this, "lstStudents"),
      Label1(this, "Label1"),
      Label2(this, "Label2"),
      cmdLogin(this, "cmdLogin"),
      cmdSkip(this, "cmdSkip"),
      lblWaiting(this, "lblWaiting")
{
    setCaption("Student Login");
    setWidth(8400);
    setHeight(6060);
    setBackColor(platform::rgb(192, 192, 192));

    Label3.setCaption("CLASSES");
    Label4.setCaption("STUDENTS");
    for (platform::Label *l : {&Label3, &Label4}) {
        l->setFont(makeFont("MS Sans Serif", 9.75, true));
        l->setBackTransparent(true);
        l->setAutoSize(true);
    }
    Label3.move(960, 120);
    Label4.move(5160, 120);

    lstClasses.setSorted(true);
    lstClasses.setFont(makeFont("MS Sans Serif", 9.75, true));
    lstClasses.move(480, 480, 3495, 3660);
    lstStudents.setSorted(true);
    lstStudents.setFont(makeFont("MS Sans Serif", 9.75, true));
    lstStudents.move(4320, 480, 3495, 3660);

    Label1.setCaption("First Select Your Class From The List Above");
    Label1.setBackColor(platform::rgb(192, 255, 255));
    Label1.move(960, 4320, 2295, 495);
    Label2.setCaption("Then Select Your Name in the Student List Above");
    Label2.setBackColor(platform::rgb(255, 255, 192));
    Label2.move(4800, 4320, 2535, 495);
    for (platform::Label *l : {&Label1, &Label2}) {
        l->setFont(makeFont("MS Sans Serif", 8.25, true));
        l->setWordWrap(true);
        l->setAlignment(platform::Align::Center);
    }

    cmdLogin.setCaption("&Login");
    cmdLogin.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdLogin.move(2640, 5040, 1335, 375);
    // Login starts disabled; lstStudents_Click enables it once a non-blank name is clicked.
    cmdLogin.setEnabled(false);
    cmdSkip.setCaption("&Skip Login");
    cmdSkip.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdSkip.move(4320, 5040, 1335, 375);

    // In place of the two instructions while the student's records wait for another station.
    lblWaiting.setCaption(RecordWaitText);
    lblWaiting.setFont(makeFont("MS Sans Serif", 9.75, true));
    lblWaiting.setAlignment(platform::Align::Center);
    lblWaiting.setBackTransparent(true);
    lblWaiting.move(480, 4440, 7335, 375);
    // Hidden here; it is handed to readProgressAndClose with the two instruction labels and all
    // four controls.
    lblWaiting.setVisible(false);

    lstClasses.onClick = [this] { lstClasses_Click(); };
    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdLogin.onClick = [this] { cmdLogin_Click(); };
    cmdSkip.onClick = [this] { cmdSkip_Click(); };
}

void FrmNetworkLogin::Form_Load()
{
    CenterForm(*this);
    Required(gRecordsHooks.showSplashWindow, "showSplashWindow")();
    // Classes are read before the list is filled, since FillClassList copies from gClassList and
    // m_classCount.
    ReadClasses();
    FillClassList();
    // A list that takes the focus first would choose its top class by itself.
    cmdSkip.setFocus();
}

void FrmNetworkLogin::ReadClasses()
{
    // Clears any earlier identity so none remains while the lists are rebuilt.
    gClassName.clear();
    gClassNum = 0;
    gClassList.erase();
    const std::vector<std::string> records =
        readClassProgramFile(ClassesFile, ClassRecordLength, ClassesReadFailure, ClassesMissing);
    // More records than gClassList can hold end the program with the read-failure message rather
    // than dropping classes.
    if (static_cast<int>(records.size()) > gClassList.ubound())
        platform::endProgram(ClassesReadFailure);
    // A class whose number field is damaged names no class (not class 0): it is not offered.
    bool damaged = false;
    m_classCount = 0;
    for (const std::string &r : records) {
        if (!RecordNumberField(r, 31, 2)) {
            damaged = true;
            continue;
        }
        // Positions 28-32 of the record keep the percent and the class number together. A record
        // whose 28-32 reads "07512" yields percent 75 and class 12 through percentOf and
        // Right(entry, 2).
        gClassList(++m_classCount) = Left(r, 25) + std::string(100, ' ') + Mid(r, 28, 5);
    }
    if (damaged)
        platform::msgBox(DamagedClassesMessage);
}

void FrmNetworkLogin::FillClassList()
{
    lstClasses.clear();
    for (int i = 1; i <= m_classCount; ++i)
        lstClasses.addItem(gClassList(i));
    // No class starts selected; lstClasses_Click ignores index -1.
    lstClasses.setListIndex(-1);
}

void FrmNetworkLogin::lstClasses_Click()
{
    const int at = lstClasses.listIndex();
    if (at < 0)
        return;
    const std::string entry = lstClasses.list(at);
    // m_chosenClass is kept for the roster reads at login. gTestPassingPercent follows the class
    // clicked last, even if no login follows.
    m_chosenClass = static_cast<int>(platform::Val(platform::Right(entry, 2)));
    gTestPassingPercent = percentOf(entry);
    ReadStudents(m_chosenClass);
    FillStudentList();
}

void FrmNetworkLogin::ReadStudents(int classNumber)
{
    // The student identity is cleared whenever a class is clicked.
    gStudentName.clear();
    gStudentNum = 0;
    gStudentList.erase();
    const std::vector<std::string> records =
        readClassProgramFile(StudentsFile, NetworkRosterRecordLength, StudentsReadFailure,
                             StudentsMissing);
    int k = 0;
    bool damaged = false;
    for (const std::string &r : records) {
        // A damaged student or class number names nobody (not student 0 of class 0).
        const std::optional<int> cls = RecordNumberField(r, 24, 2);
        if (!cls || !RecordNumberField(r, 22, 2)) {
            damaged = true;
            continue;
        }
        if (*cls != classNumber)
            continue;
        // Only students of the chosen class count toward the capacity check; overflowing
        // gStudentList ends the program.
        if (++k > gStudentList.ubound())
            platform::endProgram(StudentsReadFailure);
        // The password field stays in the file: only the chosen student's is ever read.
        gStudentList(k) = Left(r, 21) + std::string(100, ' ') + Mid(r, 22, 2) + std::string(6, ' ');
    }
    m_studentCount = k;
    if (damaged)
        platform::msgBox(DamagedNetworkRosterMessage);
}

void FrmNetworkLogin::FillStudentList()
{
    lstStudents.clear();
    for (int i = 1; i <= m_studentCount; ++i)
        lstStudents.addItem(gStudentList(i));
    lstStudents.setListIndex(-1);
}

void FrmNetworkLogin::lstStudents_Click()
{
    const int at = lstStudents.listIndex();
    // A blank line does not enable Login.
    if (at >= 0 && !Trim(lstStudents.list(at)).empty())
        cmdLogin.setEnabled(true);
}

void FrmNetworkLogin::cmdLogin_Click()
{
    const int at = lstStudents.listIndex();
    const int classAt = lstClasses.listIndex();
    // Login stays enabled after another class refills the names with nothing selected, so the
    // selections are checked again here.
    if (at < 0 || classAt < 0 || Trim(lstStudents.list(at)).empty()) {
        platform::msgBox(ChooseNameFirst);
        return;
    }
    const std::string classEntry = lstClasses.list(classAt);
    const std::string entry = lstStudents.list(at);
    const std::string name = Left(entry, 21);
    // Student number taken from positions 122-123 of the list entry.
    const int number = static_cast<int>(platform::Val(Mid(entry, 122, 2)));

    // The chosen student's password field, read now from the roster itself.
    std::string field;
    bool found = false;
    for (const std::string &r :
         readClassProgramFile(StudentsFile, NetworkRosterRecordLength, StudentsReadFailure,
                             StudentsMissing)) {
        // A match needs class, number and name all equal; an empty optional from a damaged field
        // never equals a number. The first matching record wins.
        if (RecordNumberField(r, 24, 2) == m_chosenClass && RecordNumberField(r, 22, 2) == number &&
            Left(r, 21) == name) {
            // Positions 26-31 of the record hold the shifted password.
            field = Mid(r, 26, 6);
            found = true;
            break;
        }
    }
    if (!found) {
        // The class-management program changed the roster meanwhile.
        ReadStudents(m_chosenClass);
        FillStudentList();
        platform::msgBox(ChooseNameFirst);
        return;
    }

    // The decoded password lives in gStudentPassword only while the dialog compares against it,
    // and it is wiped as soon as the dialog returns.
    gStudentPassword = DecodePassword(field);
    wipe(field);
    bool accepted = true;
    if (!gStudentPassword.empty()) {
        // Reset first, so only the dialog's accepting path, which sets -1, reads as accepted;
        // Cancel and the third failure leave 0.
        gDialogOK = 0;
        // Set before showModal because FrmPassword::Form_Load builds its prompt from this name.
        passwordPromptName = name;
        frmPassword().showModal();
        accepted = gDialogOK != 0;
        wipe(gStudentPassword);
    }
    // Cancelled or failed: no identity, and the window stays open for another choice; only
    // Skip Login (or the close box) leaves the login without a student.
    if (!accepted)
        return;
    // Both class values come from the selected class entry; the name comes from its first 25
    // characters.
    gClassName = Left(classEntry, 25);
    gClassNum = static_cast<int>(platform::Val(platform::Right(classEntry, 2)));
    gStudentName = name;
    gStudentNum = number;
    // The identity is complete before the progress records are read for it.
    readProgressAndClose(lblWaiting, {&Label1, &Label2},
                         {&lstClasses, &lstStudents, &cmdLogin, &cmdSkip});
}

void FrmNetworkLogin::skip()
{
    // Clears both names and numbers and turns record keeping off; m_decided is set true.
    m_decided = true;
    gClassName.clear();
    gStudentName.clear();
    gClassNum = 0;
    gStudentNum = 0;
    gRecordKeepingEnabled = 0;
}

FrmNetworkLogin &frmNetworkLogin()
{
    return platform::DefaultInstance<FrmNetworkLogin>::get();
}

bool frmNetworkLoginLoaded()
{
    return platform::DefaultInstance<FrmNetworkLogin>::exists();
}

// ---- the password dialog ---------------------------------------------------------------------

FrmPassword::FrmPassword()
    : platform::Form("frmPassword"),
      Label1(this, "Label1"),
      txtPassword(this, "txtPassword"),
      lblAllowed(this, "lblAllowed"),
      cmdOK(this, "cmdOK"),
      cmdCancel(this, "cmdCancel")
{
    setCaption("Password");
    setWidth(4560);
    setHeight(2820);
    setBackColor(platform::rgb(192, 192, 192));

    Label1.setFont(makeFont("MS Sans Serif", 9.75, true));
    Label1.setAlignment(platform::Align::Center);
    Label1.setBackTransparent(true);
    Label1.move(240, 120, 3960, 600);

    txtPassword.setFont(makeFont("MS Sans Serif", 9.75, true));
    // Six characters, the width of the roster's password field.
    txtPassword.setMaxLength(6);
    txtPassword.setPasswordChar('*');
    txtPassword.move(1680, 840, 1335, 375);

    lblAllowed.setCaption("Allowable characters: A - Z and 0 - 9");
    lblAllowed.setFont(makeFont("MS Sans Serif", 8.25, false));
    lblAllowed.setBackColor(platform::rgb(255, 255, 192));
    lblAllowed.setAlignment(platform::Align::Center);
    lblAllowed.move(840, 1260, 3000, 255);

    cmdOK.setCaption("OK");
    // Default and Cancel make Enter press OK and Esc press Cancel, which is why the key filter
    // lets 13 and 27 through.
    cmdOK.setDefault(true);
    cmdOK.move(960, 1560, 1095, 375);
    cmdCancel.setCaption("Cancel");
    cmdCancel.setCancel(true);
    cmdCancel.move(2760, 1560, 1095, 375);

    txtPassword.onKeyPress = [this](int &key) { txtPassword_KeyPress(key); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void FrmPassword::Form_Load()
{
    CenterForm(*this);
    // The text is emptied on every load, so nothing typed for an earlier student stays in the box.
    Label1.setCaption("Enter Password For:\r\n" + passwordPromptName);
    txtPassword.setText("");
}

void FrmPassword::txtPassword_KeyPress(int &keyAscii)
{
    // Enter and Esc stay for the OK and Cancel buttons.
    if (keyAscii == 13 || keyAscii == 27)
        return;
    // Setting the key to 0 stops the control's own deletion. The last character is removed by
    // hand, the caret goes to the end, and the working copy is wiped.
    if (keyAscii == 8) {
        // Backspace takes the last character, wherever the caret stands.
        std::string text = txtPassword.text();
        if (!text.empty()) {
            text.pop_back();
            txtPassword.setText(text);
            txtPassword.setSelStart(static_cast<int>(text.size()));
            wipe(text);
        }
        keyAscii = 0;
        return;
    }
    // Only digits and letters pass; every other key is swallowed.
    if (keyAscii < '0' || (keyAscii > '9' && keyAscii < 'A') || (keyAscii > 'Z' && keyAscii < 'a') ||
        keyAscii > 'z') {
        keyAscii = 0;
        return;
    }
    // Lowercase is made uppercase: 'b' (98) becomes 'B' (66), so typed text matches uppercase
    // passwords.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 32;
}

void FrmPassword::cmdOK_Click()
{
    // The press is counted before the comparison. The count is never reset in this file outside
    // ResetPasswordAttempts, so it carries across dialogs: once it has reached 3, a later dialog
    // in the same run closes on its first wrong password.
    ++passwordAttempts;
    // The box is emptied at once, so the typed text stays only in the local copy, which is wiped
    // after the comparison.
    std::string typed = Trim(txtPassword.text());
    txtPassword.setText("");
    const bool right = samePassword(typed, gStudentPassword);
    wipe(typed);
    if (right) {
        // Nonzero tells cmdLogin_Click that the password was accepted.
        gDialogOK = -1;
        unload();
        return;
    }
    // Presses 1 and 2 keep the dialog open for another try; from the third wrong press on, the
    // dialog closes with gDialogOK still 0.
    if (passwordAttempts < 3) {
        platform::msgBox("Password is incorrect.", platform::MsgButtons::Ok,
                         platform::MsgIcon::None, std::string("Password"));
        txtPassword.setFocus();
        return;
    }
    platform::msgBox("3 Password attempts have failed.", platform::MsgButtons::Ok,
                     platform::MsgIcon::None, std::string("Password"));
    unload();
}

void FrmPassword::cmdCancel_Click()
{
    // Closing leaves gDialogOK at 0, so cmdLogin_Click sets no identity.
    unload();
}

FrmPassword &frmPassword()
{
    return platform::DefaultInstance<FrmPassword>::get();
}

bool frmPasswordLoaded()
{
    return platform::DefaultInstance<FrmPassword>::exists();
}
