// Keys: key preview before the focused control, key codes of KeyDown and KeyPress, default and
// cancel buttons, access keys, and the text box's MaxLength, password character and key filter.

#include "tests/platform/forms/sample_forms.h"
#include "tests/support/ui.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using platform::DefaultInstance;

namespace {

// A form built to watch key routing: a text box that logs its own KeyDown and KeyPress codes, plus
// three buttons that log their clicks by name. cmdGo is the default button and cmdStop the cancel
// button, while cmdOther is neither. That lets each test tell which route a key took.
struct KeyForm : platform::Form {
    KeyForm()
        : platform::Form("frmKeys"), txtEntry(this, "txtEntry"), cmdGo(this, "cmdGo"),
          cmdStop(this, "cmdStop"), cmdOther(this, "cmdOther")
    {
        move(0, 0, 6000, 4500);
        txtEntry.move(150, 150, 3000, 375);
        cmdGo.setCaption("&Go");
        cmdGo.move(150, 900, 1200, 450);
        // As the default button, cmdGo is clicked by Enter while a non-button control such as
        // txtEntry has focus.
        cmdGo.setDefault(true);
        cmdGo.onClick = [this] { pressed.push_back("Go"); };
        cmdStop.setCaption("Stop");
        cmdStop.move(1500, 900, 1200, 450);
        // As the cancel button, cmdStop is clicked by Esc unless the form's previewing KeyPress
        // sets the code to 0 first.
        cmdStop.setCancel(true);
        cmdStop.onClick = [this] { pressed.push_back("Stop"); };
        cmdOther.setCaption("Other");
        cmdOther.move(3000, 900, 1200, 450);
        cmdOther.onClick = [this] { pressed.push_back("Other"); };
        // These handlers only record the code and never change it, so the text box still inserts
        // or acts on every key it gets.
        txtEntry.onKeyPress = [this](int &k) { controlPresses.push_back(k); };
        txtEntry.onKeyDown = [this](int &k, int) { controlDowns.push_back(k); };
    }
    // Runs only when key preview is on. Setting keyCode to 0 keeps the key from the focused
    // control, as the Left-arrow test shows with a caret that stays put.
    void Form_KeyDown(int &keyCode, int shift) override
    {
        downs.push_back(keyCode);
        shifts.push_back(shift);
        if (swallowDown == keyCode)
            keyCode = 0;
    }
    // Zeroing Esc (27) here stops both the text box and the cancel button from getting it.
    void Form_KeyPress(int &keyAscii) override
    {
        presses.push_back(keyAscii);
        if (keyAscii == 27 && swallowEsc)
            keyAscii = 0;
    }

    // Each list holds codes in arrival order. downs and shifts grow together, so shifts[i] is the
    // shift state that went with downs[i].
    std::vector<int> downs, shifts, presses, controlDowns, controlPresses;
    std::vector<std::string> pressed;
    bool swallowEsc = false;
    // -1 matches none of the key codes these tests send, so by default nothing is swallowed.
    int swallowDown = -1;
    platform::TextBox txtEntry;
    platform::CommandButton cmdGo;
    platform::CommandButton cmdStop;
    platform::CommandButton cmdOther;
};

// Each test starts with the default KeyForm shown and focus in the text box. Keys therefore reach
// a text control rather than a button, which the Enter and Esc tests depend on.
class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = &DefaultInstance<KeyForm>::get();
        form->show();
        form->txtEntry.setFocus();
    }
    void TearDown() override { testsupport::closeAllForms(); }
    KeyForm *form = nullptr;
};

} // namespace

