// Controls as a student sees and uses them: list boxes, option-button groups, check boxes,
// labels, command buttons, the tabbed dialog, menus, control arrays and the picture stores.

#include "tests/platform/forms/sample_forms.h"
#include "tests/support/ui.h"

#include <QAction>
#include <QImage>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using formstest::SampleForm;
using platform::DefaultInstance;

namespace {

// Fixture for every list, button, label, tab and menu test below: each test starts with the shared
// sample form shown and ends with all forms closed.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form comes from DefaultInstance, so each test reaches the same instance through this
        // pointer, not a form it builds itself.
        form = &DefaultInstance<SampleForm>::get();
        form->show();
    }
    // Runs after every test, including failed ones, so no form is left open for the next test.
    void TearDown() override { testsupport::closeAllForms(); }

    // Copies the entries in index order, 0 to listCount() - 1, so a whole list can be compared
    // with one EXPECT_EQ.
    std::vector<std::string> entries(const platform::ListBox &l)
    {
        std::vector<std::string> v;
        for (int i = 0; i < l.listCount(); ++i)
            v.push_back(l.list(i));
        return v;
    }

    SampleForm *form = nullptr;
};

using Strings = std::vector<std::string>;

} // namespace

// ---- list box -------------------------------------------------------------------------------

TEST_F(Controls, SortedListIsInTheOrderAPersonReadsAClassList)
{
    // Case does not matter, an accented letter sorts with its base letter (the ligature as its
    // two letters), signs keep their places; names equal but for case or accents stand in byte
    // order, whatever the order in which they were added or whether the list was sorted after.
    const Strings expected{"Abbott",    "abbott",         "\xC6sa",       "amy Fox",
                           "Emile Roy", "\xC9mile Roy",   "\xE9t\xE9",    "Walker",
                           "walker",    "Zoe Park",       "~tilde",       "\x80uro"};
    // The same names in reverse. With the shuffled list below, three insertion orders are tried.
    const Strings backwards(expected.rbegin(), expected.rend());
    const Strings shuffled{"walker",  "\xE9t\xE9",  "Zoe Park",  "\xC9mile Roy", "~tilde", "Walker",
                           "\x80uro", "abbott",    "amy Fox",   "Emile Roy",    "Abbott", "\xC6sa"};
    // Three orders times two timings make six runs, and each must end in exactly the expected
    // order.
    for (const Strings *order : {&expected, &backwards, &shuffled}) {
        for (bool sortFirst : {true, false}) {
            SCOPED_TRACE(sortFirst ? "sorted, then added" : "added, then sorted");
            platform::ListBox &l = form->lstNames;
            l.clear();
            // Turning sorting off after clear() makes the "added, then sorted" runs really add
            // unsorted, whatever the previous run left on.
            l.setSorted(false);
            if (sortFirst)
                l.setSorted(true);
            for (const std::string &s : *order)
                l.addItem(s);
            if (!sortFirst)
                l.setSorted(true);
            EXPECT_EQ(entries(l), expected);
        }
    }
    // The ordering function is checked directly: the accented lowercase name sorts before a
    // capital Z, and equal strings are not less, so it is a strict ordering.
    EXPECT_TRUE(platform::listOrderLess("\xE9mile", "Zoe"));
    EXPECT_FALSE(platform::listOrderLess("Amy", "Amy"));
}

