// Menus of a form's menu bar: top-level menus, items with & access keys, separators ("-"),
// visible, enabled and checked items. A menu that holds items raises Click when it opens.

#include "platform/forms_internal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace platform {

using detail::FormAccess;

// action and menu are QPointers, so they read null once Qt has deleted the object with its parent;
// children holds non-owning pointers in the order the items were made.
struct MenuItem::Impl {
    Form *form = nullptr;
    MenuItem *parent = nullptr;
    std::string name;
    std::string caption;
    QPointer<QAction> action;
    QPointer<QMenu> menu;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem *> children;
};

namespace {

// A caption of "-" turns the action into a separator with no text. Any other caption is decoded
// from Windows-1252, and Qt reads an & in it as the access key.
void applyCaption(QAction *a, const std::string &caption)
{
    a->setSeparator(caption == "-");
    a->setText(caption == "-" ? QString() : fonts::fromCp1252(caption));
}

} // namespace

// A top-level menu is a QMenu owned by the form's menu bar, and its menuAction is the entry on the
// bar. Click is raised from aboutToShow, before the menu is drawn.
MenuItem::MenuItem(Form *form, std::string name, const std::string &caption)
    : d(std::make_unique<Impl>())
{
    d->form = form;
    d->name = std::move(name);
    d->caption = caption;
    QMenuBar *bar = FormAccess::menuBar(form);
    d->menu = new QMenu(bar);
    d->action = d->menu->menuAction();
    applyCaption(d->action, caption);
    d->menu->setTitle(fonts::fromCp1252(caption));
    bar->addAction(d->action);
    QObject::connect(d->menu, &QMenu::aboutToShow, d->menu, [this] { raiseClick(); });
    FormAccess::addMenuItem(form, this);
}

// The first item made under an item turns that item into a submenu through ensureMenu; the new
// action is owned by the parent's QMenu.
MenuItem::MenuItem(MenuItem *menu, std::string name, const std::string &caption)
    : d(std::make_unique<Impl>())
{
    d->form = menu->d->form;
    d->parent = menu;
    d->name = std::move(name);
    d->caption = caption;
    QMenu *owner = menu->ensureMenu();
    d->action = new QAction(owner);
    applyCaption(d->action, caption);
    owner->addAction(d->action);
    menu->d->children.push_back(this);
    QObject::connect(d->action, &QAction::triggered, d->action, [this] {
        // The original never ticks an item by itself: keep the program's own Checked value.
        if (d->action->isCheckable())
            d->action->setChecked(d->checked);
        // Only a leaf raises Click here; an item with a submenu raises it when the submenu opens.
        if (!d->menu)
            raiseClick();
    });
    FormAccess::addMenuItem(d->form, this);
}

// Unlinks itself from its parent and clears its children's parent pointers, so neither side later
// reaches this item's freed state. The children themselves are not deleted here.
MenuItem::~MenuItem()
{
    if (d->parent) {
        auto &siblings = d->parent->d->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (MenuItem *child : d->children)
        child->d->parent = nullptr;
    if (d->parent == nullptr && d->menu) {
        delete d->menu.data(); // a top-level menu's action belongs to its menu
    } else {
        // Deleting a menu also deletes the actions it owns, so a child's QPointers may already be
        // null by now, and deleting null does nothing.
        delete d->menu.data();
        delete d->action.data();
    }
    FormAccess::removeMenuItem(d->form, this);
}

// Makes the submenu on first use, parented to the widget that owns the action, so it is deleted
// along with the parent menu.
QMenu *MenuItem::ensureMenu()
{
    if (!d->menu) {
        // An item that gets items of its own becomes a submenu.
        d->menu = new QMenu(qobject_cast<QWidget *>(d->action->parent()));
        d->menu->setTitle(fonts::fromCp1252(d->caption));
        d->action->setMenu(d->menu.data());
        QObject::connect(d->menu, &QMenu::aboutToShow, d->menu, [this] { raiseClick(); });
    }
    return d->menu;
}

const std::string &MenuItem::name() const { return d->name; }
const std::string &MenuItem::caption() const { return d->caption; }

void MenuItem::setCaption(const std::string &caption)
{
    d->caption = caption;
    applyCaption(d->action, caption);
    // An item with a submenu also shows its caption as the submenu's title, so both are kept in
    // step.
    if (d->menu)
        d->menu->setTitle(fonts::fromCp1252(caption));
}

bool MenuItem::visible() const { return d->visible; }

void MenuItem::setVisible(bool on)
{
    d->visible = on;
    d->action->setVisible(on);
    // Only changes to top-level menus are passed on to the form.
    if (d->parent == nullptr)
        FormAccess::menusChanged(d->form);
}

bool MenuItem::enabled() const { return d->enabled; }

void MenuItem::setEnabled(bool on)
{
    d->enabled = on;
    d->action->setEnabled(on);
}

bool MenuItem::checked() const { return d->checked; }

void MenuItem::setChecked(bool on)
{
    d->checked = on;
    // An item becomes checkable the first time it is checked and stays checkable. Unchecking an
    // item that was never checked leaves it without a check mark.
    if (on)
        d->action->setCheckable(true);
    d->action->setChecked(on);
}

QAction *MenuItem::action() const { return d->action; }
QMenu *MenuItem::menu() const { return d->menu; }
MenuItem *MenuItem::parentItem() const { return d->parent; }
Form *MenuItem::form() const { return d->form; }
bool MenuItem::isSeparator() const { return d->caption == "-"; }

// Walks up through every ancestor using the program's own flags. A separator, or any hidden or
// disabled item on the path, makes the item unreachable: for example, an enabled item under a
// hidden top-level menu. The form must also be shown and enabled.
bool MenuItem::reachable() const
{
    if (isSeparator())
        return false;
    for (const MenuItem *m = this; m; m = m->d->parent)
        if (!m->d->visible || !m->d->enabled)
            return false;
    return d->form && FormAccess::isShownAndEnabled(d->form);
}

void MenuItem::raiseClick()
{
    if (!onClick)
        return;
    // The handler is called through a copy, so it may replace or clear onClick while it runs.
    const auto handler = onClick;
    detail::HandlerScope scope(d->form);
    handler();
}

} // namespace platform
