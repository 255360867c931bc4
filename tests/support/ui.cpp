/*
 * Drives the program's forms as a user would, through Qt Test mouse and key events sent to the
 * widgets behind platform controls, and reads back what a user could see. Each direct action first
 * passes userCanReach, built on isShowing and the widget's enabled state, and records a gtest
 * failure instead of acting when the control is out of reach. The queue functions skip every check
 * and post their events for the next event pump. Clicks on a picture box go to its drawing area,
 * list entries are located through the QListView's model, and snapshots hand form grabs and
 * surface images to the savePng of test_output.
 */
#include "tests/support/ui.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

using platform::Control;
using platform::Form;

namespace {

// The name a failure message gives a control: its name, followed by its index in parentheses when
// it belongs to a control array (index 0 or more).
std::string describe(const Control &c)
{
    std::string s = c.name();
    if (c.index() >= 0)
        s += "(" + std::to_string(c.index()) + ")";
    return s;
}

// The widget that takes the control's clicks (a picture box's drawing area).
QWidget *clickTarget(Control &c)
{
    if (auto *pb = dynamic_cast<platform::PictureBox *>(&c))
        return pb->containerWidget();
    return c.widget();
}

// Gate of every direct action: on false a failure is already recorded and the caller returns
// without sending anything. A disabled widget covers both a disabled control and one whose form
// cannot take input.
bool userCanReach(Control &c)
{
    if (!isShowing(c)) {
        ADD_FAILURE() << "clicked " << describe(c) << ", which is not showing";
        return false;
    }
    if (!c.widget()->isEnabled()) {
        ADD_FAILURE() << "clicked " << describe(c) << ", which is disabled or behind a modal form";
        return false;
    }
    return true;
}

// Upper-cases first, so 'a' and 'A' both give Key_A; typeText adds the Shift modifier itself.
// Digits map in order ('7' gives Key_0 + 7), and characters beyond Latin-1 give Key_unknown while
// their text still carries the character.
Qt::Key keyForChar(QChar ch)
{
    const char16_t u = ch.toUpper().unicode();
    if (u >= 'A' && u <= 'Z')
        return Qt::Key(Qt::Key_A + (u - 'A'));
    if (u >= '0' && u <= '9')
        return Qt::Key(Qt::Key_0 + (u - '0'));
    if (u == ' ')
        return Qt::Key_Space;
    if (u < 0x100)
        return Qt::Key(u); // Qt's codes for Latin-1 signs are the characters themselves
    return Qt::Key_unknown;
}

// The text a key event carries when the caller gives none: Return and Enter a carriage return,
// Escape character 27, Backspace character 8. Letters are lower case unless Shift is held (Key_C
// with Shift gives 'c' - 32, that is 'C'); other printable ASCII codes give their own character,
// and anything else gives empty text.
QString defaultText(int key, Qt::KeyboardModifiers mods)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Space: return QStringLiteral(" ");
    default: break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char c = char('a' + (key - Qt::Key_A));
        return QString(QChar(mods & Qt::ShiftModifier ? c - 32 : c));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar('0' + (key - Qt::Key_0)));
    if (key > 0x20 && key < 0x7F)
        return QString(QChar(char16_t(key)));
    return {};
}

} // namespace

// The form must be visible and not unloaded before the control itself is looked at.
bool isShowing(const Control &control)
{
    const Control *c = &control;
    Form *f = c->ownerForm();
    if (!f || !f->visible() || f->unloaded())
        return false;
    // The control and every container above it must be visible, and some of it inside them
    // (a control placed outside its form is "visible" but out of sight).
    QWidget *w = c->widget();
    QWidget *client = f->containerWidget();
    if (!w || !c->visible() || !w->isVisibleTo(client))
        return false;
    // Carries the widget's rectangle up to the form's client widget, moving it into each parent's
    // coordinates and clipping it to that parent. A 100-pixel-wide control at x = -100 covers -100
    // to -1, which clipping to the parent leaves empty, so it is not showing. A null parent before
    // the client means the widget is not inside this form.
    QRect seen = w->rect();
    for (QWidget *cur = w; cur != client;) {
        seen.translate(cur->pos());
        cur = cur->parentWidget();
        if (!cur)
            return false;
        seen &= cur->rect();
    }
    return !seen.isEmpty();
}