// Each entry is a padded name field, a run of blanks, then a number field, and sorting must go by
// the name at the front.
TEST_F(Controls, SortedListOrdersByNameAndKeepsHiddenKeys)
{
    // Roster entries: the name field, 100 blanks, the number field.
    auto entry = [](std::string name, std::string number) {
        // resize pads a short name with blanks to 21 characters, or cuts a longer one, so the
        // number always starts at the same offset.
        name.resize(21, ' ');
        return name + std::string(100, ' ') + number;
    };
    platform::ListBox &l = form->lstNames;
    l.setSorted(true);
    // The number fields are two characters each, "7 " padded, so the last two characters of an
    // entry read the number back.
    l.addItem(entry("Lopez", "7 "));
    l.addItem(entry("Abbott", "12"));
    l.addItem(entry("Brown", "3 "));
    ASSERT_EQ(l.listCount(), 3);
    EXPECT_EQ(l.list(0).substr(0, 6), "Abbott");
    // Abbott sorts first and keeps its own number 12, and Lopez sorts last with 7, so the number
    // travels with its name.
    EXPECT_EQ(l.list(0).substr(l.list(0).size() - 2), "12");
    EXPECT_EQ(l.list(2).substr(l.list(2).size() - 2), "7 ");
    // Only the names show: the blanks carry the number past the right edge.
    const QImage shot = form->grab();
    // The grab is only as wide as the client area, so whatever lies past its right edge, here the
    // number, is not in the picture.
    EXPECT_EQ(shot.size().width(), form->clientWidthPixels());
}

TEST_F(Controls, UnsortedListKeepsInsertionPlaces)
{
    platform::ListBox &l = form->lstNames;
    l.addItem("b");
    l.addItem("a");
    l.addItem("c", 1);
    l.addItem("first", 0);
    // Trace: b gives [b]; a gives [b, a]; c at 1 gives [b, c, a]; first at 0 gives [first, b, c,
    // a].
    EXPECT_EQ(entries(l), (Strings{"first", "b", "c", "a"}));
}

TEST_F(Controls, SettingListIndexFromCodeRaisesClick)
{
    platform::ListBox &l = form->lstNames;
    std::vector<int> clicks;
    l.onClick = [&] { clicks.push_back(l.listIndex()); };
    for (const char *s : {"one", "two", "three"})
        l.addItem(s);
    EXPECT_EQ(l.listIndex(), -1);
    l.setListIndex(1);
    l.setListIndex(1); // the same entry again still clicks
    l.setListIndex(-1);
    l.setListIndex(-1); // nothing selected already: no click
    // Trace: 1 clicks, 1 again clicks, -1 clicks because it changes the selection, and the second
    // -1 does not, giving {1, 1, -1}.
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, -1}));
}

TEST_F(Controls, ListClickHandlerMayClearTheSelection)
{
    // The rules list of the lesson window: a click unselects at once.
    platform::ListBox &l = form->lstNames;
    for (const char *s : {"rule 1", "rule 2"})
        l.addItem(s);
    int clicks = 0;
    // Setting ListIndex from inside the handler raises Click again. The second call sees -1 and
    // does nothing, so the recursion stops after one level.
    l.onClick = [&] {
        ++clicks;
        if (l.listIndex() != -1)
            l.setListIndex(-1);
    };
    testsupport::clickListItem(l, 1);
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(clicks, 2); // the user's click, then the one of the clearing
}

TEST_F(Controls, UserClickSelectsAnEntryOnceAndDoubleClickFollows)
{
    platform::ListBox &l = form->lstNames;
    for (const char *s : {"Unit 1", "Unit 2", "Unit 3"})
        l.addItem(s);
    std::vector<std::string> events;
    l.onClick = [&] { events.push_back("click " + std::to_string(l.listIndex())); };
    l.onDblClick = [&] { events.push_back("dbl " + std::to_string(l.listIndex())); };
    testsupport::clickListItem(l, 2);
    testsupport::clickListItem(l, 2); // the selected entry again: no change, no click
    testsupport::doubleClickListItem(l, 0);
    // The second click on entry 2 adds nothing. The double click on 0 first selects it, giving
    // "click 0", and then gives "dbl 0".
    EXPECT_EQ(events, (Strings{"click 2", "click 0", "dbl 0"}));
}

