// Command buttons (caption or picture, default and cancel), option buttons (one group per
// container) and check boxes.

#include "platform/forms_internal.h"
#include "platform/runtime.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>

namespace platform {

using detail::ControlAccess;
using detail::FormAccess;
using detail::qcolor;

namespace {

// An access key (Alt + letter) clicks at once, as the original does, instead of Qt's animated
// click that ends a tenth of a second later.
template <class Base>
class ImmediateShortcut : public Base {
public:
    using Base::Base;

protected:
    // Handles the access-key event itself: it focuses the button if the button can take focus,
    // then clicks at once and returns true, so the base class never starts its own delayed click.
    // Every other event goes to Base unchanged.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Shortcut) {
            // A button whose policy is Qt::NoFocus is still clicked, but the focus stays where it
            // was.
            if (this->focusPolicy() != Qt::NoFocus)
                this->setFocus(Qt::ShortcutFocusReason);
            this->click();
            return true;
        }
        return Base::event(e);
    }
};

// A bare button that draws nothing itself. Every pixel comes from the paint function its owner
// hands in, which is why the widget declares itself opaque.
class ButtonWidget : public ImmediateShortcut<QAbstractButton> {
public:
    // `paint` is called on each paint event with a painter already open on this widget. It must
    // fill the whole rectangle, because the opaque attribute tells Qt not to clear it first.
    ButtonWidget(QWidget *parent, std::function<void(QPainter &)> paint)
        : ImmediateShortcut<QAbstractButton>(parent), m_paint(std::move(paint))
    {
        // StrongFocus lets both Tab and a mouse click give the button focus. The owner's paint
        // function reads that focus to decide where the default outline goes.
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_paint(p);
    }
    // The shortcut handling runs first; the opaque attribute is then put back after a polish
    // event.
    bool event(QEvent *e) override
    {
        const bool result = ImmediateShortcut<QAbstractButton>::event(e);
        // The style's polish takes the attribute away from buttons; we paint every pixel.
        if (e->type() == QEvent::Polish)
            setAttribute(Qt::WA_OpaquePaintEvent);
        return result;
    }

private:
    std::function<void(QPainter &)> m_paint;
};

// Puts the back colour in the Window and Button roles and the fore colour in both text roles.
// Auto-fill is turned on so Qt paints the back colour behind the widget.
void setBackground(QWidget *w, Color back, Color fore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, qcolor(back));
    pal.setColor(QPalette::Button, qcolor(back));
    pal.setColor(QPalette::WindowText, qcolor(fore));
    pal.setColor(QPalette::ButtonText, qcolor(fore));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- command button -----------------------------------------------------------------------------

struct CommandButton::BImpl {
    // Raw Windows-1252 text as handed to setCaption, with & marking the access key; painting reads
    // this, not the widget text.
    std::string caption;
    // setPicture always stores it in RGB32. A null picture means the caption is drawn instead.
    QImage picture;
    QImage shown; // the picture with the mask colour replaced by the back colour
    Color back = syscolors::ButtonFace;
    Color mask = colors::White;
    // Off by default, so `shown` is the unchanged picture until setUseMaskColor(true) is called.
    bool useMask = false;
    bool isDefault = false;
    bool isCancel = false;
    ButtonWidget *w = nullptr;

