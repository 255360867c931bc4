#pragma once

// Forms and controls with the behaviour the course expects of its window system:
//  - a form is one default instance, created and loaded on first use, unloaded by unload(),
//    and created afresh on the next use (state that must outlive it lives outside the form);
//  - controls on a form are placed in twips (15 per pixel); controls inside a picture box are
//    placed in that box's scale units (pixels unless the box has another scale); controls
//    inside a frame or a tab page in twips;
//  - event handlers are std::function members that a form sets in its constructor or load;
//    controls of a control array take their index;
//  - Activate is raised by this layer itself when a form is shown or regains the focus from a
//    modal child, the same on every platform plugin;
//  - modal show runs a wait loop (platform::waitUntil) until the form is hidden or unloaded.

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;
class QMenu;
class QAction;

namespace platform {

constexpr int TwipsPerPixel = 15;

// Screen metrics as the program sees them (read through the window system, overridable in
// tests).
namespace screen {
int widthPixels();
int heightPixels();
int widthTwips();
int heightTwips();
double logicalDpi();
int twipsPerPixelX(); // 1440 / dpi, rounded
int twipsPerPixelY();

// A screen that tests put in place of the real one (for the display checks); nullopt goes
// back to the primary screen.
struct Metrics {
    int widthPixels = 1280;
    int heightPixels = 1024;
    double dpi = 96;
};
void setOverride(std::optional<Metrics> m);
} // namespace screen

enum class Align { Left = 0, Right = 1, Center = 2 };
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Key codes passed to KeyDown handlers are the original virtual-key numbers.
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Delete = 46, F1 = 112;

// The virtual-key number of a Qt key (0 when it has none); keypad digits and signs have their
// own numbers (96 to 111) when `keypad` is set.
int fromQt(int qtKey, bool keypad = false);
// Shift argument of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(int qtModifiers);
} // namespace keys

// System colours of the window system this layer draws (button face, window, text).
namespace syscolors {
constexpr Color ButtonFace = rgb(212, 208, 200);
constexpr Color ButtonShadow = rgb(128, 128, 128);
constexpr Color ButtonHighlight = rgb(255, 255, 255);
constexpr Color ButtonDarkShadow = rgb(64, 64, 64);
constexpr Color ButtonLight = rgb(230, 228, 224);
constexpr Color Window = rgb(255, 255, 255);
constexpr Color WindowText = rgb(0, 0, 0);
constexpr Color Highlight = rgb(0, 0, 128);
constexpr Color HighlightText = rgb(255, 255, 255);
constexpr Color GrayText = rgb(128, 128, 128);
} // namespace syscolors

// Fixed frame metrics of every form, in pixels: the same on every platform plugin, so a form's
// client area is its outer size less these.
namespace frame {
constexpr int Border = 3;   // each side of the fixed border
constexpr int Caption = 20; // title bar
constexpr int MenuBar = 20; // when the form has a visible menu
} // namespace frame

class Form;
class Control;
class MenuItem;
namespace detail {
struct FormAccess;
struct ControlAccess;
} // namespace detail

// Something controls can be placed in: a form, a picture box, a frame or a tab page.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget *containerWidget() = 0;
    // Container units -> pixels of the container's client area, and back.
    virtual double unitsToPixelsX(double units) const = 0;
    virtual double unitsToPixelsY(double units) const = 0;
    virtual double pixelsToUnitsX(double pixels) const = 0;
    virtual double pixelsToUnitsY(double pixels) const = 0;
    virtual Form *form() = 0;
};

// Position and outer size as set: a form's in twips of the screen, a control's in its parent's
// units. Every change places the window again; a negative size ends the program.
class Placement {
public:
    virtual const std::string &name() const = 0;
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);  // negative ends the program
    void setHeight(double v); // negative ends the program
    void move(double left, double top);
    void move(double left, double top, double width, double height);

protected:
    Placement(double width, double height) : m_width(width), m_height(height) {}
    ~Placement() = default;
    // Places the window at the stored position and size again.
    virtual void applyGeometry() = 0;
    // Stores a size the window itself chose (autosizing), without checks or placing.
    void storeSize(double width, double height)
    {
        m_width = width;
        m_height = height;
    }

private:
    double m_left = 0;
    double m_top = 0;
    double m_width;
    double m_height;
};

