#pragma once

// Pieces shared by the implementation of forms and controls: the form's top-level window and
// client area, the hook every control's widget carries, the handler guard, and the drawing of
// captions and 3-D edges that several controls share.

#include "platform/forms.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QWidget>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

class QMenuBar;
class QPainter;

namespace platform::detail {

// Whole pixels from a pixel position or size computed in units (halves go up).
inline int toPixels(double v)
{
    return int(std::floor(v + 0.5));
}

inline QColor qcolor(Color c)
{
    return QColor(red(c), green(c), blue(c));
}

// ---- forms ---------------------------------------------------------------------------------

// The top-level window of a form: the menu bar (when visible) above the client area. The
// caption and border are the window system's; our arithmetic counts them as fixed metrics.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form *form);
    Form *form() const { return m_form; }
    void detach() { m_form = nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form *m_form;
};

// The client area: back colour, background picture, and the controls placed on the form.
class FormClient : public QWidget {
public:
    FormClient(Form *form, QWidget *parent);
    void detach() { m_form = nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Form *m_form;
};

struct FormAccess {
    static void enter(Form *f);
    static void leave(Form *f);
    static void addControl(Form *f, Control *c);
    static void removeControl(Form *f, Control *c);
    static void addMenuItem(Form *f, MenuItem *m);
    static void removeMenuItem(Form *f, MenuItem *m);
    static QMenuBar *menuBar(Form *f);
    static void menusChanged(Form *f);
    static void setDefaultButton(Form *f, CommandButton *b, bool on);
    static void setCancelButton(Form *f, CommandButton *b, bool on);
    static CommandButton *defaultButton(Form *f);
    static CommandButton *cancelButton(Form *f);
    static Form *formOfWindow(const QWidget *window);
    static void paintClient(Form *f, QPainter &p, const QRect &rect);
    static void raisePaint(Form *f);
    static bool isShownAndEnabled(Form *f);
};

// Keeps a form alive while one of its handlers runs (unload inside a handler is deferred).
class HandlerScope {
public:
    explicit HandlerScope(Form *f) : m_form(f)
    {
        if (m_form)
            FormAccess::enter(m_form);
    }
    ~HandlerScope()
    {
        if (m_form)
            FormAccess::leave(m_form);
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    Form *m_form;
};

// Keeps user input from forms that are hidden, unloaded or behind a modal form, and routes key
// presses to the forms' KeyDown and KeyPress events and the controls' filters.
void installInputRouter();

// ---- controls ------------------------------------------------------------------------------

// Every control's widget carries one: it watches the widget's mouse and focus events, raises
// the control's events, and is the context of the control's signal connections (so that they
// end before the control does).
class ControlHook : public QObject {
public:
    ControlHook(Control *control, QWidget *outer);
    // Raise Click on a press and release inside the control (controls that have no click of
    // their own: picture boxes, labels, frames).
    bool clickOnRelease = false;
    // Consume the mouse events (so they do not reach the container under the control).
    bool consumeMouse = false;
    // Widget pixel (relative to the control's outer widget) -> coordinates of its events.
    std::function<QPointF(QPoint)> toUnits;
    void watch(QWidget *w);
    Control *control() const { return m_control; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Control *m_control;
    QWidget *m_outer;
    bool m_pressed = false;
    bool m_doubleClicked = false;
};

struct ControlAccess {
    static ControlHook *hook(const Control *c);
    static const Font &font(const Control *c);
    static void setFont(Control *c, const Font &f);
    static void userSelectOption(OptionButton *o);
    static void userSelectRow(ListBox *l, int row);
    static bool isMultiLine(const TextBox *t);
};

// The control a widget belongs to (the widget itself or its nearest ancestor that has one).
Control *controlOf(const QWidget *w);
void registerWidget(QWidget *w, Control *c);
void unregisterWidget(QWidget *w);

// ---- captions and edges --------------------------------------------------------------------

// A caption with & access keys: the text to show and the position of the underlined
// character (-1 none). "&&" shows one "&".
struct Mnemonic {
    std::string text;
    int underline = -1;
};
Mnemonic parseMnemonic(const std::string &caption);

// Lines of a caption: CR LF, CR and LF break lines; with wrapWidth >= 0 each line is broken
// at blanks to fit (a word longer than the line is broken inside the word).
std::vector<std::string> layoutLines(const std::string &text, const Font &font, int wrapWidth);

// One line of Windows-1252 text with its cell's top-left at (x, y).
void drawTextLine(QPainter &p, int x, int y, const std::string &line, const Font &font,
                  Color color);

// Lines laid out in rect: horizontally by align, vertically at the top or centred. The
// character at `underline` (counted over the lines joined without breaks) is underlined.
void drawTextBlock(QPainter &p, const QRect &rect, const std::vector<std::string> &lines,
                   const Font &font, Color color, Align align, bool centreVertically,
                   int underline = -1);

// 3-D edges as the window system draws them.
void drawSunkenEdge(QPainter &p, const QRect &r);  // 2 pixels
void drawRaisedEdge(QPainter &p, const QRect &r);  // 2 pixels
void drawEtchedFrame(QPainter &p, const QRect &r); // a frame's groove

} // namespace platform::detail