    // Rebuilds `shown` from picture, mask, useMask and back. Every setter of those four fields
    // calls it before update(), so the cached image never lags behind them.
    void prepare()
    {
        if (picture.isNull() || !useMask) {
            shown = picture;
            return;
        }
        // RGB32 gives four bytes per pixel with the alpha forced to 0xFF, so each scan line can be
        // walked as an array of QRgb.
        shown = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb from = toArgb(mask);
        const QRgb to = toArgb(back);
        // Each pixel is compared with its alpha byte forced to 0xFF. Every pixel that then equals
        // `from` is overwritten with `to`, the ARGB form of the back colour.
        for (int y = 0; y < shown.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(shown.scanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                if ((row[x] | 0xFF000000u) == from)
                    row[x] = to;
        }
    }
};

// The paint lambda below reads `b` and the widget's state on every paint, so a property setter
// only needs to store its value and call update().
CommandButton::CommandButton(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), b(std::make_unique<BImpl>())
{
    b->w = new ButtonWidget(parent->containerWidget(), [this](QPainter &p) {
        QWidget *w = widget();
        QRect r = w->rect();
        // isDown() is true while the button is held pressed. The face then moves one pixel right
        // and down, and a flat frame replaces the raised edge.
        const bool down = b->w->isDown();
        p.fillRect(r, qcolor(b->back));
        // The focused button acts as the default one while it has the focus.
        QWidget *focus = w->window()->focusWidget();
        // The focus counts as being on another button only when the focused widget maps to a
        // CommandButton other than this one. Focus in a text box, for example, leaves the default
        // button outlined.
        const bool otherButtonFocused =
            focus && focus != w && dynamic_cast<CommandButton *>(detail::controlOf(focus));
        const bool isDefaultNow = w->hasFocus() || (b->isDefault && !otherButtonFocused);
        // Rectangles 2 pixels wide or high, or smaller, get no outline, so the shrink below can
        // never leave an empty or inverted rectangle.
        if (isDefaultNow && r.width() > 2 && r.height() > 2) {
            // The default button wears a black outline.
            p.setPen(Qt::black);
            // A 1-pixel pen draws one pixel past the rectangle, hence the -1 adjustments. An 81x33
            // button gets its outline on the border, and the face continues inside a 79x31
            // rectangle at (1,1).
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        const int shift = down ? 1 : 0;
        if (!b->shown.isNull()) {
            // Centres the picture in what is left of the rectangle. A 32x32 picture in a 79x31
            // rectangle at (1,1) lands at x = 1 + 47/2 = 24 and y = 1 + (-1)/2 = 1, plus one on
            // each axis while pressed.
            const int x = r.left() + (r.width() - b->shown.width()) / 2 + shift;
            const int y = r.top() + (r.height() - b->shown.height()) / 2 + shift;
            p.drawImage(x, y, b->shown);
        } else {
            // parseMnemonic yields the text to draw and the underline information that
            // drawTextBlock takes with it.
            const detail::Mnemonic m = detail::parseMnemonic(b->caption);
            const Font &f = font();
            // Leaves a margin of 4 pixels left and right and 2 pixels top and bottom. All four
            // edges move by `shift`, so the whole text block slides while the button is pressed.
            const QRect inner = r.adjusted(4 + shift, 2 + shift, -4 + shift, -2 + shift);
            const auto lines = detail::layoutLines(m.text, f, inner.width());
            // The caption colour depends only on the enabled state; the button has no fore colour
            // of its own.
            const Color fore = enabled() ? syscolors::WindowText : syscolors::GrayText;
            detail::drawTextBlock(p, inner, lines, f, fore, Align::Center, true, m.underline);
        }
        // A pressed button gets a flat frame in the shadow colour, and a released one gets the
        // raised edge. Both are drawn last, over the picture or caption.
        if (down) {
            p.setPen(qcolor(syscolors::ButtonShadow));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            detail::drawRaisedEdge(p, r);
        }
    });
    // `clicked` is emitted for a mouse release, for Space and for the shortcut's immediate click()
    // alike, so all of them raise Click the same way.
    QObject::connect(b->w, &QAbstractButton::clicked, b->w, [this] { raiseClick(); });
    setWidget(b->w);
    // The default size is 81x33 pixels.
    setSizePixels(81, 33);
}

// Tells the owning form that this button is neither its default nor its cancel button any more
// before the button goes away.
CommandButton::~CommandButton()
{
    if (Form *f = ownerForm()) {
        FormAccess::setDefaultButton(f, this, false);
        FormAccess::setCancelButton(f, this, false);
    }
}

const std::string &CommandButton::caption() const { return b->caption; }

// Painting uses the raw `caption`. The converted widget text is set so that Qt registers the
// access key.
void CommandButton::setCaption(const std::string &text)
{
    b->caption = text;
    // Qt registers the access key from the & in the text.
    b->w->setText(fonts::fromCp1252(text));
    b->w->update();
}

void CommandButton::setPicture(const QImage &picture)
{
    // A null picture clears the picture and brings the caption back. Any other picture is
    // converted once to RGB32, the format prepare() walks.
    b->picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    b->prepare();
    b->w->update();
}

const QImage &CommandButton::picture() const { return b->picture; }

void CommandButton::setMaskColor(Color c)
{
    b->mask = c;
    b->prepare();
    b->w->update();
}

void CommandButton::setUseMaskColor(bool on)
{
    b->useMask = on;
    b->prepare();
    b->w->update();
}

// The back colour is also what mask pixels become, so `shown` is rebuilt here as well.
void CommandButton::setBackColor(Color c)
{
    b->back = c;
    b->prepare();
    b->w->update();
}

Color CommandButton::backColor() const { return b->back; }

void CommandButton::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    b->w->update();
}

// Stores the flag and tells the form. Turning it on also clears the flag on every other
// CommandButton among the form's controls, so only one of them still reads as default. Only this
// button is repainted here.
void CommandButton::setDefault(bool on)
{
    b->isDefault = on;
    if (Form *f = ownerForm())
        FormAccess::setDefaultButton(f, this, on);
    if (on)
        if (Form *f = ownerForm())
            for (Control *c : f->controls())
                if (auto *other = dynamic_cast<CommandButton *>(c); other && other != this)
                    other->b->isDefault = false;
    b->w->update();
}

// Works like setDefault for the cancel role. Nothing is repainted, because cancel does not change
// how the button looks.
void CommandButton::setCancel(bool on)
{
    b->isCancel = on;
    if (Form *f = ownerForm())
        FormAccess::setCancelButton(f, this, on);
    if (on)
        if (Form *f = ownerForm())
            for (Control *c : f->controls())
                if (auto *other = dynamic_cast<CommandButton *>(c); other && other != this)
                    other->b->isCancel = false;
}

bool CommandButton::isDefault() const { return b->isDefault; }
bool CommandButton::isCancel() const { return b->isCancel; }

// ---- option buttons and check boxes -------------------------------------------------------------

struct MarkButton::MImpl {
    std::string caption;
    Color back = syscolors::ButtonFace;
    Color fore = syscolors::WindowText;
    QAbstractButton *w = nullptr;
};

namespace {

// The colours of a mark button: its own back and fore colours while enabled; disabled, grey
// text and a grey mark on the button face, as on any desktop.
void setMarkColors(QWidget *w, Color back, Color fore)
{
    // Applies the enabled colours first. The disabled roles below are set on top of the palette
    // that setBackground left.
    setBackground(w, back, fore);
    QPalette pal = w->palette();
    // All three text roles turn grey while the control is disabled, whatever fore colour was
    // chosen.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, qcolor(syscolors::GrayText));
    // The disabled Base role becomes the button face colour.
    pal.setColor(QPalette::Disabled, QPalette::Base, qcolor(syscolors::ButtonFace));
    w->setPalette(pal);
}

} // namespace

// Makes no widget. Each subclass creates its own and passes it to setButton, which has to happen
// before any other MarkButton setter touches m->w.
MarkButton::MarkButton(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), m(std::make_unique<MImpl>())
{
}

MarkButton::~MarkButton() = default;

// Applies the stored colours and font to the new widget and sets the default size of 81x17 pixels.
void MarkButton::setButton(QAbstractButton *button)
{
    m->w = button;
    setMarkColors(m->w, m->back, m->fore);
    m->w->setFont(fonts::qfont(font()));
    setWidget(m->w);
    setSizePixels(81, 17);
}

const std::string &MarkButton::caption() const { return m->caption; }

// The caption goes straight to the Qt widget, so Qt registers an & in it as the access key.
void MarkButton::setCaption(const std::string &text)
{
    m->caption = text;
    m->w->setText(fonts::fromCp1252(text));
}

void MarkButton::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    m->w->setFont(fonts::qfont(f));
}