class Control : public Placement {
public:
    Control(Container *parent, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const std::string &name() const override;
    int index() const; // -1 outside a control array
    Container *parent() const;
    QWidget *widget() const;

    // The control's font (the form's font until the control sets its own).
    const Font &font() const;

    bool visible() const; // the control's own Visible property
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    void setFocus();
    void zOrder(int position = 0); // 0 brings to front, 1 sends to back
    void refresh();

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(MouseButton, int shift, double x, double y)> onMouseDown;
    std::function<void(MouseButton, int shift, double x, double y)> onMouseUp;
    std::function<void(MouseButton, int shift, double x, double y)> onMouseMove;
    std::function<void(int &keyAscii)> onKeyPress; // set keyAscii to 0 to drop the key
    std::function<void(int &keyCode, int shift)> onKeyDown;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Raises Click as a user click would (used by code that sets values, and by tests).
    void raiseClick();

    // The form this control lives on.
    Form *ownerForm() const;
    // Runs fn as an event handler of this control's form: the form cannot be destroyed while
    // it runs, even when fn unloads it.
    void dispatch(const std::function<void()> &fn);

protected:
    void setWidget(QWidget *w); // called once by each kind of control (again to replace it)
    // The widget got a new size in pixels.
    virtual void resized(int widthPixels, int heightPixels);
    // Places the widget at its stored position and size again (after the parent's scale or the
    // widget changed).
    void applyGeometry() override;
    // Sets the stored size from a size in pixels (autosizing controls).
    void setSizePixels(int widthPixels, int heightPixels);
    friend struct detail::ControlAccess;
    struct Impl;
    std::unique_ptr<Impl> d;
};

class PictureBox : public Control, public Container {
public:
    PictureBox(Container *parent, std::string name, int index = -1);
    ~PictureBox() override;

    Surface &surface();
    const Surface &surface() const;

    // 0 none, 1 fixed single (a 2-pixel sunken edge: inner size = outer size - 4).
    int borderStyle() const;
    void setBorderStyle(int style);
    bool autoSize() const;
    void setAutoSize(bool on); // sizes the box to its picture
    void setPicture(const QImage &picture);
    std::function<void()> onPaint;

    // Inner (drawing) size in pixels.
    int innerWidth() const;
    int innerHeight() const;

