#pragma once

// What a scripted student does with the window system: clicks on controls (real mouse presses
// through Qt Test), menu choices, key presses and typing, and what it looks at: the visible
// forms and controls, and PNG snapshots of forms and surfaces.
//
// An action a user could not take (a hidden or disabled control, a form behind a modal one)
// is reported as a test failure and not performed.

#include "platform/forms.h"
#include "tests/support/test_output.h"

#include <QString>

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// A text a surface was given and where its top-left corner stands.
struct Text {
    std::string text;
    int x;
    int y;
    bool operator==(const Text &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Text &t)
{
    return os << "{\"" << t.text << "\", " << t.x << ", " << t.y << "}";
}

// What a surface says, in the order it was written.
inline std::vector<Text> texts(const platform::Surface &s)
{
    std::vector<Text> out;
    for (const platform::TextRecord &r : s.transcript())
        out.push_back({r.text, r.x, r.y});
    return out;
}

// A left click at the centre of the control (for a picture box, of its drawing area).
void click(platform::Control &control);
// A left click at (x, y) in the control's own units: a picture box's scale units, for other
// controls the units of their container, measured from the control's top-left corner.
void click(platform::Control &control, double x, double y);
void doubleClick(platform::Control &control);
// A click (double click) on entry `row` of a list box.
void clickListItem(platform::ListBox &list, int row);
void doubleClickListItem(platform::ListBox &list, int row);
// A click on the tab of a tabbed dialog.
void clickTab(platform::TabbedDialog &tabs, int tab);

// Chooses a menu item as a user would: only when it and its menus are visible and enabled and
// its form is shown and takes input. A menu that holds items is opened (its Click).
void click(platform::MenuItem &item);

// A key press and release delivered to the focused widget of the form (or the form itself), so
// that the form's key preview sees it first. `text` is the character the key types; empty
// means the usual one for the key (none for keys that type nothing).
void pressKey(platform::Form &form, int qtKey,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {});
// Gives the text box the focus and types the characters one key at a time.
void typeText(platform::TextBox &box, const QString &text);
void typeText(platform::TextBox &box, const std::string &cp1252);

// Input the window system queued while a control was still on screen, delivered at the next
// event pump whatever the control's state is by then (a busy machine delivers a quick second
// click after the first one has already hidden its window). Nothing is checked.
void queueClick(platform::Control &control);
void queueListItemClick(platform::ListBox &list, int row);
void queueKey(platform::Form &form, int qtKey, const QString &text);

// Forms that are loaded and visible, in the order they were loaded.
std::vector<platform::Form *> visibleForms();
// A visible form by name; nullptr when none.
platform::Form *findVisibleForm(const std::string &name);
// A control of the form by name (and index, -1 outside a control array) that a user can see:
// visible itself and inside visible containers. nullptr otherwise.
platform::Control *findVisibleControl(platform::Form &form, const std::string &name,
                                      int index = -1);
// Whether a user can see the control now (it and its containers are visible, and its form).
bool isShowing(const platform::Control &control);

// Whether entry `row` of a list box is drawn whole: its text ends inside the list's visible
// area (the list has no sideways scrolling, so anything further right is not seen).
bool listEntryShownWhole(platform::ListBox &list, int row);

// Pictures of what was built, for a person looking into a failure: named by a file name alone
// and kept as test_output.h says (only when the test fails, unless asked).
bool savePng(platform::Form &form, const QString &name);
bool savePng(const platform::Surface &surface, const QString &name);

// Unloads every form (without their events) and destroys them; for the end of a test.
void closeAllForms();

} // namespace testsupport