TEST_F(Controls, RemovingEntriesKeepsTheSelectionOnItsEntry)
{
    platform::ListBox &l = form->lstNames;
    for (const char *s : {"a", "b", "c", "d"})
        l.addItem(s);
    l.setListIndex(2); // "c"
    l.removeItem(0);
    // Removing an entry above the selection moves the index down by one, from 2 to 1, so it still
    // points at "c".
    EXPECT_EQ(l.listIndex(), 1);
    EXPECT_EQ(l.list(l.listIndex()), "c");
    l.removeItem(1); // the selected one
    // Removing the selected entry leaves nothing selected rather than moving the selection to a
    // neighbour.
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(entries(l), (Strings{"b", "d"}));
    l.clear();
    EXPECT_EQ(l.listCount(), 0);
    EXPECT_EQ(l.listIndex(), -1);
}

TEST_F(Controls, TopIndexScrollsByWholeEntries)
{
    platform::ListBox &l = form->lstNames;
    for (int i = 0; i < 30; ++i)
        l.addItem("entry " + std::to_string(i));
    EXPECT_EQ(l.topIndex(), 0);
    l.setTopIndex(5);
    EXPECT_EQ(l.topIndex(), 5);
    // Entry 0 lies above the view that starts at 5, so selecting it scrolls TopIndex back to 0.
    l.setListIndex(0); // brought into view
    EXPECT_EQ(l.topIndex(), 0);
}