    // Container
    QWidget *containerWidget() override;
    double unitsToPixelsX(double units) const override;
    double unitsToPixelsY(double units) const override;
    double pixelsToUnitsX(double pixels) const override;
    double pixelsToUnitsY(double pixels) const override;
    Form *form() override;

protected:
    void resized(int widthPixels, int heightPixels) override;

private:
    void fitToPicture();
    struct PImpl;
    std::unique_ptr<PImpl> p;
};

// A label. Without AutoSize the caption wraps at the label's width; with AutoSize the label
// grows to its caption: in height only when WordWrap is on, in both directions otherwise.
class Label : public Control {
public:
    Label(Container *parent, std::string name, int index = -1);
    ~Label() override;
    const std::string &caption() const;
    void setCaption(const std::string &text); // CR and CR LF break lines
    void setAlignment(Align a);
    Align alignment() const;
    void setWordWrap(bool on);
    bool wordWrap() const;
    void setAutoSize(bool on);
    bool autoSize() const;
    void setBackColor(Color c);
    void setForeColor(Color c);
    void setBackTransparent(bool on);
    bool backTransparent() const;
    void setBorder(bool on);
    void setFont(const Font &f);
    const Font &font() const;
    Color backColor() const;
    Color foreColor() const;
    // The lines the caption is shown in, after breaks and wrapping (Windows-1252).
    std::vector<std::string> lines() const;

protected:
    void resized(int widthPixels, int heightPixels) override;

private:
    void relayout();
    struct LImpl;
    std::unique_ptr<LImpl> l;
};

class CommandButton : public Control {
public:
    CommandButton(Container *parent, std::string name, int index = -1);
    ~CommandButton() override;
    const std::string &caption() const;
    void setCaption(const std::string &text); // & marks the access key
    void setPicture(const QImage &picture);   // a graphical button shows the picture
    const QImage &picture() const;
    // Pixels of the picture in the mask colour show the back colour instead.
    void setMaskColor(Color c);
    void setUseMaskColor(bool on);
    void setBackColor(Color c);
    Color backColor() const;
    void setFont(const Font &f);
    void setDefault(bool on); // Enter presses it
    void setCancel(bool on);  // Esc presses it
    bool isDefault() const;
    bool isCancel() const;

private:
    struct BImpl;
    std::unique_ptr<BImpl> b;
};

// What option buttons and check boxes share: a caption beside a mark, both drawn by a button
// of the window system, in the control's colours and font.
class MarkButton : public Control {
public:
    ~MarkButton() override;
    const std::string &caption() const;
    void setCaption(const std::string &text);
    void setFont(const Font &f);
    void setBackColor(Color c);
    void setForeColor(Color c);

protected:
    MarkButton(Container *parent, std::string name, int index);
    // Called once by each kind: the button that draws this control.
    void setButton(QAbstractButton *button);

private:
    struct MImpl;
    std::unique_ptr<MImpl> m;
};

// Option buttons of one container form a group; setting value() true from code raises Click.
// Click is raised when a button becomes selected (by the user or from code), not when an
// already selected one is clicked again.
class OptionButton : public MarkButton {
public:
    OptionButton(Container *parent, std::string name, int index = -1);
    ~OptionButton() override;
    bool value() const;
    void setValue(bool on);

private:
    friend struct detail::ControlAccess;
    void select(bool raise);
    struct OImpl;
    std::unique_ptr<OImpl> o;
};

// Setting the value from code raises Click when it changes, as a user click does.
class CheckBox : public MarkButton {
public:
    CheckBox(Container *parent, std::string name, int index = -1);
    ~CheckBox() override;
    int value() const; // 0 unchecked, 1 checked, 2 grayed
    void setValue(int v);

private:
    struct CImpl;
    std::unique_ptr<CImpl> c;
};

// A frame: a container whose units are twips from its own top-left corner.
class Frame : public Control, public Container {
public:
    Frame(Container *parent, std::string name, int index = -1);
    ~Frame() override;
    const std::string &caption() const;
    void setCaption(const std::string &text);
    void setBackColor(Color c);
    void setFont(const Font &f);
    QWidget *containerWidget() override;
    double unitsToPixelsX(double units) const override;
    double unitsToPixelsY(double units) const override;
    double pixelsToUnitsX(double pixels) const override;
    double pixelsToUnitsY(double pixels) const override;
    Form *form() override;

private:
    struct FImpl;
    std::unique_ptr<FImpl> f;
};

// The order of a sorted list box, as a person reads a class list: letters compare without
// regard to case, an accented Windows-1252 letter as its base letter (a ligature as its two
// letters); texts that are equal so are ordered by their bytes, so that the order never depends
// on the order in which they were added.
bool listOrderLess(const std::string &a, const std::string &b);

// A list box; a sorted one keeps its entries in listOrderLess order. Setting listIndex from
// code raises Click (as the original does), also to -1 only when it changes.
class ListBox : public Control {
public:
    ListBox(Container *parent, std::string name, int index = -1);
    void setSorted(bool on);
    bool sorted() const;
    void addItem(const std::string &text);
    void addItem(const std::string &text, int at);
    // Adds many entries at once, as addItem would one by one, with one notification of the view
    // for an unsorted list (long lists fill quickly).
    void addItems(std::vector<std::string> texts);
    // Replaces the entries of an unsorted list by `count` entries that entry(i) makes (from 0)
    // when they are shown or asked for: a long list that is only looked at keeps no copy of its
    // texts. Adding, removing or sorting entries afterwards first stores them all.
    void setItemSource(int count, std::function<std::string(int)> entry);
    void removeItem(int at); // out of range ends the program
    void clear();
    int listCount() const;
    std::string list(int at) const; // out of range ends the program
    int listIndex() const;          // -1 when nothing is selected
    void setListIndex(int at);
    int topIndex() const;
    void setTopIndex(int at);
    void setFont(const Font &f);
    void setBackColor(Color c);
    void setForeColor(Color c);
    // Raised whenever the selected entry changes, by the user or from code.
    std::function<void()> onChange;
    ~ListBox() override;

private:
    friend struct detail::ControlAccess;
    void userSelected(int row);
    struct LImpl;
    std::unique_ptr<LImpl> l;
};

// A text box: MaxLength (0 = no limit, counted in Windows-1252 bytes; it limits what the user
// types or pastes, not text set from code), a password character, and a KeyPress filter that
// can change or drop a key before it is inserted (a changed key inserts the changed
// character). A typed character without a Windows-1252 code is dropped.
class TextBox : public Control {
public:
    TextBox(Container *parent, std::string name, int index = -1);
    ~TextBox() override;
    std::string text() const; // Windows-1252
    void setText(const std::string &text);
    void setMaxLength(int n);
    int maxLength() const;
    void setPasswordChar(char c); // 0 for none
    char passwordChar() const;
    // What the box shows (the password character in place of each character).
    QString displayText() const;
    void setLocked(bool on);
    void setMultiLine(bool on);
    void setFont(const Font &f);
    void setBackColor(Color c);
    void setForeColor(Color c);
    void setAlignment(Align a);
    int selStart() const;
    void setSelStart(int at);
    int selLength() const;
    void setSelLength(int n);
    std::function<void()> onChange;
    // Inserts a typed character at the caret as typing does (MaxLength applies); 8 removes the
    // character before the caret. Used by the key handling of this layer.
    void typeCharacter(unsigned char c);

private:
    friend struct detail::ControlAccess;
    void applyAll();
    struct TImpl;
    std::unique_ptr<TImpl> t;
};

// A tabbed dialog: each tab is a page (a container in twips, measured from the top-left corner
// of the page area under the tabs) with a caption; & in a caption marks its access key.
// Changing the tab, by the user or from code, raises Click. An index outside the tabs ends
// the program.
class TabbedDialog : public Control {
public:
    static constexpr int TabHeight = 20; // pixels of the row of tabs