TEST_F(Keys, PreviewSeesKeysBeforeTheControlAndCanSwallowThem)
{
    form->setKeyPreview(true);
    form->swallowEsc = true;
    // With preview on and swallowEsc set, the form sees 27 first and zeroes it, so neither
    // txtEntry nor cmdStop gets a KeyPress.
    testsupport::pressKey(*form, Qt::Key_Escape);
    EXPECT_EQ(form->presses, std::vector<int>{27});
    EXPECT_TRUE(form->controlPresses.empty());
    EXPECT_TRUE(form->pressed.empty()); // not even the cancel button saw it

    // The A key reaches KeyPress as 97, the typed lower-case character, but reaches KeyDown as 65,
    // the key's own code, which is the same for both cases.
    testsupport::pressKey(*form, Qt::Key_A);
    EXPECT_EQ(form->presses, (std::vector<int>{27, 97}));
    EXPECT_EQ(form->controlPresses, std::vector<int>{97});
    EXPECT_EQ(form->txtEntry.text(), "a");
    // KeyDown too: the form first, then the control.
    EXPECT_EQ(form->downs, (std::vector<int>{27, 65}));
    // The KeyDown for Esc (27) still reached the control, because only its KeyPress was swallowed.
    EXPECT_EQ(form->controlDowns, (std::vector<int>{27, 65}));
}

TEST_F(Keys, KeyDownSetToZeroKeepsItFromTheControl)
{
    form->setKeyPreview(true);
    form->swallowDown = platform::keys::Left;
    // setText leaves the caret at the end, position 3. A Left arrow that got through would move it
    // to 2.
    form->txtEntry.setText("abc");
    testsupport::pressKey(*form, Qt::Key_Left);
    EXPECT_TRUE(form->controlDowns.empty());
    EXPECT_EQ(form->txtEntry.selStart(), 3); // the caret did not move
}

TEST_F(Keys, WithoutPreviewOnlyTheFocusedControlHearsKeys)
{
    // Preview is off here, so the form's handlers see nothing and only the text box logs the key.
    testsupport::pressKey(*form, Qt::Key_B);
    EXPECT_TRUE(form->presses.empty());
    EXPECT_TRUE(form->downs.empty());
    EXPECT_EQ(form->controlPresses, std::vector<int>{98});
    EXPECT_EQ(form->txtEntry.text(), "b");
}

TEST_F(Keys, KeyDownGivesVirtualKeyNumbersAndShiftState)
{
    form->setKeyPreview(true);
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int code;
        int shift;
    };
    // Each qtKey maps to one code: letters give their upper-case code, and keypad 5 (101) differs
    // from main-row 5 (53). The shift column is 1 for Shift and 2 for Ctrl.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65, 0},      {Qt::Key_Z, Qt::ShiftModifier, 90, 1},
        {Qt::Key_5, Qt::NoModifier, 53, 0},      {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_Left, Qt::NoModifier, 37, 0},   {Qt::Key_Down, Qt::ControlModifier, 40, 2},
        {Qt::Key_Return, Qt::NoModifier, 13, 0}, {Qt::Key_Escape, Qt::NoModifier, 27, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0}, {Qt::Key_PageDown, Qt::NoModifier, 34, 0},
        {Qt::Key_Home, Qt::NoModifier, 36, 0},   {Qt::Key_Space, Qt::NoModifier, 32, 0},
        {Qt::Key_5, Qt::KeypadModifier, 101, 0}, {Qt::Key_Comma, Qt::NoModifier, 188, 0},
    };
    for (const Case &c : cases) {
        form->downs.clear();
        form->shifts.clear();
        form->pressed.clear();
        testsupport::pressKey(*form, c.qtKey, c.mods);
        // A held Shift or Ctrl key comes down first, with its own code.
        const std::size_t modifierKeys = c.shift == 0 ? 0 : 1;
        ASSERT_EQ(form->downs.size(), modifierKeys + 1) << c.qtKey;
        if (modifierKeys) {
            EXPECT_EQ(form->downs[0], c.shift == 1 ? platform::keys::Shift : platform::keys::Control);
        }
        // back() rather than [0], because a modifier's KeyDown may come first.
        EXPECT_EQ(form->downs.back(), c.code) << c.qtKey;
        EXPECT_EQ(form->shifts.back(), c.shift) << c.qtKey;
    }
}