TEST_F(Controls, ListIndexOutOfRangeEndsTheProgramNamingTheRoutine)
{
    // With the threadsafe style, each death test runs in a fresh child process rather than a fork
    // of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::function<void(platform::ListBox &)> act;
        const char *message;
    };
    // The messages are regular expressions, hence the escaped parentheses. With three entries,
    // indices 3, 5 and 9 are all beyond the list.
    const Case cases[] = {
        {[](platform::ListBox &l) { (void)l.list(3); }, "lstNames.List\\(3\\)"},
        {[](platform::ListBox &l) { l.removeItem(5); }, "lstNames.RemoveItem 5"},
        {[](platform::ListBox &l) { l.setListIndex(3); }, "lstNames.ListIndex = 3"},
        {[](platform::ListBox &l) { l.addItem("x", 9); }, "lstNames.AddItem 9"},
    };
    for (const Case &c : cases) {
        // The whole block, including the setup, runs in the child. It must exit with code 1 and
        // print text that matches the message naming the control and routine.
        EXPECT_EXIT(
            {
                platform::setDialogs(std::make_unique<formstest::SilentDialogs>());
                platform::ListBox &l = form->lstNames;
                for (const char *s : {"a", "b", "c"})
                    l.addItem(s);
                c.act(l);
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

// ---- option buttons and check boxes ---------------------------------------------------------

TEST_F(Controls, OptionButtonsFormOneGroupPerContainer)
{
    std::vector<std::string> clicks;
    // One handler serves each array and receives the index of the button that was clicked.
    form->optSpeed.setOnClick([&](int i) { clicks.push_back("speed " + std::to_string(i)); });
    form->optOther.setOnClick([&](int i) { clicks.push_back("other " + std::to_string(i)); });

    form->optSpeed(3).setValue(true); // from code: Click
    form->optSpeed(3).setValue(true); // already selected: nothing
    testsupport::click(form->optOther(2));
    testsupport::click(form->optSpeed(1));
    testsupport::click(form->optSpeed(1)); // clicking the selected one again: nothing

    // Trace: Value = True from code clicks speed 3. Setting it again, and clicking speed 1 again,
    // add nothing. Other 2 and speed 1 each click once.
    EXPECT_EQ(clicks, (Strings{"speed 3", "other 2", "speed 1"}));
    // The frame's group and the form's group each keep one selected.
    EXPECT_TRUE(form->optSpeed(1).value());
    EXPECT_FALSE(form->optSpeed(3).value());
    EXPECT_TRUE(form->optOther(2).value());
    // Cleared from code, a group can have none selected.
    form->optOther(2).setValue(false);
    // After clearing from code, no button in the form's group is set, and setting it false raised
    // no Click that the list above would show.
    EXPECT_FALSE(form->optOther(1).value());
    EXPECT_FALSE(form->optOther(2).value());
}

TEST_F(Controls, CheckBoxClickTogglesAndValueFromCodeClicks)
{
    platform::CheckBox &c = form->chkSound;
    std::vector<int> clicks;
    // The handler records the value after the change: a click gives 1, another gives 0, and
    // setValue(1) gives 1. The repeat changes nothing, so it records nothing.
    c.onClick = [&] { clicks.push_back(c.value()); };
    testsupport::click(c);
    testsupport::click(c);
    c.setValue(1);
    c.setValue(1); // no change: no click
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
}

// ---- labels -------------------------------------------------------------------------------------

TEST_F(Controls, LabelBreaksLinesAtCrAndCrLfAndWrapsAtItsWidth)
{
    platform::Label &l = form->lblNote;
    // A lone CR breaks a line just as CRLF does, and neither leaves an empty line between.
    l.setCaption("Click\r\nthe box\rcontaining\r\nthe best\r\nanswer");
    EXPECT_EQ(l.lines(), (Strings{"Click", "the box", "containing", "the best", "answer"}));

    // 160 pixels wide: a long caption wraps at blanks; a word longer than a line is broken.
    l.setCaption("one two three four five six seven eight nine ten eleven twelve");
    for (const std::string &line : l.lines()) {
        // Each wrapped line fits in the label's 160 pixels and never starts with the blank it was
        // broken at.
        EXPECT_LE(platform::fonts::textWidth(l.font(), line), 160) << line;
        EXPECT_NE(line.front(), ' ');
    }
    EXPECT_GT(l.lines().size(), 1u);
    l.setCaption(std::string(60, 'W'));
    EXPECT_GT(l.lines().size(), 1u);
    std::string joined;
    for (const std::string &line : l.lines())
        joined += line;
    // Joining the pieces gives back the 60 W's, so breaking an over-long word loses or adds no
    // characters.
    EXPECT_EQ(joined, std::string(60, 'W'));
}

TEST_F(Controls, AutoSizedLabelGrowsToItsCaption)
{
    platform::Label &l = form->lblNote;
    const platform::Font &f = l.font();
    const int lineHeight = platform::fonts::textHeight(f);
    l.setAutoSize(true);
    l.setCaption("Practice: 3 of 5\r\nCorrect: 2");
    // An auto-sized label is as wide as its longest line and exactly two line heights tall.
    EXPECT_EQ(l.widget()->width(), platform::fonts::textWidth(f, "Practice: 3 of 5"));
    EXPECT_EQ(l.widget()->height(), 2 * lineHeight);
    // height() reports twips, 15 per pixel here, so two lines are 2 × lineHeight × 15.
    EXPECT_DOUBLE_EQ(l.height(), 2 * lineHeight * 15);
    // With WordWrap the width stays and the height follows the wrapped lines.
    l.setWordWrap(true);
    l.setWidth(600);
    l.setCaption("one two three four five six seven eight nine ten");
    // setWidth takes twips: 600 / 15 = 40 pixels, and with WordWrap set the new caption does not
    // change that width.
    EXPECT_EQ(l.widget()->width(), 40);
    EXPECT_EQ(l.widget()->height(), lineHeight * int(l.lines().size()));
    EXPECT_GT(l.lines().size(), 2u);
}

TEST_F(Controls, LabelAlignsEachLineAndPaintsItsBackColour)
{
    platform::Label &l = form->lblNote; // 160 x 40 at (10, 120), blue on pale yellow
    // Scans the label's rectangle, x 10 to 169 and y 120 to 159, for pure blue ink. It returns the
    // blank pixels left of the first ink column and right of the last; with no ink it returns 990
    // and 160.
    auto inkColumns = [&](const QImage &shot) {
        int first = 1000, last = -1;
        for (int y = 120; y < 120 + 40; ++y)
            for (int x = 10; x < 170; ++x)
                if (shot.pixel(x, y) == qRgb(0, 0, 255)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair<int, int>(first - 10, 170 - 1 - last);
    };
    l.setCaption("Middle");
    const auto centred = inkColumns(form->grab());
    // Centred text has equal margins on both sides, give or take 2 pixels for rounding.
    EXPECT_LE(std::abs(centred.first - centred.second), 2);
    // Pixel (11, 121) is just inside the label's corner, where no text falls, so it shows the back
    // colour.
    EXPECT_EQ(form->grab().pixel(11, 121), qRgb(255, 255, 192));
    l.setAlignment(platform::Align::Left);
    EXPECT_LE(inkColumns(form->grab()).first, 1);
    l.setAlignment(platform::Align::Right);
    EXPECT_LE(inkColumns(form->grab()).second, 2);
    // A transparent label shows what lies under it.
    l.setBackTransparent(true);
    // The grey is the form's back colour seen through the label.
    EXPECT_EQ(form->grab().pixel(11, 121), qRgb(192, 192, 192));
}

TEST_F(Controls, ADisabledOptionButtonIsDrawnGreyed)
{
    // Other 1 (120, 170) enabled, Other 2 (120, 192) disabled, each 80 x 18 pixels: the enabled
    // one has black text and a white circle, the disabled one grey text and no black or white.
    form->optOther(2).setEnabled(false);
    struct Count {
        int black = 0, white = 0, grey = 0;
    };
    auto count = [](const QImage &shot, int top) {
        Count c;
        for (int y = top; y < top + 18; ++y)
            for (int x = 120; x < 200; ++x) {
                // The mask drops the alpha byte so that only the colour counts.
                const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
                c.black += p == 0x000000;
                c.white += p == 0xFFFFFF;
                c.grey += p == 0x808080;
            }
        return c;
    };
    const QImage shot = form->grab();
    const Count enabled = count(shot, 170), disabled = count(shot, 192);
    EXPECT_GT(enabled.black, 10);
    EXPECT_GT(enabled.white, 10);
    EXPECT_EQ(disabled.black, 0);
    EXPECT_EQ(disabled.white, 0);
    EXPECT_GT(disabled.grey, 10);
    form->optOther(2).setEnabled(true);
    EXPECT_GT(count(form->grab(), 192).black, 10) << "enabled again, drawn as before";
}

// ---- command buttons ----------------------------------------------------------------------------

TEST_F(Controls, ControlsOutOfSightCannotBeClicked)
{
    int clicks = 0;
    form->cmdOK.onClick = [&] { ++clicks; };
    // 15000 twips is 1000 pixels, beyond the client width, so the button is visible but cannot be
    // seen on screen.
    form->cmdOK.move(15000, 60); // visible, but right of the window's edge
    EXPECT_EQ(testsupport::findVisibleControl(*form, "cmdOK"), nullptr);
    // The helper must report a non-fatal failure mentioning "not showing" and must not deliver the
    // click, which is why the count is 1 at the end.
    EXPECT_NONFATAL_FAILURE(testsupport::click(form->cmdOK), "not showing");
    // 4800 twips is 320 pixels, inside the window again.
    form->cmdOK.move(4800, 60);
    EXPECT_EQ(testsupport::findVisibleControl(*form, "cmdOK"), &form->cmdOK);
    form->picBox.setVisible(false); // a hidden container hides what it holds
    EXPECT_EQ(testsupport::findVisibleControl(*form, "lblChild"), nullptr);
    // visible() reports the label's own property, which stays true while its container is hidden.
    EXPECT_TRUE(form->lblChild.visible());
    testsupport::click(form->cmdOK);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, CommandButtonClickAndPicture)
{
    platform::CommandButton &b = form->cmdCancel; // 80 x 30 at (320, 40)
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    testsupport::click(b);
    EXPECT_EQ(clicks, 1);
    b.setEnabled(false);
    // A click on a disabled button is reported as a failure and its handler does not run.
    EXPECT_NONFATAL_FAILURE(testsupport::click(b), "disabled");
    EXPECT_EQ(clicks, 1);
    b.setEnabled(true);

    // A picture button shows its picture; the mask colour lets the back colour through.
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(qRgb(0, 0, 128));
    for (int x = 0; x < 10; ++x)
        pic.setPixel(x, 0, qRgb(255, 255, 255));
    b.setPicture(pic);
    b.setBackColor(platform::rgb(192, 255, 255));
    QImage shot = form->grab();
    // The picture is centred: px = 320 + 20 = 340 and py = 40 + 5 = 45.
    const int px = 320 + (80 - 40) / 2, py = 40 + (30 - 20) / 2;
    EXPECT_EQ(shot.pixel(px + 20, py + 10), qRgb(0, 0, 128));
    // (px + 5, py) falls in the white run drawn along the picture's top row.
    EXPECT_EQ(shot.pixel(px + 5, py), qRgb(255, 255, 255));
    b.setUseMaskColor(true);
    shot = form->grab();
    // With the mask in use, that white run shows the button's back colour instead, while the navy
    // pixels stay as they were.
    EXPECT_EQ(shot.pixel(px + 5, py), qRgb(192, 255, 255));
    EXPECT_EQ(shot.pixel(px + 20, py + 10), qRgb(0, 0, 128));
}

// ---- tabbed dialog ------------------------------------------------------------------------------

TEST_F(Controls, TabbedDialogShowsOnePageAndClicksOnChange)
{
    platform::TabbedDialog &t = form->tabHelp;
    EXPECT_EQ(t.tabCount(), 3);
    // The caption keeps its & access-key marker exactly as it was set.
    EXPECT_EQ(t.tabCaption(1), "Using the &Menu");
    std::vector<int> clicks;
    t.onClick = [&] { clicks.push_back(t.tab()); };
    // The label lies on page 1, so it is not showing while another page is current.
    EXPECT_FALSE(testsupport::isShowing(form->lblOnPage));
    t.setTab(1);
    EXPECT_TRUE(testsupport::isShowing(form->lblOnPage));
    t.setTab(1); // no change
    testsupport::clickTab(t, 2);
    EXPECT_FALSE(testsupport::isShowing(form->lblOnPage));
    // setTab(1) from code clicks once, the repeat does not, and the user's click on tab 2 clicks
    // once.
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.tab(), 2);
}

// ---- menus --------------------------------------------------------------------------------------

TEST_F(Controls, MenuItemsHiddenOrDisabledCannotBeChosen)
{
    std::vector<std::string> chosen;
    form->mnuFileOpen.onClick = [&] { chosen.push_back("open"); };
    form->mnuFileHidden.onClick = [&] { chosen.push_back("hidden"); };
    form->mnuFileDisabled.onClick = [&] { chosen.push_back("disabled"); };
    form->mnuFile.onClick = [&] { chosen.push_back("file menu"); };

    testsupport::click(form->mnuFileOpen);
    // Clicking a hidden item, a disabled item or a separator reports a failure naming that item,
    // and its handler is not run.
    EXPECT_NONFATAL_FAILURE(testsupport::click(form->mnuFileHidden), "mnuFileHidden");
    EXPECT_NONFATAL_FAILURE(testsupport::click(form->mnuFileDisabled), "mnuFileDisabled");
    EXPECT_NONFATAL_FAILURE(testsupport::click(form->mnuFileSep), "mnuFileSep");
    // Opening the top-level menu raises that menu's own Click.
    testsupport::click(form->mnuFile); // opening the menu
    EXPECT_EQ(chosen, (Strings{"open", "file menu"}));

    // What the window system shows: separators, visibility, enablement, captions.
    EXPECT_TRUE(form->mnuFileSep.action()->isSeparator());
    EXPECT_FALSE(form->mnuFileHidden.action()->isVisible());
    EXPECT_FALSE(form->mnuFileDisabled.action()->isEnabled());
    EXPECT_EQ(form->mnuFileExit.action()->text(), QStringLiteral("E&xit"));

    // A disabled menu makes its items unreachable; enabling brings them back.
    form->mnuFile.setEnabled(false);
    // An item under a disabled menu is unreachable even though the item itself is still enabled.
    EXPECT_FALSE(form->mnuFileOpen.reachable());
    form->mnuFile.setEnabled(true);
    form->mnuFileDisabled.setEnabled(true);
    // Once both the menu and the item are enabled, the item can be chosen.
    testsupport::click(form->mnuFileDisabled);
    EXPECT_EQ(chosen.back(), "disabled");
}

TEST_F(Controls, CheckedMenuItemKeepsTheProgramsValue)
{
    platform::MenuItem &m = form->mnuFileOpen;
    m.setChecked(true);
    // The handler leaves Checked alone, so the click must not toggle it: the value stays what the
    // program set.
    m.onClick = [] {};
    testsupport::click(m);
    EXPECT_TRUE(m.checked());
    EXPECT_TRUE(m.action()->isChecked());
    m.setCaption("Hide Student Progress Codes");
    EXPECT_EQ(m.caption(), "Hide Student Progress Codes");
}

TEST_F(Controls, MenusOfAFormBehindAModalOneCannotBeChosen)
{
    // Disabling the form's window stands for the state while another form is modal.
    form->widget()->setEnabled(false); // as while a modal form is up
    EXPECT_FALSE(form->mnuFileOpen.reachable());
    form->widget()->setEnabled(true);
    EXPECT_TRUE(form->mnuFileOpen.reachable());
}

// ---- control arrays and picture stores ----------------------------------------------------------

TEST_F(Controls, ControlArraysKeepTheirIndexRange)
{
    EXPECT_EQ(form->optSpeed.lBound(), 1);
    EXPECT_EQ(form->optSpeed.uBound(), 3);
    // Each element knows its own index and carries the array's shared name.
    EXPECT_EQ(form->optSpeed(2).index(), 2);
    EXPECT_EQ(form->optSpeed(2).name(), "optSpeed");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 0 and 4 lie just outside the array's range of 1 to 3.
    for (int bad : {0, 4}) {
        EXPECT_EXIT(
            {
                platform::setDialogs(std::make_unique<formstest::SilentDialogs>());
                (void)form->optSpeed(bad);
            },
            ::testing::ExitedWithCode(1),
            "Control array element 'optSpeed\\(" + std::to_string(bad) + "\\)' doesn't exist");
    }
}

TEST(ImageStores, HoldNamedIndexedSurfaces)
{
    // The store is not tied to any form, so it is cleared first to start this test empty.
    platform::ImageStore::clear();
    EXPECT_FALSE(platform::ImageStore::has("frmHoldPictures", 3));
    // picture() creates the entry on first use, which is why has() reports false before this call
    // and true after it.
    platform::Surface &s = platform::ImageStore::picture("frmHoldPictures", 3);
    s.resize(16, 25);
    s.setPixel(1, 2, platform::colors::Red);
    EXPECT_TRUE(platform::ImageStore::has("frmHoldPictures", 3));
    EXPECT_FALSE(platform::ImageStore::has("frmHoldPictures", 4));
    EXPECT_FALSE(platform::ImageStore::has("picTourText", 3));
    // Later lookups by the same name and index return the same surface object, not a copy.
    EXPECT_EQ(&platform::ImageStore::picture("frmHoldPictures", 3), &s);
    EXPECT_EQ(platform::ImageStore::picture("frmHoldPictures", 3).pixel(1, 2), platform::colors::Red);
    // After a clear, the next test starts with an empty store.
    platform::ImageStore::clear();
    EXPECT_FALSE(platform::ImageStore::has("frmHoldPictures", 3));
}