    TabbedDialog(Container *parent, std::string name, int tabs, int index = -1);
    ~TabbedDialog() override;
    int tabCount() const;
    int tab() const; // current tab, 0-based
    void setTab(int t);
    void setTabCaption(int t, const std::string &caption);
    const std::string &tabCaption(int t) const;
    Container *page(int t);
    void setFont(const Font &f);
    void setBackColor(Color c);

protected:
    void resized(int widthPixels, int heightPixels) override;

private:
    int checkedTab(int t, const char *routine) const;
    struct TImpl;
    std::unique_ptr<TImpl> t;
};

// A menu item of a form's menu bar or of another menu item. A caption "-" is a separator.
class MenuItem {
public:
    MenuItem(Form *form, std::string name, const std::string &caption);     // top-level menu
    MenuItem(MenuItem *menu, std::string name, const std::string &caption); // item of a menu
    ~MenuItem();
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;
    const std::string &name() const;
    const std::string &caption() const;
    void setCaption(const std::string &caption);
    bool visible() const;
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    bool checked() const;
    void setChecked(bool on);
    QAction *action() const;
    // The menu this item opens (top-level menus and items that hold items), else nullptr.
    QMenu *menu() const;
    MenuItem *parentItem() const;
    Form *form() const;
    bool isSeparator() const;
    // Whether a user can choose it now: it, its menus and its form are visible and enabled.
    bool reachable() const;
    std::function<void()> onClick;
    void raiseClick();

private:
    friend struct detail::FormAccess;
    QMenu *ensureMenu();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A control array with its original index range (lo..hi); an index outside it ends the
// program. Handlers set through the array receive the element's index.
template <class T>
class ControlArray {
public:
    template <class... Args>
    ControlArray(Container *parent, const std::string &name, int lo, int hi, Args &&...args)
        : m_name(name), m_lo(lo), m_hi(hi)
    {
        for (int i = lo; i <= hi; ++i)
            m_items.push_back(std::make_unique<T>(parent, name, i, std::forward<Args>(args)...));
    }
    T &operator()(int i) { return *m_items.at(checked(i)); }
    const T &operator()(int i) const { return *m_items.at(checked(i)); }
    const std::string &name() const { return m_name; }
    int lBound() const { return m_lo; }
    int uBound() const { return m_hi; }
    void setOnClick(std::function<void(int)> f)
    {
        for (int i = m_lo; i <= m_hi; ++i)
            (*this)(i).onClick = [f, i] { if (f) f(i); };
    }
    template <class Fn>
    void forEach(Fn fn)
    {
        for (int i = m_lo; i <= m_hi; ++i)
            fn(i, (*this)(i));
    }

private:
    std::size_t checked(int i) const;
    std::string m_name;
    int m_lo;
    int m_hi;
    std::vector<std::unique_ptr<T>> m_items;
};

// Ends the program: "Control array element 'name(index)' doesn't exist".
[[noreturn]] void controlIndexError(const std::string &what, int index);

template <class T>
std::size_t ControlArray<T>::checked(int i) const
{
    if (i < m_lo || i > m_hi)
        controlIndexError(m_name, i);
    return std::size_t(i - m_lo);
}

// The base of every window. Geometry in twips; width and height are the outer size including
// the fixed border, caption and menu bar (their sizes are fixed metrics of this layer, so a
// form has the same client area everywhere).
class Form : public Container, public Placement {
public:
    explicit Form(std::string name);
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const std::string &name() const override;
    QWidget *widget() const;