void MarkButton::setBackColor(Color c)
{
    m->back = c;
    setMarkColors(m->w, m->back, m->fore);
}

void MarkButton::setForeColor(Color c)
{
    m->fore = c;
    setMarkColors(m->w, m->back, m->fore);
}

// ---- option button ------------------------------------------------------------------------------

namespace {

class RadioWidget : public ImmediateShortcut<QRadioButton> {
public:
    RadioWidget(QWidget *parent, OptionButton *owner)
        : ImmediateShortcut<QRadioButton>(parent), m_owner(owner)
    {
        // With auto-exclusive off, Qt never unchecks the other option buttons itself; select()
        // does that per container.
        setAutoExclusive(false); // the group is kept by the control, which can also clear it
    }

protected:
    // A user click does not toggle the button. It asks the control instead, and a click on an
    // option that is already on does nothing, so the user cannot turn an option off.
    void nextCheckState() override { ControlAccess::userSelectOption(m_owner); }

private:
    OptionButton *m_owner;
};

} // namespace

struct OptionButton::OImpl {
    bool value = false;
    RadioWidget *w = nullptr;
};

OptionButton::OptionButton(Container *parent, std::string name, int index)
    : MarkButton(parent, std::move(name), index), o(std::make_unique<OImpl>())
{
    o->w = new RadioWidget(parent->containerWidget(), this);
    setButton(o->w);
}

