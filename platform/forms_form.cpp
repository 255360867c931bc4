// Forms: the default-instance life cycle (load, show, modal show, unload with deferred
// destruction), activation raised by this layer, the fixed frame metrics, key preview and key
// routing, screen metrics and the picture stores.

#include "platform/forms_internal.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::FormAccess;
using detail::HandlerScope;
using detail::toPixels;

// ---- screen metrics --------------------------------------------------------------------------

namespace screen {

namespace {
// A process-wide slot: while it holds metrics, current() returns them instead of asking the
// primary screen.
std::optional<Metrics> &overrideSlot()
{
    static std::optional<Metrics> m;
    return m;
}

// The override wins; otherwise the primary screen's geometry and logical DPI are used. With no
// screen at all, the fields keep their Metrics defaults.
Metrics current()
{
    if (overrideSlot())
        return *overrideSlot();
    Metrics m;
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        m.widthPixels = s->geometry().width();
        m.heightPixels = s->geometry().height();
        m.dpi = s->logicalDotsPerInch();
    }
    return m;
}

// 1440 units per inch divided by the DPI, rounded and kept at least 1. For example, 96 dpi gives
// 15, 120 dpi gives 12 and 144 dpi gives 10. A zero, negative or NaN DPI fails the test below and
// falls back to the fixed TwipsPerPixel.
int twipsPerPixel()
{
    const double dpi = current().dpi;
    if (!(dpi > 0))
        return TwipsPerPixel;
    return std::max(1, int(std::lround(1440.0 / dpi)));
}
} // namespace

// Passing std::nullopt goes back to the live screen values.
void setOverride(std::optional<Metrics> m)
{
    overrideSlot() = m;
}
int widthPixels() { return current().widthPixels; }
int heightPixels() { return current().heightPixels; }
// For example, a screen 1920 pixels wide at 96 dpi is 1920 * 15 = 28800 units wide.
int widthTwips() { return widthPixels() * twipsPerPixelX(); }
int heightTwips() { return heightPixels() * twipsPerPixelY(); }
double logicalDpi() { return current().dpi; }
int twipsPerPixelX() { return twipsPerPixel(); }
int twipsPerPixelY() { return twipsPerPixel(); }

} // namespace screen

// ---- key codes ----------------------------------------------------------------------------------

namespace keys {

// Letters map to 65..90. Main-row digits map to 48..57 and keypad digits to 96..105. F-keys count
// up from F1. Any key not listed gives 0.
int fromQt(int k, bool keypad)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return F1 + (k - Qt::Key_F1);
    // This must come before the general switch, because Plus, Minus, Period, Slash and Asterisk
    // appear there too. A keypad '+' gives 107, the main-row '+' gives 187.
    if (keypad) {
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (k) {
    case Qt::Key_Backspace: return Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Punctuation: the key of a US keyboard that carries the sign, shifted or not.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits of a US keyboard.
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    // A non-keypad asterisk counts as shifted 8.
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_ParenRight: return 48;
    // route() raises no KeyDown for a 0 code.
    default: return 0;
    }
}

// Shift is bit 1, Control bit 2 and Alt bit 4; for example Ctrl+Shift gives 3. Other modifiers are
// ignored.
int shiftState(int mods)
{
    int s = 0;
    if (mods & Qt::ShiftModifier)
        s |= 1;
    if (mods & Qt::ControlModifier)
        s |= 2;
    if (mods & Qt::AltModifier)
        s |= 4;
    return s;
}

} // namespace keys

// ---- control arrays ---------------------------------------------------------------------------

void controlIndexError(const std::string &what, int index)
{
    // The message names the element as name(index), for example "Control array element 'Text1(3)'
    // doesn't exist".
    endProgram("Control array element '" + what + "(" + std::to_string(index) +
               ")' doesn't exist");
}

// ---- form state -------------------------------------------------------------------------------