void click(Control &control)
{
    if (!userCanReach(control))
        return;
    QWidget *w = clickTarget(control);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// For a picture box the surface turns scale units into pixels. For other controls the container
// converts x and x = 0 and the difference gives a distance in pixels from the widget's top-left
// corner. Both round down.
void click(Control &control, double x, double y)
{
    if (!userCanReach(control))
        return;
    QWidget *w = clickTarget(control);
    QPoint at;
    if (auto *pb = dynamic_cast<platform::PictureBox *>(&control)) {
        at = QPoint(int(std::floor(pb->surface().toPixelX(x))),
                    int(std::floor(pb->surface().toPixelY(y))));
    } else {
        platform::Container *c = control.parent();
        at = QPoint(int(std::floor(c->unitsToPixelsX(x) - c->unitsToPixelsX(0))),
                    int(std::floor(c->unitsToPixelsY(y) - c->unitsToPixelsY(0))));
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

// Sends a single click before the double click at the same point, so the control sees the same
// sequence as from a real mouse.
void doubleClick(Control &control)
{
    if (!userCanReach(control))
        return;
    QWidget *w = clickTarget(control);
    const QPoint at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

namespace {
// Shared by the list click functions. Scrolls the entry into view first, so that its visual
// rectangle lies in the viewport, and keeps x at most 5 pixels from the left edge. Fills viewport
// and at only when it returns true.
bool listItemPoint(platform::ListBox &list, int row, QWidget *&viewport, QPoint &at)
{
    if (!userCanReach(list))
        return false;
    auto *view = qobject_cast<QListView *>(list.widget());
    if (!view || row < 0 || row >= list.listCount()) {
        ADD_FAILURE() << "no entry " << row << " in " << describe(list);
        return false;
    }
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    viewport = view->viewport();
    at = view->visualRect(index).center();
    at.setX(std::min(at.x(), 5));
    return true;
}
} // namespace

void clickListItem(platform::ListBox &list, int row)
{
    QWidget *viewport = nullptr;
    QPoint at;
    if (listItemPoint(list, row, viewport, at))
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Neither scrolls nor checks reachability: it measures the row as currently laid out. With the row
// at left 0, a text 120 pixels wide and a viewport 118 wide, the text ends at 122, so the entry is
// not shown whole.
bool listEntryShownWhole(platform::ListBox &list, int row)
{
    auto *view = qobject_cast<QListView *>(list.widget());
    if (!view || row < 0 || row >= list.listCount()) {
        ADD_FAILURE() << "no entry " << row << " in " << describe(list);
        return false;
    }
    // The list draws an entry's text 2 pixels into its row.
    const QRect rowRect = view->visualRect(view->model()->index(row, 0));
    const int right = rowRect.left() + 2 + platform::fonts::textWidth(list.font(), list.list(row));
    return right <= view->viewport()->width();
}

void doubleClickListItem(platform::ListBox &list, int row)
{
    QWidget *viewport = nullptr;
    QPoint at;
    if (!listItemPoint(list, row, viewport, at))
        return;
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks the centre of the tab's rectangle on the first QTabBar found under the dialog's widget.
void clickTab(platform::TabbedDialog &tabs, int tab)
{
    if (!userCanReach(tabs))
        return;
    QTabBar *bar = tabs.widget()->findChild<QTabBar *>();
    if (!bar || tab < 0 || tab >= bar->count()) {
        ADD_FAILURE() << "no tab " << tab << " in " << describe(tabs);
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

// A menu item holding items raises its own Click; a leaf item triggers its QAction, as choosing it
// would.
void click(platform::MenuItem &item)
{
    if (!item.reachable()) {
        ADD_FAILURE() << "chose menu item " << item.name()
                      << ", which is hidden, disabled or on a form that takes no input";
        return;
    }
    if (item.menu())
        item.raiseClick();
    else
        item.action()->trigger();
}

// Checks only that the form is visible and its window enabled, not any control's state.
void pressKey(Form &form, int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *win = form.widget();
    if (!form.visible() || !win->isEnabled()) {
        ADD_FAILURE() << "pressed a key on " << form.name() << ", which takes no input";
        return;
    }
    QWidget *target = win->focusWidget() ? win->focusWidget() : win;
    const QString t = text.isEmpty() ? defaultText(qtKey, modifiers) : text;
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(qtKey), t, modifiers);
    // The press may have moved the focus or closed the form.
    QWidget *after = win->focusWidget() ? win->focusWidget() : win;
    QTest::sendKeyEvent(QTest::Release, after, Qt::Key(qtKey), t, modifiers);
}

// The focus is looked up again for each character, falling back to the box and not to the window.
void typeText(platform::TextBox &box, const QString &text)
{
    if (!userCanReach(box))
        return;
    box.setFocus();
    Form *form = box.ownerForm();
    for (QChar ch : text) {
        const Qt::Key key = keyForChar(ch);
        const Qt::KeyboardModifiers mods =
            ch.isUpper() ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::NoModifier;
        QWidget *win = form->widget();
        QWidget *target = win->focusWidget() ? win->focusWidget() : box.widget();
        QTest::sendKeyEvent(QTest::Press, target, key, QString(ch), mods);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(ch), mods);
    }
}

// The bytes are turned into a QString by the fonts module before typing.
void typeText(platform::TextBox &box, const std::string &cp1252)
{
    typeText(box, platform::fonts::fromCp1252(cp1252));
}

namespace {
// Posted, not sent: both events wait in the queue until events are next processed. The press holds
// the left button and the release holds none.
void queueMouseClick(QWidget *w, QPoint at)
{
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                   Qt::LeftButton, Qt::LeftButton,
                                                   Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                   Qt::LeftButton, Qt::NoButton,
                                                   Qt::NoModifier));
}
} // namespace

void queueClick(Control &control)
{
    QWidget *w = clickTarget(control);
    queueMouseClick(w, w->rect().center());
}

// Uses the same point as listItemPoint, at most 5 pixels from the left, but without scrolling or
// reachability checks.
void queueListItemClick(platform::ListBox &list, int row)
{
    auto *view = qobject_cast<QListView *>(list.widget());
    if (!view || row < 0 || row >= list.listCount()) {
        ADD_FAILURE() << "no entry " << row << " in " << describe(list);
        return;
    }
    const QRect r = view->visualRect(view->model()->index(row, 0));
    queueMouseClick(view->viewport(), QPoint(std::min(r.center().x(), 5), r.center().y()));
}

// The target is chosen now, when the events are queued, not when they are delivered.
void queueKey(Form &form, int qtKey, const QString &text)
{
    QWidget *win = form.widget();
    QWidget *target = win->focusWidget() ? win->focusWidget() : win;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
}

// Keeps the order of Form::loadedForms.
std::vector<Form *> visibleForms()
{
    std::vector<Form *> out;
    for (Form *f : Form::loadedForms())
        if (f->visible())
            out.push_back(f);
    return out;
}

Form *findVisibleForm(const std::string &name)
{
    for (Form *f : visibleForms())
        if (f->name() == name)
            return f;
    return nullptr;
}

// nullptr both for a control the form does not have and for one a user cannot see.
Control *findVisibleControl(Form &form, const std::string &name, int index)
{
    Control *c = form.control(name, index);
    return c && isShowing(*c) ? c : nullptr;
}

bool savePng(Form &form, const QString &name)
{
    return savePng(form.grab(), name);
}

bool savePng(const platform::Surface &surface, const QString &name)
{
    return savePng(surface.image(), name);
}

// Every form goes through FormRegistry::unloadAll.
void closeAllForms()
{
    platform::FormRegistry::unloadAll();
}

} // namespace testsupport