TEST_F(Keys, KeyPressGivesWindows1252Codes)
{
    form->setKeyPreview(true);
    // Swallowing Esc keeps the Esc case from clicking cmdStop, which would add to pressed.
    form->swallowEsc = true;
    struct Case {
        int qtKey;
        QString text;
        int ascii; // -1: no KeyPress at all
    };
    // Enter, Esc and Backspace carry no text yet still give 13, 27 and 8. The euro sign maps to
    // its Windows-1252 code, 128, while omega and Left give no KeyPress at all.
    const Case cases[] = {
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_A, QStringLiteral("a"), 97},
        {Qt::Key_A, QStringLiteral("A"), 65},
        {Qt::Key_onequarter, QString(QChar(0xBC)), 188},
        {Qt::Key_unknown, QString(QChar(0x20AC)), 128}, // the euro sign
        {Qt::Key_unknown, QString(QChar(0x03C9)), -1},  // omega has no code
        {Qt::Key_Left, {}, -1},
    };
    for (const Case &c : cases) {
        form->presses.clear();
        testsupport::pressKey(*form, c.qtKey, Qt::NoModifier, c.text);
        if (c.ascii < 0) {
            EXPECT_TRUE(form->presses.empty()) << c.qtKey;
        } else {
            ASSERT_EQ(form->presses.size(), 1u) << c.qtKey;
            EXPECT_EQ(form->presses[0], c.ascii) << c.qtKey;
        }
    }
}

TEST_F(Keys, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    // Both keys arrive while txtEntry has focus, so they go to the default and cancel buttons: Go
    // first, then Stop.
    testsupport::pressKey(*form, Qt::Key_Return);
    testsupport::pressKey(*form, Qt::Key_Escape);
    EXPECT_EQ(form->pressed, (std::vector<std::string>{"Go", "Stop"}));
    // Enter on a focused button presses that button.
    form->cmdOther.setFocus();
    testsupport::pressKey(*form, Qt::Key_Return);
    EXPECT_EQ(form->pressed.back(), "Other");
    // A disabled default button is not pressed.
    form->txtEntry.setFocus();
    // With the default button disabled, Enter presses nothing, and no other button stands in for
    // it.
    form->cmdGo.setEnabled(false);
    form->pressed.clear();
    testsupport::pressKey(*form, Qt::Key_Return);
    EXPECT_TRUE(form->pressed.empty());
}