struct Form::Impl {
    std::string name;
    std::string caption;
    // A QPointer, so it reads as null if the window widget is deleted; the `if (d->window)` checks
    // depend on this.
    QPointer<detail::FormWindow> window;
    QMenuBar *menuBar = nullptr;
    detail::FormClient *client = nullptr;
    bool keyPreview = false;
    bool controlBox = true;
    Color back = syscolors::ButtonFace;
    QImage picture;
    Font font;
    // The Visible state as the program sees it: set by show and showModal, cleared by hide and
    // release.
    bool shown = false;
    bool modal = false;
    // Set while Form_Unload runs, so an unload started from inside that handler returns at once
    // instead of recursing.
    bool unloading = false;
    bool unloaded = false;
    bool owned = false; // created by the default-instance machinery: destroyed after unload
    // Set while Form_Paint runs; raisePaint refuses to nest a second Paint.
    bool inPaint = false;
    // The number of HandlerScopes open on this form. An owned, unloaded form is deleted only once
    // this count is back to 0.
    int busy = 0;
    // Run at most once, either by release or by the destructor, and cleared before the call.
    std::function<void(Form *)> forget;
    std::vector<Control *> controls;
    std::vector<MenuItem *> menuItems;
    CommandButton *defaultButton = nullptr;
    CommandButton *cancelButton = nullptr;
};

namespace {

// Forms from construction until release, in construction order.
std::vector<Form *> &loadedList()
{
    static std::vector<Form *> v;
    return v;
}

// Owned forms that have been released and are waiting for deletion.
std::vector<Form *> &pendingList()
{
    static std::vector<Form *> v;
    return v;
}

Form *g_active = nullptr;
// Keeps at most one collect queued at a time.
bool g_collectScheduled = false;

bool isLoaded(const Form *f)
{
    const auto &v = loadedList();
    return std::find(v.begin(), v.end(), f) != v.end();
}

// A zero-delay timer deletes the forms after the current event handling returns, never under a
// running handler. Without an application object nothing is queued, and pending forms stay until
// destroyUnloaded is called directly.
void scheduleCollect()
{
    if (g_collectScheduled || QCoreApplication::instance() == nullptr)
        return;
    g_collectScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_collectScheduled = false;
        FormRegistry::destroyUnloaded();
    });
}

// Removes every element equal to x; does nothing when x is absent.
template <class T>
void eraseValue(std::vector<T> &v, const T &x)
{
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

} // namespace

// ---- windows ----------------------------------------------------------------------------------

namespace detail {

FormWindow::FormWindow(Form *form) : QWidget(nullptr), m_form(form)
{
    // Qt must not delete the window on close; the Form deletes it in its destructor.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The close box asks the form (QueryUnload, Unload); the form hides itself when it goes.
    event->ignore();
    // Because the event is ignored, the window stays up if QueryUnload or Unload cancels;
    // otherwise release hides it.
    if (m_form && !m_form->unloaded())
        m_form->closeByUser();
}

FormClient::FormClient(Form *form, QWidget *parent) : QWidget(parent), m_form(form)
{
    // paintClient fills the whole exposed rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormClient::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_form)
        FormAccess::paintClient(m_form, p, event->rect());
    // The back colour and picture are finished and the painter ended before the program's Paint
    // handler runs.
    p.end();
    if (m_form)
        FormAccess::raisePaint(m_form);
}

void FormAccess::enter(Form *f)
{
    ++f->d->busy;
}

void FormAccess::leave(Form *f)
{
    // When the last handler of an unloaded owned form returns, its deletion is queued. release
    // queues it itself if no handler was open.
    if (--f->d->busy == 0 && f->d->unloaded && f->d->owned)
        scheduleCollect();
}

void FormAccess::addControl(Form *f, Control *c)
{
    if (f)
        f->d->controls.push_back(c);
}

void FormAccess::removeControl(Form *f, Control *c)
{
    if (!f)
        return;
    // The default and cancel references are cleared too, so key routing cannot click a removed
    // button.
    eraseValue(f->d->controls, c);
    if (f->d->defaultButton == c)
        f->d->defaultButton = nullptr;
    if (f->d->cancelButton == c)
        f->d->cancelButton = nullptr;
}

void FormAccess::addMenuItem(Form *f, MenuItem *m)
{
    // f must not be null here, unlike in addControl.
    f->d->menuItems.push_back(m);
    menusChanged(f);
}

void FormAccess::removeMenuItem(Form *f, MenuItem *m)
{
    eraseValue(f->d->menuItems, m);
    menusChanged(f);
}

QMenuBar *FormAccess::menuBar(Form *f)
{
    return f->d->menuBar;
}

void FormAccess::menusChanged(Form *f)
{
    // A visible top-level item appearing or going away changes whether the menu strip takes
    // height, so the whole layout is recomputed.
    f->applyGeometry();
}

void FormAccess::setDefaultButton(Form *f, CommandButton *b, bool on)
{
    if (on) {
        CommandButton *old = f->d->defaultButton;
        f->d->defaultButton = b;
        // The previous default is repainted so it loses its default look.
        if (old && old != b && old->widget())
            old->widget()->update();
    } else if (f->d->defaultButton == b) {
        f->d->defaultButton = nullptr;
    }
}

void FormAccess::setCancelButton(Form *f, CommandButton *b, bool on)
{
    if (on)
        f->d->cancelButton = b;
    else if (f->d->cancelButton == b)
        f->d->cancelButton = nullptr;
}

CommandButton *FormAccess::defaultButton(Form *f)
{
    return f->d->defaultButton;
}

CommandButton *FormAccess::cancelButton(Form *f)
{
    return f->d->cancelButton;
}

Form *FormAccess::formOfWindow(const QWidget *window)
{
    // Null for any top-level widget that is not a form's window.
    if (auto *w = dynamic_cast<const FormWindow *>(window))
        return w->form();
    return nullptr;
}

void FormAccess::paintClient(Form *f, QPainter &p, const QRect &rect)
{
    p.fillRect(rect, qcolor(f->d->back));
    // The picture is drawn unscaled at the client's top-left, over the back colour.
    if (!f->d->picture.isNull())
        p.drawImage(0, 0, f->d->picture);
}

void FormAccess::raisePaint(Form *f)
{
    // A Paint handler that repaints must not raise Paint again from inside itself.
    if (f->d->inPaint || f->d->unloaded)
        return;
    // The scope keeps the form from being deleted if Paint unloads it.
    HandlerScope scope(f);
    f->d->inPaint = true;
    f->Form_Paint();
    f->d->inPaint = false;
}

bool FormAccess::isShownAndEnabled(Form *f)
{
    // A window is disabled here while a modal form is up (see showModal).
    return f->d->shown && !f->d->unloaded && f->d->window && f->d->window->isEnabled();
}

} // namespace detail