OptionButton::~OptionButton() = default;

bool OptionButton::value() const { return o->value; }

// Turning the option on goes through select(), which clears the rest of the group and raises
// Click, but only if it was off. Turning it off clears just this button without a Click, so a
// group can be left with none selected.
void OptionButton::setValue(bool on)
{
    if (on) {
        if (!o->value)
            select(true);
        return;
    }
    o->value = false;
    o->w->setChecked(false);
}

// The group is every option button among the form's controls whose parent() is this one's
// container. `raise` decides whether Click follows.
void OptionButton::select(bool raise)
{
    // The other option buttons of the same container are cleared.
    if (Form *f = ownerForm()) {
        for (Control *c : f->controls()) {
            auto *other = dynamic_cast<OptionButton *>(c);
            // Only the buttons that are on are changed; the others are left untouched.
            if (other && other != this && other->parent() == parent() && other->o->value) {
                other->o->value = false;
                other->o->w->setChecked(false);
            }
        }
    }
    o->value = true;
    o->w->setChecked(true);
    if (raise)
        raiseClick();
}

void detail::ControlAccess::userSelectOption(OptionButton *opt)
{
    if (!opt->o->value)
        opt->select(true);
}

// ---- check box ----------------------------------------------------------------------------------

namespace {

class CheckWidget : public ImmediateShortcut<QCheckBox> {
public:
    CheckWidget(QWidget *parent, std::function<void()> toggle)
        : ImmediateShortcut<QCheckBox>(parent), m_toggle(std::move(toggle))
    {
    }

protected:
    void nextCheckState() override { m_toggle(); }

private:
    std::function<void()> m_toggle;
};

// Maps 0 to unchecked, 1 to checked and 2 to grey. Any other value shows unchecked, though
// setValue sends values outside 0-2 to endProgram first.
Qt::CheckState checkStateOf(int v)
{
    return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

struct CheckBox::CImpl {
    int value = 0;
    CheckWidget *w = nullptr;
};

CheckBox::CheckBox(Container *parent, std::string name, int index)
    : MarkButton(parent, std::move(name), index), c(std::make_unique<CImpl>())
{
    // A user click moves the value 0→1, 1→0 and 2→1. It never reaches 2; only code can set the
    // grey state.
    c->w = new CheckWidget(parent->containerWidget(), [this] { setValue(c->value == 1 ? 0 : 1); });
    // Tristate is needed so the widget can show the value 2.
    c->w->setTristate(true);
    setButton(c->w);
}

CheckBox::~CheckBox() = default;

int CheckBox::value() const { return c->value; }

// Setting the current value again does nothing. Any real change, from code or from a click,
// updates the widget and raises Click.
void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2)
        endProgram("Invalid property value: " + name() + ".Value");
    if (v == c->value)
        return;
    c->value = v;
    c->w->setCheckState(checkStateOf(v));
    raiseClick();
}

} // namespace platform