    // Events
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Raised when the client area is painted. It may refresh controls (they paint every pixel
    // of their own); refreshing a transparent label from it would paint the form again.
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(int &cancel, int unloadMode) {} // unloadMode 0: close box, 1: code
    virtual void Form_Unload(int &cancel) {}
    virtual void Form_KeyDown(int &keyCode, int shift) {}
    virtual void Form_KeyPress(int &keyAscii) {}

    void setCaption(const std::string &caption);
    const std::string &caption() const;
    // The form sees KeyDown and KeyPress before the focused control; setting the key to 0
    // there keeps it from the control.
    void setKeyPreview(bool on);
    bool keyPreview() const;
    void setBackColor(Color c);
    Color backColor() const;
    void setPicture(const QImage &background); // drawn under the controls
    void setFont(const Font &f);               // the font of controls created after it
    const Font &font() const;
    void setControlBox(bool on); // the close box
    bool controlBox() const;

    int clientWidthPixels() const;
    int clientHeightPixels() const;
    bool hasMenuBar() const; // a visible menu bar takes frame::MenuBar pixels

    void show();      // modeless
    void showModal(); // returns when the form is hidden or unloaded
    void hide();
    bool visible() const;
    bool isModal() const;
    void refresh();
    void setFocus();
    // Unload: QueryUnload and Unload events (either may cancel), then the form is destroyed
    // once control returns to the event loop; the next use creates a fresh instance.
    void unload();
    bool unloading() const;
    bool unloaded() const; // unloaded and waiting to be destroyed
    // The close box: QueryUnload with unloadMode 0, then Unload.
    void closeByUser();

    // Container (the client area, in twips)
    QWidget *containerWidget() override;
    double unitsToPixelsX(double units) const override;
    double unitsToPixelsY(double units) const override;
    double pixelsToUnitsX(double pixels) const override;
    double pixelsToUnitsY(double pixels) const override;
    Form *form() override;

    // Saves the client area with its controls as a PNG (tests and screenshots).
    bool savePng(const QString &path) const;
    QImage grab() const;

    // The forms currently loaded, for tests.
    static std::vector<Form *> loadedForms();
    // The form this layer last activated (nullptr when it was hidden or unloaded).
    static Form *activeForm();

    // The controls and menu items on this form, in the order they were made.
    const std::vector<Control *> &controls() const;
    Control *control(const std::string &name, int index = -1) const;
    const std::vector<MenuItem *> &menuItems() const;
    MenuItem *menuItem(const std::string &name) const;

    // Called when the form is unloaded, so its default instance forgets it.
    void setForgetHook(std::function<void(Form *)> hook);

protected:
    // Called by the default-instance machinery after construction.
    friend struct FormRegistry;
    friend struct detail::FormAccess;
    void load();

private:
    bool tryUnload(int unloadMode);
    void activate();
    void applyGeometry() override;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The single default instance of a form class: created and loaded on first use, destroyed on
// unload, created afresh on the next use.
struct FormRegistry {
    static void adopt(Form *f);   // runs Form_Load
    static void release(Form *f); // called by unload
    // Destroys the unloaded forms whose code is no longer running (normally done from the
    // event loop soon after unload).
    static void destroyUnloaded();
    // Unloads every form without raising its events and destroys it (tests, between cases).
    static void unloadAll();
};

template <class T>
class DefaultInstance {
public:
    static T &get()
    {
        if (!s_instance) {
            T *f = new T();
            s_instance = f;
            f->setForgetHook([](Form *gone) { DefaultInstance<T>::forget(gone); });
            FormRegistry::adopt(f);
            return *f; // still valid if its load handler unloaded it
        }
        return *s_instance;
    }
    static bool exists() { return s_instance != nullptr; }
    static T *peek() { return s_instance; }
    static void forget(Form *f)
    {
        if (s_instance == f)
            s_instance = nullptr;
    }

private:
    static inline T *s_instance = nullptr;
};

// Picture stores: hidden forms of the original that keep numbered pictures. Here they are a
// store of named, indexed surfaces that is never shown.
class ImageStore {
public:
    static Surface &picture(const std::string &store, int index); // created empty on first use
    static bool has(const std::string &store, int index);
    static void clear();
};

} // namespace platform