// ---- Form -------------------------------------------------------------------------------------

Form::Form(std::string name) : Placement(4800, 3600), d(std::make_unique<Impl>())
{
    d->name = std::move(name);
    d->window = new detail::FormWindow(this);
    d->window->setObjectName(QString::fromStdString(d->name));
    // The menu bar is not native, so it sits inside the window and its height is counted in
    // applyGeometry.
    d->menuBar = new QMenuBar(d->window);
    d->menuBar->setNativeMenuBar(false);
    d->menuBar->hide();
    d->client = new detail::FormClient(this, d->window);
    // Only a title and a close box, and a fixed size: no minimize or maximize buttons.
    d->window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                              Qt::MSWindowsFixedSizeDialogHint);
    // This can be called any number of times; the router is installed once.
    detail::installInputRouter();
    // A form counts as loaded from construction on, before Load is raised.
    loadedList().push_back(this);
    applyGeometry();
}

Form::~Form()
{
    eraseValue(loadedList(), this);
    eraseValue(pendingList(), this);
    if (g_active == this)
        g_active = nullptr;
    // The hook still runs if the form is destroyed without going through release.
    if (d->forget) {
        auto forget = std::move(d->forget);
        d->forget = nullptr;
        forget(this);
    }
    if (d->window) {
        // Both widgets are detached before deletion, so a close or paint event delivered while
        // they die no longer reaches this Form.
        d->window->detach();
        d->client->detach();
        delete d->window.data();
    }
}

const std::string &Form::name() const { return d->name; }
QWidget *Form::widget() const { return d->window; }

void Form::setCaption(const std::string &caption)
{
    d->caption = caption;
    // The caption is kept as Windows-1252 bytes and converted only for display.
    d->window->setWindowTitle(fonts::fromCp1252(caption));
}

const std::string &Form::caption() const { return d->caption; }
void Form::setKeyPreview(bool on) { d->keyPreview = on; }
bool Form::keyPreview() const { return d->keyPreview; }

void Form::setBackColor(Color c)
{
    d->back = c;
    d->client->update();
}

Color Form::backColor() const { return d->back; }