TEST_F(Keys, AccessKeyClicksItsButton)
{
    // Shortcuts need the window to be the active one.
    form->widget()->activateWindow();
    QCoreApplication::processEvents();
    if (!form->widget()->isActiveWindow())
        GTEST_SKIP() << "this platform plugin does not activate windows";
    // Alt+G matches the "&Go" caption of cmdGo.
    testsupport::pressKey(*form, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(form->pressed, std::vector<std::string>{"Go"});
}

namespace {

// The password box of a login: at most 6 characters, letters and digits only, upper case.
void passwordFilter(int &key)
{
    // Backspace (8) passes untouched so deleting still works. Lower case moves up by 32, so 'q'
    // (113) becomes 'Q' (81). Any other sign becomes 0, which the text box drops.
    if (key == 8)
        return;
    if (key >= 'a' && key <= 'z')
        key -= 32;
    else if (!((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')))
        key = 0;
}

} // namespace

TEST_F(Keys, TextBoxMaxLengthCountsWindows1252Bytes)
{
    platform::TextBox &t = form->txtEntry;
    t.setMaxLength(4);
    // MaxLength counts Windows-1252 bytes, and e-acute and the euro sign are one byte each. With a
    // limit of 4, the text becomes e-acute, euro, a, b, and c is refused.
    testsupport::typeText(t, QString::fromUtf8("\xC3\xA9\xE2\x82\xAC" "abc")); // e-acute, euro
    EXPECT_EQ(t.text(), "\xE9\x80" "ab");
    // Backspace makes room again.
    testsupport::pressKey(*form, Qt::Key_Backspace);
    testsupport::typeText(t, QStringLiteral("xy"));
    EXPECT_EQ(t.text(), "\xE9\x80" "ax");
    // Text set from code may be longer; typing cannot make it longer still, but can shorten it.
    t.setText("abcdef");
    t.setSelStart(6);
    testsupport::typeText(t, QStringLiteral("g"));
    EXPECT_EQ(t.text(), "abcdef");
    testsupport::pressKey(*form, Qt::Key_Backspace);
    EXPECT_EQ(t.text(), "abcde");
}

TEST_F(Keys, TextBoxKeyFilterChangesOrDropsKeys)
{
    platform::TextBox &t = form->txtEntry;
    t.setMaxLength(6);
    t.setPasswordChar('*');
    // Replacing onKeyPress drops the fixture's recording lambda. From here on, the filter decides
    // each key.
    t.onKeyPress = passwordFilter;
    testsupport::typeText(t, QStringLiteral("ab-1 c?7zq"));
    // "ab-1 c?7zq" becomes A B 1 C 7 Z. The '-', ' ' and '?' turn into 0 and are dropped, and Q
    // would be a seventh byte.
    EXPECT_EQ(t.text(), "AB1C7Z"); // upper case, signs dropped, six at most
    // text() gives the real bytes, while displayText() shows one password character for each of
    // them.
    EXPECT_EQ(t.displayText(), QStringLiteral("******"));
    testsupport::pressKey(*form, Qt::Key_Backspace);
    EXPECT_EQ(t.text(), "AB1C7");
}

TEST_F(Keys, CharactersWithoutWindows1252CodeAreNotTyped)
{
    platform::TextBox &t = form->txtEntry;
    testsupport::typeText(t, QString::fromUtf8("a\xCF\x89" "b\xE2\x82\xAC")); // omega, euro
    EXPECT_EQ(t.text(), "ab\x80");
    // Omega raised no KeyPress at all, so it is missing from the control's log as well as from the
    // text.
    EXPECT_EQ(form->controlPresses, (std::vector<int>{'a', 'b', 128}));
}

TEST_F(Keys, TextBoxTextGoesInAndOutAsWindows1252)
{
    platform::TextBox &t = form->txtEntry;
    int changes = 0;
    t.onChange = [&] { ++changes; };
    // Text goes in as Windows-1252 bytes, and displayText shows them as Unicode, with e-acute and
    // curly quotes.
    t.setText("Caf\xE9 \x93ok\x94");
    EXPECT_EQ(t.displayText(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D"));
    EXPECT_EQ(t.text(), "Caf\xE9 \x93ok\x94");
    // One setText raises exactly one Change event.
    EXPECT_EQ(changes, 1);
    t.setSelStart(1);
    // The selection covers "af" and e-acute, so typing o replaces those three bytes and gives
    // "Co".
    t.setSelLength(3);
    EXPECT_EQ(t.selStart(), 1);
    EXPECT_EQ(t.selLength(), 3);
    testsupport::typeText(t, QStringLiteral("o"));
    EXPECT_EQ(t.text(), "Co \x93ok\x94"); // the selection was replaced
}

TEST_F(Keys, MultiLineTextBoxKeepsCrLfAndItsLimit)
{
    platform::TextBox &t = form->txtEntry;
    t.setMultiLine(true);
    t.setMaxLength(6);
    // CR and LF count as two bytes, so "ab\r\ncd" exactly fills the limit of 6.
    t.setText("ab\r\ncd");
    EXPECT_EQ(t.text(), "ab\r\ncd");
    testsupport::typeText(t, QStringLiteral("xyz")); // full: 6 bytes
    EXPECT_EQ(t.text(), "ab\r\ncd");
    t.setText("ab");
    t.setSelStart(2);
    // In a multi-line box, Return inserts CR LF instead of pressing cmdGo. "ab\r\ne" is 5 bytes,
    // under the limit.
    testsupport::pressKey(*form, Qt::Key_Return);
    testsupport::typeText(t, QStringLiteral("e"));
    EXPECT_EQ(t.text(), "ab\r\ne");
}