void Form::setPicture(const QImage &background)
{
    // Converted to RGB32, so any alpha channel is dropped.
    d->picture = background.convertToFormat(QImage::Format_RGB32);
    d->client->update();
}

void Form::setFont(const Font &f) { d->font = f; }
const Font &Form::font() const { return d->font; }

void Form::setControlBox(bool on)
{
    if (d->controlBox == on)
        return;
    d->controlBox = on;
    Qt::WindowFlags flags = d->window->windowFlags();
    flags.setFlag(Qt::WindowCloseButtonHint, on);
    flags.setFlag(Qt::WindowSystemMenuHint, on);
    const bool wasVisible = d->window->isVisible();
    // Qt hides a window whose flags change, so a form that was visible is shown again below.
    d->window->setWindowFlags(flags); // hides a visible window
    applyGeometry();
    if (wasVisible)
        d->window->show();
}

bool Form::controlBox() const { return d->controlBox; }

// ---- placement ----------------------------------------------------------------------------------

void Placement::setLeft(double v)
{
    m_left = v;
    applyGeometry();
}

void Placement::setTop(double v)
{
    m_top = v;
    applyGeometry();
}

void Placement::setWidth(double v)
{
    // Negative sizes end the program; zero is allowed.
    if (v < 0)
        endProgram("Invalid property value: " + name() + ".Width");
    m_width = v;
    applyGeometry();
}

void Placement::setHeight(double v)
{
    if (v < 0)
        endProgram("Invalid property value: " + name() + ".Height");
    m_height = v;
    applyGeometry();
}

void Placement::move(double left, double top)
{
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Placement::move(double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        endProgram("Invalid property value: " + name() + ".Move");
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

bool Form::hasMenuBar() const
{
    // Only visible top-level items make a menu strip; submenu items do not.
    for (MenuItem *m : d->menuItems)
        if (m->parentItem() == nullptr && m->visible())
            return true;
    return false;
}

int Form::clientWidthPixels() const
{
    // Units to pixels, rounded half up, less the two side borders, and never below 0. For example,
    // a width of 4800 gives 320 pixels before the borders are taken off.
    return std::max(0, toPixels(width() / TwipsPerPixel) - 2 * frame::Border);
}

int Form::clientHeightPixels() const
{
    // The height also loses the caption and, when present, the menu strip.
    const int menu = hasMenuBar() ? frame::MenuBar : 0;
    return std::max(0, toPixels(height() / TwipsPerPixel) - 2 * frame::Border -
                           frame::Caption - menu);
}

void Form::applyGeometry()
{
    if (!d->window)
        return;
    // left/top/width/height describe the outer frame. The Qt window is placed at the client's
    // position (outer position plus border, plus caption for y) because the window system adds its
    // frame outside that position.
    const int menu = hasMenuBar() ? frame::MenuBar : 0;
    const int cw = clientWidthPixels();
    const int ch = clientHeightPixels();
    const int x = toPixels(left() / TwipsPerPixel) + frame::Border;
    const int y = toPixels(top() / TwipsPerPixel) + frame::Border + frame::Caption;
    // A window needs at least one pixel; the client area keeps its exact size.
    const QSize size(std::max(1, cw), std::max(1, menu + ch));
    d->window->setFixedSize(size);
    d->window->setGeometry(QRect(QPoint(x, y), size));
    d->menuBar->setGeometry(0, 0, cw, menu);
    d->menuBar->setVisible(menu > 0);
    d->client->setGeometry(0, menu, cw, ch);
}

namespace {
// The offscreen and minimal plugins cannot raise windows and say so on every call.
bool canRaiseWindows()
{
    // Worked out once, from the platform name, for the whole run.
    static const bool can = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
                            !QGuiApplication::platformName().startsWith(QLatin1String("minimal"));
    return can;
}
} // namespace

void Form::activate()
{
    // The form becomes active even while hidden, and every call raises Activate.
    g_active = this;
    if (d->window && d->window->isVisible()) {
        if (canRaiseWindows())
            d->window->raise();
        d->window->activateWindow();
    }
    HandlerScope scope(this);
    Form_Activate();
}

void Form::show()
{
    if (d->unloaded)
        return;
    HandlerScope scope(this);
    const bool wasShown = d->shown;
    d->shown = true;
    d->window->show();
    // A repeated show of the form that is already active raises no second Activate.
    if (!wasShown || g_active != this)
        activate();
}

void Form::showModal()
{
    if (d->unloaded)
        return;
    // Showing an already visible form modally ends the program.
    if (d->shown)
        endProgram("Form already displayed; can't show modally: " + d->name);
    HandlerScope scope(this);
    // Taken before activate() replaces it, so focus can be handed back afterwards.
    Form *owner = g_active;
    // The other windows take no input while this one is up.
    std::vector<QPointer<QWidget>> disabled;
    for (Form *f : loadedList()) {
        // Only windows that are enabled now are disabled and later re-enabled. Windows that an
        // outer modal form disabled stay disabled when this inner one closes.
        if (f != this && f->d->window && f->d->window->isEnabled()) {
            f->d->window->setEnabled(false);
            disabled.emplace_back(f->d->window.data());
        }
    }
    d->modal = true;
    d->shown = true;
    d->window->show();
    activate();
    // Runs until the form is hidden or unloaded; meanwhile events still flow to this form.
    waitUntil([this] { return !d->shown || d->unloaded; });
    d->modal = false;
    // QPointer skips windows that were deleted while this form was up.
    for (const QPointer<QWidget> &w : disabled)
        if (w)
            w->setEnabled(true);
    // The form that showed this one gets the focus back.
    if (owner && owner != this && isLoaded(owner) && owner->d->shown && !owner->d->unloaded)
        owner->activate();
}

void Form::hide()
{
    // Hiding does not unload; the form stays in the loaded list.
    d->shown = false;
    if (d->window)
        d->window->hide();
    if (g_active == this)
        g_active = nullptr;
}

bool Form::visible() const { return d->shown; }
bool Form::isModal() const { return d->modal; }

void Form::refresh()
{
    d->client->update();
}

void Form::setFocus()
{
    // Does nothing for a hidden or unloaded form.
    if (!d->shown || d->unloaded)
        return;
    if (g_active != this)
        activate();
    else if (d->window)
        d->window->activateWindow();
}

void Form::unload()
{
    // Mode 1 is passed to QueryUnload for an unload from code; closeByUser passes 0 for the close
    // box.
    tryUnload(1);
}

void Form::closeByUser()
{
    tryUnload(0);
}

bool Form::tryUnload(int unloadMode)
{
    // Returns true when the form is already going or gone, so an unload from inside Unload ends at
    // once.
    if (d->unloading || d->unloaded)
        return true;
    HandlerScope scope(this);
    int cancel = 0;
    // A non-zero cancel from either QueryUnload or Unload keeps the form loaded and returns false.
    Form_QueryUnload(cancel, unloadMode);
    if (cancel != 0)
        return false;
    d->unloading = true;
    Form_Unload(cancel);
    if (cancel != 0) {
        d->unloading = false;
        return false;
    }
    // Hides the form and removes it from the loaded list. For an owned form, deletion waits until
    // this function's HandlerScope closes.
    FormRegistry::release(this);
    return true;
}

bool Form::unloading() const { return d->unloading; }
bool Form::unloaded() const { return d->unloaded; }

QWidget *Form::containerWidget() { return d->client; }
// These conversions always use the fixed TwipsPerPixel, not the screen's DPI-derived value.
double Form::unitsToPixelsX(double units) const { return units / TwipsPerPixel; }
double Form::unitsToPixelsY(double units) const { return units / TwipsPerPixel; }
double Form::pixelsToUnitsX(double pixels) const { return pixels * TwipsPerPixel; }
double Form::pixelsToUnitsY(double pixels) const { return pixels * TwipsPerPixel; }
Form *Form::form() { return this; }

bool Form::savePng(const QString &path) const
{
    // Only the client area is saved, without the menu strip or the frame.
    return grab().save(path, "PNG");
}

QImage Form::grab() const
{
    return d->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns a copy, so a caller can unload forms while walking it.
std::vector<Form *> Form::loadedForms() { return loadedList(); }
Form *Form::activeForm() { return g_active; }

const std::vector<Control *> &Form::controls() const { return d->controls; }

Control *Form::control(const std::string &name, int index) const
{
    // A linear search on both name and index; returns nullptr when nothing matches.
    for (Control *c : d->controls)
        if (c->name() == name && c->index() == index)
            return c;
    return nullptr;
}

const std::vector<MenuItem *> &Form::menuItems() const { return d->menuItems; }

MenuItem *Form::menuItem(const std::string &name) const
{
    for (MenuItem *m : d->menuItems)
        if (m->name() == name)
            return m;
    return nullptr;
}

// Replaces any earlier hook.
void Form::setForgetHook(std::function<void(Form *)> hook) { d->forget = std::move(hook); }

void Form::load()
{
    HandlerScope scope(this);
    // Raises Load only; the form is not shown.
    Form_Load();
}

// ---- registry -----------------------------------------------------------------------------------

void FormRegistry::adopt(Form *f)
{
    // Marks the form for deletion after unload, then raises Load.
    f->d->owned = true;
    f->load();
}

void FormRegistry::release(Form *f)
{
    // Both flags are set before anything else, so handlers reached from here see the form as
    // unloaded.
    f->d->unloading = true;
    f->d->unloaded = true;
    f->hide();
    eraseValue(loadedList(), f);
    // The hook runs before deletion is queued; a form that is not owned stays allocated for its
    // owner to delete.
    if (f->d->forget) {
        auto forget = std::move(f->d->forget);
        f->d->forget = nullptr;
        forget(f);
    }
    if (f->d->owned) {
        pendingList().push_back(f);
        // A busy form is collected later, when leave() brings its count to 0.
        if (f->d->busy == 0)
            scheduleCollect();
    }
}

void FormRegistry::destroyUnloaded()
{
    // Walks a copy, because each deletion changes pendingList. Busy forms are skipped and stay
    // pending.
    const std::vector<Form *> pending = pendingList();
    for (Form *f : pending) {
        if (f->d->busy != 0)
            continue;
        eraseValue(pendingList(), f);
        delete f;
    }
}

void FormRegistry::unloadAll()
{
    // Releases every loaded form without raising QueryUnload or Unload, then deletes at once the
    // owned forms that are not busy.
    const std::vector<Form *> loaded = loadedList();
    for (Form *f : loaded)
        release(f);
    destroyUnloaded();
}

// ---- key routing --------------------------------------------------------------------------------

namespace detail {

namespace {

// The KeyPress code of a key: its Windows-1252 character, or -1 when it types nothing, or -2
// when it types a character that has no Windows-1252 code.
int asciiOf(const QKeyEvent *e)
{
    // These keys get fixed codes rather than depending on the text Qt reports for them.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = e->text();
    if (text.isEmpty())
        return -1;
    const std::optional<std::string> bytes = fonts::toCp1252(text);
    // A character outside Windows-1252, or one that takes more than one byte, gives -2.
    if (!bytes || bytes->size() != 1)
        return -2;
    return static_cast<unsigned char>((*bytes)[0]);
}

bool usable(Control *c)
{
    return c && c->visible() && c->enabled() && c->widget() && c->widget()->isEnabled();
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Sees every event first: user input reaches only forms a user can see and use, and key presses
// go to the forms' KeyDown and KeyPress events and the controls' filters.
class InputRouter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only user input to widgets is filtered; everything else passes unchanged.
        if (!watched->isWidgetType() || !isUserInput(event->type()))
            return false;
        auto *w = static_cast<QWidget *>(watched);
        QWidget *win = w->window();
        Form *f = FormAccess::formOfWindow(win);
        if (!f)
            return false;
        // Input the window system queued before a form was hidden, unloaded or put behind a
        // modal form is dropped, as a hidden or disabled window gets none: its handlers would
        // act on a screen the user no longer sees (the control hooks see events before Qt's
        // own check of a disabled window).
        if (!FormAccess::isShownAndEnabled(f)) {
            // Input reaching a hidden, unloaded or disabled form is accepted and dropped.
            event->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // Only the first delivery: Qt passes an unhandled key on to the parents.
        QWidget *focus = win->focusWidget();
        // A form with no focused widget takes keys at its window; other widgets are ancestors
        // getting a key passed on.
        if (w != focus && !(w == win && focus == nullptr))
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            return false; // moves the focus, as the original's Tab does
        Control *c = focus ? controlOf(focus) : nullptr;
        // A focused control that belongs to another form is ignored.
        if (c && c->ownerForm() != f)
            c = nullptr;
        return route(f, c, e);
    }

private:
    static bool route(Form *f, Control *c, QKeyEvent *e)
    {
        HandlerScope scope(f);
        const int shift = keys::shiftState(int(e->modifiers()));
        // The form sees the keys itself when KeyPreview is on, or when no control has the focus.
        const bool preview = f->keyPreview() || c == nullptr;
        bool downCancelled = false;
        const int vk = keys::fromQt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier));
        // Form_KeyDown runs first, then the control's filter. Either may set code to 0, which
        // skips the rest of KeyDown and counts as cancelled.
        if (vk != 0) {
            int code = vk;
            if (preview)
                f->Form_KeyDown(code, shift);
            if (code != 0 && c && c->onKeyDown) {
                // The handler is copied, so it may replace or clear itself while running.
                auto handler = c->onKeyDown;
                handler(code, shift);
            }
            downCancelled = code == 0;
        }
        // If a KeyDown handler unloaded the form, the key is consumed.
        if (f->unloaded())
            return true;
        const int ascii = asciiOf(e);
        if (ascii == -2)
            return true; // a character the program cannot hold
        // A key that types nothing is swallowed only when KeyDown was cancelled; otherwise Qt
        // handles it.
        if (ascii < 0)
            return downCancelled;
        // KeyPress handlers may change the character, or set it to 0 to swallow it.
        int key = ascii;
        if (preview)
            f->Form_KeyPress(key);
        if (key != 0 && c && c->onKeyPress) {
            auto handler = c->onKeyPress;
            handler(key);
        }
        if (key == 0 || f->unloaded())
            return true;

        auto *textBox = dynamic_cast<TextBox *>(c);
        const bool multiLine = textBox && ControlAccess::isMultiLine(textBox);
        // Enter clicks the focused button, or else a usable default button. A multi-line text box
        // keeps Enter for itself.
        if (key == 13 && !multiLine) {
            if (auto *b = dynamic_cast<CommandButton *>(c)) {
                b->raiseClick();
                return true;
            }
            CommandButton *def = FormAccess::defaultButton(f);
            if (usable(def)) {
                def->raiseClick();
                return true;
            }
        }
        if (key == 27) {
            CommandButton *cancel = FormAccess::cancelButton(f);
            if (usable(cancel)) {
                cancel->raiseClick();
                return true;
            }
        }
        if (textBox) {
            // The box types the key itself when it is printable, is Enter in a multi-line box, or
            // is a Backspace a handler produced; Qt's own insertion is then suppressed. For
            // example, a handler turning 'a' (97) into 'A' (65) makes the box type 65.
            if (key >= 32 || (multiLine && key == 13) || (key == 8 && key != ascii)) {
                textBox->typeCharacter(static_cast<unsigned char>(key));
                return true;
            }
            // A key a handler turned into some other control code is swallowed.
            if (key != ascii)
                return true; // changed into a control code the box does not type
        }
        // Otherwise Qt delivers the unchanged key as usual.
        return false;
    }
};

} // namespace

void installInputRouter()
{
    static InputRouter *router = nullptr;
    // Installed once. If no application object exists yet, a form constructed later installs it.
    if (router || QCoreApplication::instance() == nullptr)
        return;
    router = new InputRouter;
    // Parented to the application, so it is deleted with it.
    router->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(router);
}

} // namespace detail

// ---- picture stores -----------------------------------------------------------------------------

namespace {
std::map<std::pair<std::string, int>, std::unique_ptr<Surface>> &stores()
{
    // Keyed by store name and index.
    static std::map<std::pair<std::string, int>, std::unique_ptr<Surface>> m;
    return m;
}
} // namespace

Surface &ImageStore::picture(const std::string &store, int index)
{
    // The first access creates an empty Surface. The reference stays valid until clear(), because
    // each Surface lives in its own unique_ptr.
    auto &slot = stores()[{store, index}];
    if (!slot)
        slot = std::make_unique<Surface>();
    return *slot;
}

bool ImageStore::has(const std::string &store, int index)
{
    // True after any picture() call for that key, even if nothing was drawn.
    return stores().count({store, index}) != 0;
}

void ImageStore::clear()
{
    // Destroys every surface; references from picture() become invalid.
    stores().clear();
}

} // namespace platform
