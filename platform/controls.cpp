// The control base (geometry in the container's units, visibility, events through the control's
// hook), the drawing of captions and edges, and the picture box, label and frame.

#include "platform/forms_internal.h"
#include "platform/runtime.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::ControlAccess;
using detail::ControlHook;
using detail::FormAccess;
using detail::HandlerScope;
using detail::qcolor;
using detail::toPixels;

// ---- widget -> control ------------------------------------------------------------------------

namespace detail {

namespace {
// Lookup table shared by every control, from each control's outer widget or watched child to the
// control that owns it. It is a function-local static, so it is built on first use and needs no
// set-up order.
QHash<const QWidget *, Control *> &widgetMap()
{
    static QHash<const QWidget *, Control *> m;
    return m;
}
} // namespace

// Called from setWidget for each new outer widget. Inserting a widget that is already present
// replaces its control.
void registerWidget(QWidget *w, Control *c)
{
    widgetMap().insert(w, c);
}

// Called before a control's widget is deleted or replaced, so controlOf never hands back a control
// for a widget that has gone.
void unregisterWidget(QWidget *w)
{
    widgetMap().remove(w);
}

// Walks from w up through its parents until one is registered. A child widget inside a control,
// such as a picture box's drawing area, therefore resolves to that control. Gives nullptr when
// nothing up to the top-level window is registered.
Control *controlOf(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        auto it = widgetMap().constFind(w);
        if (it != widgetMap().constEnd())
            return it.value();
        // Stops at a window's boundary, so a widget in one window is never reported as a control
        // of the window that holds it.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// ---- captions ---------------------------------------------------------------------------------

Mnemonic parseMnemonic(const std::string &caption)
{
    Mnemonic m;
    // "&x" drops the ampersand and keeps x, and only the first such x gets the underline. "&&"
    // gives one literal ampersand. A lone trailing "&" is dropped. For example, "&File" gives
    // "File" with underline 0, "A&&B" gives "A&B" with underline -1, and "a&b&c" gives "abc" with
    // underline 1.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && m.underline < 0)
                m.underline = int(m.text.size());
            m.text.push_back(caption[i]);
        } else if (caption[i] != '&') {
            m.text.push_back(caption[i]);
        }
    }
    return m;
}

namespace {

// Splits at CR, at LF and at CRLF, which counts as one break. The result always has at least one
// element, and a trailing break adds an empty last line: "a\r\nb\n" gives {"a", "b", ""}.
std::vector<std::string> splitBreaks(const std::string &text)
{
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out.push_back(line);
            line.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line.push_back(ch);
        }
    }
    out.push_back(line);
    return out;
}

// Greedy wrapping by pixel width, summing fonts::charAdvance for each byte. Lines are appended to
// out, so a caller can collect several paragraphs into one vector.
void wrapParagraph(const std::string &para, const Font &font, int width,
                   std::vector<std::string> &out)
{
    std::size_t pos = 0;
    const std::size_t n = para.size();
    // An empty paragraph still yields one empty line, so blank lines keep their height in the
    // block.
    if (n == 0) {
        out.emplace_back();
        return;
    }
    while (pos < n) {
        // The longest piece from pos that fits.
        int w = 0;
        std::size_t end = pos;
        // Takes characters while their advances fit. The first character of a piece is always
        // taken, even when it alone is wider than the line.
        while (end < n) {
            const int adv = fonts::charAdvance(font, static_cast<unsigned char>(para[end]));
            if (w + adv > width && end > pos)
                break;
            w += adv;
            ++end;
            if (w > width)
                break; // one character wider than the line stands alone
        }
        // The rest of the paragraph fits, so it becomes the last line untouched, trailing blanks
        // included.
        if (end >= n) {
            out.push_back(para.substr(pos));
            return;
        }
        // Break at the last blank inside the piece, or at the blank right after it.
        std::size_t brk = std::string::npos;
        // If the piece stopped just before a blank, the whole piece fits as a line. Otherwise the
        // search runs back to the last blank inside the piece.
        if (para[end] == ' ') {
            brk = end;
        } else {
            for (std::size_t i = end; i > pos; --i) {
                if (para[i - 1] == ' ') {
                    brk = i - 1;
                    break;
                }
            }
        }
        std::size_t next;
        // The blanks before the break are trimmed off the line. Trace "hello world" with room for
        // "hello wor": the piece stops at index 9 ('l'), the last blank is at 5, the line is
        // "hello", and the next line starts at 6 with "world".
        if (brk != std::string::npos && brk > pos) {
            std::size_t lineEnd = brk;
            while (lineEnd > pos && para[lineEnd - 1] == ' ')
                --lineEnd;
            out.push_back(para.substr(pos, lineEnd - pos));
            next = brk;
        } else if (brk == pos) {
            // The piece starts with blanks and its first word does not fit: keep the blanks
            // and break inside the word.
            out.push_back(para.substr(pos, end - pos));
            next = end;
        } else {
            // A word longer than the line is broken at the line's end.
            out.push_back(para.substr(pos, end - pos));
            next = end;
        }
        // The blanks that follow the break are skipped, so no wrapped line starts with the blanks
        // that separated it from the previous one.
        while (next < n && para[next] == ' ')
            ++next;
        pos = next;
    }
}

} // namespace

// A negative wrapWidth means no wrapping, so only the hard breaks make lines. Any other width is
// raised to at least 1 pixel, so a width of 0 puts one character on each line.
std::vector<std::string> layoutLines(const std::string &text, const Font &font, int wrapWidth)
{
    std::vector<std::string> lines;
    for (const std::string &para : splitBreaks(text)) {
        if (wrapWidth < 0)
            lines.push_back(para);
        else
            wrapParagraph(para, font, std::max(1, wrapWidth), lines);
    }
    return lines;
}

// y is the top of the line; the text sits on the baseline at y plus the font's ascent. An empty
// line draws nothing.
void drawTextLine(QPainter &p, int x, int y, const std::string &line, const Font &font,
                  Color color)
{
    if (line.empty())
        return;
    // The painter's font and pen are saved and restored, so callers drawing edges or fills
    // afterwards keep their own settings.
    p.save();
    p.setFont(fonts::qfont(font));
    p.setPen(qcolor(color));
    const int baseline = y + fonts::ascent(font);
    const bool symbol = fonts::isSymbolFont(font.name);
    // Monospaced and symbol fonts are drawn one byte at a time, each advancing by charAdvance. The
    // drawn width then equals what textWidth and wrapParagraph measured. Symbol-font bytes map
    // through symbolToUnicode, and all other bytes through Windows-1252.
    if (fonts::isMonospaced(font.name) || symbol) {
        // Each character in its own cell, so the line is exactly as wide as we measure it.
        int cx = x;
        for (unsigned char ch : line) {
            const QChar q = symbol ? fonts::symbolToUnicode(ch) : fonts::fromCp1252(ch);
            p.drawText(QPoint(cx, baseline), QString(q));
            cx += fonts::charAdvance(font, ch);
        }
    } else {
        p.drawText(QPoint(x, baseline), fonts::fromCp1252(line));
    }
    p.restore();
}

// Stacks the lines at textHeight each. underline is an index into the lines joined end to end
// without their breaks, and -1 draws no underline.
void drawTextBlock(QPainter &p, const QRect &rect, const std::vector<std::string> &lines,
                   const Font &font, Color color, Align align, bool centreVertically,
                   int underline)
{
    const int lineHeight = fonts::textHeight(font);
    int y = rect.top();
    // Centres the whole block: a 40-pixel rect holding two 13-pixel lines starts 7 pixels down.
    if (centreVertically)
        y = rect.top() + (rect.height() - lineHeight * int(lines.size())) / 2;
    int counted = 0;
    for (const std::string &line : lines) {
        const int w = fonts::textWidth(font, line);
        int x = rect.left();
        // QRect::right() is left + width - 1, hence the +1 when right-aligning: a 50-pixel line in
        // a rect from 0 to 99 starts at 50.
        if (align == Align::Center)
            x = rect.left() + (rect.width() - w) / 2;
        else if (align == Align::Right)
            x = rect.right() + 1 - w;
        drawTextLine(p, x, y, line, font, color);
        // The underlined character gets a one-pixel bar one pixel below the baseline, as wide as
        // that character's advance and never less than 1 pixel.
        if (underline >= counted && underline < counted + int(line.size())) {
            const int at = underline - counted;
            const int ux = x + fonts::textWidth(font, line.substr(0, std::size_t(at)));
            const int uw = fonts::charAdvance(font, static_cast<unsigned char>(line[std::size_t(at)]));
            const int uy = y + fonts::ascent(font) + 1;
            p.fillRect(ux, uy, std::max(1, uw), 1, qcolor(color));
        }
        counted += int(line.size());
        y += lineHeight;
    }
}

// Two-pixel sunken edge. The outer ring is shadow at top and left, highlight at bottom and right.
// The inner ring is dark shadow at top and left, light at bottom and right. Bottom and right are
// painted after top and left, so the corners they share take the bottom and right colours.
void drawSunkenEdge(QPainter &p, const QRect &r)
{
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    p.fillRect(l, t, r.width(), 1, qcolor(syscolors::ButtonShadow));
    p.fillRect(l, t, 1, r.height(), qcolor(syscolors::ButtonShadow));
    p.fillRect(l, b, r.width(), 1, qcolor(syscolors::ButtonHighlight));
    p.fillRect(rr, t, 1, r.height(), qcolor(syscolors::ButtonHighlight));
    p.fillRect(l + 1, t + 1, r.width() - 2, 1, qcolor(syscolors::ButtonDarkShadow));
    p.fillRect(l + 1, t + 1, 1, r.height() - 2, qcolor(syscolors::ButtonDarkShadow));
    p.fillRect(l + 1, b - 1, r.width() - 2, 1, qcolor(syscolors::ButtonLight));
    p.fillRect(rr - 1, t + 1, 1, r.height() - 2, qcolor(syscolors::ButtonLight));
}

// The raised counterpart: highlight top and left, dark shadow bottom and right, plus an inner
// shadow only on the bottom and right.
void drawRaisedEdge(QPainter &p, const QRect &r)
{
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    p.fillRect(l, t, r.width(), 1, qcolor(syscolors::ButtonHighlight));
    p.fillRect(l, t, 1, r.height(), qcolor(syscolors::ButtonHighlight));
    p.fillRect(l, b, r.width(), 1, qcolor(syscolors::ButtonDarkShadow));
    p.fillRect(rr, t, 1, r.height(), qcolor(syscolors::ButtonDarkShadow));
    p.fillRect(l + 1, b - 1, r.width() - 2, 1, qcolor(syscolors::ButtonShadow));
    p.fillRect(rr - 1, t + 1, 1, r.height() - 2, qcolor(syscolors::ButtonShadow));
}

// Etched groove: a shadow rectangle and a highlight rectangle one pixel apart. A rect narrower or
// lower than 2 pixels has no room and draws nothing.
void drawEtchedFrame(QPainter &p, const QRect &r)
{
    if (r.width() < 2 || r.height() < 2)
        return;
    p.save();
    p.setPen(qcolor(syscolors::ButtonShadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(qcolor(syscolors::ButtonHighlight));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    p.restore();
}

// ---- the control hook -------------------------------------------------------------------------

ControlHook::ControlHook(Control *control, QWidget *outer)
    : QObject(outer), m_control(control), m_outer(outer)
{
    // The hook is a child object of the outer widget, so Qt deletes it with that widget. The outer
    // widget's own events go through eventFilter from the start.
    watch(outer);
}

// Further widgets, such as a picture box's drawing area, can send their events to the same filter.
// Their positions are mapped into the outer widget's coordinates in eventFilter.
void ControlHook::watch(QWidget *w)
{
    w->installEventFilter(this);
}

namespace {

// Any button other than right or middle is reported as left.
MouseButton buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

// Builds the button bit set: left 1, right 2, middle 4. Left and right held together give 3, which
// may not be a named MouseButton value.
MouseButton buttonsOf(Qt::MouseButtons bs)
{
    int v = 0;
    if (bs & Qt::LeftButton)
        v |= 1;
    if (bs & Qt::RightButton)
        v |= 2;
    if (bs & Qt::MiddleButton)
        v |= 4;
    return static_cast<MouseButton>(v);
}

} // namespace

// Focus events run the focus handlers and always pass on to the widget. The four mouse events fall
// through to the handling below, and every other event passes untouched.
bool ControlHook::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    Control *c = m_control;
    switch (type) {
    case QEvent::FocusIn:
        if (c->onGotFocus)
            c->dispatch(c->onGotFocus);
        return false;
    case QEvent::FocusOut:
        if (c->onLostFocus)
            c->dispatch(c->onLostFocus);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    auto *me = static_cast<QMouseEvent *>(event);
    auto *w = static_cast<QWidget *>(watched);
    const QPoint local = me->position().toPoint();
    // A position from a watched child is mapped into outer-widget pixels, then toUnits turns it
    // into the control's own units. Without toUnits the handlers get pixels.
    const QPoint pos = (w == m_outer) ? local : w->mapTo(m_outer, local);
    const QPointF u = toUnits ? toUnits(pos) : QPointF(pos);
    const int shift = keys::shiftState(int(me->modifiers()));
    switch (type) {
    case QEvent::MouseButtonPress:
        // Remembers a press made on this control, so a release only counts as a click after a
        // press here.
        m_pressed = true;
        m_doubleClicked = false;
        if (c->onMouseDown) {
            // The handler is copied before it runs, so a handler that replaces onMouseDown does
            // not destroy the function being executed. Capturing by reference is fine because
            // dispatch calls it at once.
            const auto h = c->onMouseDown;
            c->dispatch([&] { h(buttonOf(me->button()), shift, u.x(), u.y()); });
        }
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: DblClick instead of MouseDown and Click.
        m_pressed = false;
        m_doubleClicked = true;
        if (c->onDblClick)
            c->dispatch(c->onDblClick);
        break;
    case QEvent::MouseButtonRelease: {
        // A click needs clickOnRelease, a press on this control, a release inside the outer
        // widget's rect and the left button. Dragging off the control before letting go gives
        // MouseUp but no Click.
        const bool inside = m_outer->rect().contains(pos);
        const bool click = clickOnRelease && m_pressed && inside &&
                           me->button() == Qt::LeftButton;
        m_pressed = false;
        if (c->onMouseUp) {
            const auto h = c->onMouseUp;
            c->dispatch([&] { h(buttonOf(me->button()), shift, u.x(), u.y()); });
        }
        // Click is raised after MouseUp, so MouseUp handlers see the release first.
        if (click)
            c->raiseClick();
        break;
    }
    case QEvent::MouseMove:
        if (c->onMouseMove) {
            const auto h = c->onMouseMove;
            c->dispatch([&] { h(buttonsOf(me->buttons()), shift, u.x(), u.y()); });
        }
        break;
    default:
        break;
    }
    // With consumeMouse the event is accepted and filtered out, so neither the widget nor its
    // parents see it.
    if (consumeMouse) {
        event->accept();
        return true;
    }
    return false;
}

} // namespace detail

// ---- Control ------------------------------------------------------------------------------------

struct Control::Impl {
    // The parent may be null, and then form is null too; the form is taken from the parent once,
    // at construction.
    Container *parent = nullptr;
    Form *form = nullptr;
    std::string name;
    int index = -1;
    // QPointer becomes null if Qt deletes the widget by other means, so the destructor and the
    // setters never touch a deleted widget.
    QPointer<QWidget> widget;
    ControlHook *hook = nullptr;
    // The last size passed to resized(). (-1, -1) forces the next applyGeometry to report.
    QSize pixelSize;
    // visible and enabled are kept here as well, so a widget supplied later by setWidget takes
    // them over.
    bool visible = true;
    bool enabled = true;
    Font font;
};

// The font is copied from the form when the control is made, so later changes to the form's font
// do not reach it. The control is registered with its form even when the form is null.
Control::Control(Container *parent, std::string name, int index)
    : Placement(0, 0), d(std::make_unique<Impl>())
{
    d->parent = parent;
    d->form = parent ? parent->form() : nullptr;
    d->name = std::move(name);
    d->index = index;
    if (d->form)
        d->font = d->form->font();
    FormAccess::addControl(d->form, this);
}

Control::~Control()
{
    FormAccess::removeControl(d->form, this);
    // The widget is unregistered first, so controlOf cannot find this half-destroyed control while
    // the hook and widget go.
    if (d->widget) {
        detail::unregisterWidget(d->widget);
        delete d->hook; // ends the connections and the event filter first
        delete d->widget.data();
    }
}

const std::string &Control::name() const { return d->name; }
int Control::index() const { return d->index; }
Container *Control::parent() const { return d->parent; }
QWidget *Control::widget() const { return d->widget; }
Form *Control::ownerForm() const { return d->form; }

// Replacing a widget keeps the old geometry, deletes the old hook and hides the old widget at
// once. The old widget itself is deleted later, because this may run inside one of its own events.
void Control::setWidget(QWidget *w)
{
    QRect old;
    if (d->widget) {
        old = d->widget->geometry();
        detail::unregisterWidget(d->widget);
        delete d->hook;
        d->hook = nullptr;
        d->widget->deleteLater();
        d->widget->hide();
    }
    d->widget = w;
    // The new widget is placed inside the parent's container widget, so child coordinates are
    // relative to it.
    if (d->parent && w->parentWidget() != d->parent->containerWidget())
        w->setParent(d->parent->containerWidget());
    d->hook = new ControlHook(this, w);
    detail::registerWidget(w, this);
    w->setEnabled(d->enabled);
    if (old.isValid())
        w->setGeometry(old);
    // Resetting the remembered size makes applyGeometry call resized() for the new widget even
    // when its size matches the old one.
    d->pixelSize = QSize(-1, -1);
    applyGeometry();
    // Visibility is applied last, so the widget first appears already at its place.
    w->setVisible(d->visible);
}

void Control::resized(int, int) {}

// Position and size are converted through the parent's scale. A size is the distance between its
// converted end and converted 0, so offset or flipped scales still give a positive size. If unit 0
// maps to pixel 50 and 10 units to pixel 150, a width of 10 is 100 pixels.
void Control::applyGeometry()
{
    if (!d->widget || !d->parent)
        return;
    Container *c = d->parent;
    const int x = toPixels(c->unitsToPixelsX(left()));
    const int y = toPixels(c->unitsToPixelsY(top()));
    const int w = toPixels(std::fabs(c->unitsToPixelsX(width()) - c->unitsToPixelsX(0)));
    const int h = toPixels(std::fabs(c->unitsToPixelsY(height()) - c->unitsToPixelsY(0)));
    d->widget->setGeometry(x, y, w, h);
    // resized() runs only when the pixel size actually changes; Label's relayout and PictureBox's
    // drawing area rely on that.
    if (d->pixelSize != QSize(w, h)) {
        d->pixelSize = QSize(w, h);
        resized(w, h);
    }
}

// The inverse of applyGeometry: the pixel size is turned into units and stored, and the position
// is kept. It needs a parent, because it dereferences it unconditionally.
void Control::setSizePixels(int widthPixels, int heightPixels)
{
    Container *c = d->parent;
    storeSize(std::fabs(c->pixelsToUnitsX(widthPixels) - c->pixelsToUnitsX(0)),
              std::fabs(c->pixelsToUnitsY(heightPixels) - c->pixelsToUnitsY(0)));
    applyGeometry();
}

const Font &Control::font() const { return d->font; }

bool Control::visible() const { return d->visible; }

void Control::setVisible(bool on)
{
    d->visible = on;
    if (d->widget)
        d->widget->setVisible(on);
}

bool Control::enabled() const { return d->enabled; }

// The repaint lets painted controls switch between their fore colour and GrayText.
void Control::setEnabled(bool on)
{
    d->enabled = on;
    if (d->widget) {
        d->widget->setEnabled(on);
        d->widget->update();
    }
}

void Control::setFocus()
{
    if (d->widget)
        d->widget->setFocus(Qt::OtherFocusReason);
}

// 0 brings the widget to the top among its siblings; any other value sends it to the bottom.
void Control::zOrder(int position)
{
    if (!d->widget)
        return;
    if (position == 0)
        d->widget->raise();
    else
        d->widget->lower();
}

void Control::refresh()
{
    if (d->widget)
        d->widget->update();
}

void Control::raiseClick()
{
    if (!onClick)
        return;
    const auto handler = onClick; // the handler may replace itself
    dispatch(handler);
}

// Every handler runs inside a HandlerScope on the owning form. An empty function is ignored.
void Control::dispatch(const std::function<void()> &fn)
{
    if (!fn)
        return;
    HandlerScope scope(d->form);
    fn();
}

// Gives code in detail access to the hook and the stored font without making them public members.
ControlHook *detail::ControlAccess::hook(const Control *c) { return c->d->hook; }
const Font &detail::ControlAccess::font(const Control *c) { return c->d->font; }
void detail::ControlAccess::setFont(Control *c, const Font &f) { c->d->font = f; }

// ---- picture box ------------------------------------------------------------------------------

namespace {

// Holds a pointer to the picture box's border width, so it always paints with the current width
// without being told of changes.
class PictureOuter : public QWidget {
public:
    // Opaque: the edge and the drawing area cover it, so its updates never repaint the
    // form beneath (a Paint handler that refreshes the box would otherwise paint for ever).
    PictureOuter(QWidget *parent, const int *border) : QWidget(parent), m_border(border)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With no border the drawing area covers the whole outer widget, so there is nothing of
        // its own to paint.
        if (*m_border == 0)
            return;
        QPainter p(this);
        detail::drawSunkenEdge(p, rect());
    }

private:
    const int *m_border;
};

// A widget that paints every pixel of itself with the function it is given (picture boxes'
// drawing areas, labels, frames). It takes no focus.
class PaintedWidget : public QWidget {
public:
    PaintedWidget(QWidget *parent, std::function<void(QPainter &)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_paint(p);
    }

private:
    std::function<void(QPainter &)> m_paint;
};

} // namespace

// border is the edge width in pixels. It starts at 1, and setBorderStyle only ever stores 0 or 2.
// inPaint marks that the Paint handler is running.
struct PictureBox::PImpl {
    Surface surface{1, 1};
    int border = 1;
    bool autoSize = false;
    PictureOuter *outer = nullptr;
    PaintedWidget *canvas = nullptr;
    bool inPaint = false;
};

PictureBox::PictureBox(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), p(std::make_unique<PImpl>())
{
    // The outer widget holds the edge; the canvas is its child and holds the drawing.
    p->outer = new PictureOuter(parent->containerWidget(), &p->border);
    // The Paint handler runs first, so its drawing lands on the surface before the image is copied
    // over the back colour. inPaint stops a nested Paint from inside the handler.
    p->canvas = new PaintedWidget(p->outer, [this](QPainter &painter) {
        // A Paint handler may draw; what it draws shows in this same repaint.
        if (onPaint && !p->inPaint) {
            p->inPaint = true;
            dispatch(onPaint);
            p->inPaint = false;
        }
        const QImage &img = p->surface.image();
        painter.fillRect(p->canvas->rect(), qcolor(p->surface.backColor()));
        painter.drawImage(0, 0, img);
    });
    // Any change to the surface asks for a repaint of the canvas, except during Paint, where the
    // current repaint already shows it.
    p->surface.setChangedCallback([this] {
        if (!p->inPaint && p->canvas)
            p->canvas->update();
    });
    p->outer->setFocusPolicy(Qt::NoFocus);
    setWidget(p->outer);
    ControlHook *hook = ControlAccess::hook(this);
    hook->clickOnRelease = true;
    hook->consumeMouse = true;
    // The canvas is watched as well, so presses on the drawing area reach the same mouse handlers
    // as presses on the edge.
    hook->watch(p->canvas);
    // Subtracting the border turns outer-widget pixels into canvas pixels, which the surface then
    // scales: with border 2, a press at (12, 7) is canvas pixel (10, 5).
    hook->toUnits = [this](QPoint pos) {
        const double px = pos.x() - p->border;
        const double py = pos.y() - p->border;
        return QPointF(p->surface.toUserX(px), p->surface.toUserY(py));
    };
    p->canvas->setMouseTracking(true);
    p->outer->setMouseTracking(true);
    // With the initial 1-pixel border this gives a 98 by 98 drawing area.
    setSizePixels(100, 100);
}

PictureBox::~PictureBox()
{
    // The callback is cleared first, so changes to the surface while it is destroyed do not reach
    // the box's members.
    p->surface.setChangedCallback(nullptr);
}

Surface &PictureBox::surface() { return p->surface; }
const Surface &PictureBox::surface() const { return p->surface; }
// The stored value is the edge width in pixels; the property reads 0 or 1 as it was set.
int PictureBox::borderStyle() const { return p->border == 0 ? 0 : 1; }

// 0 removes the edge; any other style gives a 2-pixel sunken edge. The outer size stays the same,
// so the drawing area changes: a 100-pixel box with border 2 draws in 96 pixels.
void PictureBox::setBorderStyle(int style)
{
    const int b = style == 0 ? 0 : 2;
    if (b == p->border)
        return;
    p->border = b;
    resized(widget()->width(), widget()->height());
    widget()->update();
}

bool PictureBox::autoSize() const { return p->autoSize; }

void PictureBox::setAutoSize(bool on)
{
    p->autoSize = on;
    if (on)
        fitToPicture();
}

// Sizes the box to the picture plus the border on both sides. Without a picture nothing changes.
void PictureBox::fitToPicture()
{
    const QImage &pic = p->surface.picture();
    if (pic.isNull())
        return;
    setSizePixels(pic.width() + 2 * p->border, pic.height() + 2 * p->border);
}

void PictureBox::setPicture(const QImage &picture)
{
    // The box takes the picture's size first, so that the whole picture fits the surface.
    if (p->autoSize && !picture.isNull())
        setSizePixels(picture.width() + 2 * p->border, picture.height() + 2 * p->border);
    // The canvas update covers the case where the surface's change callback does not fire.
    p->surface.setPicture(picture);
    p->canvas->update();
}

int PictureBox::innerWidth() const { return p->surface.width(); }
int PictureBox::innerHeight() const { return p->surface.height(); }

// The inner size never goes below 0. The surface is resized only when its size really differs.
void PictureBox::resized(int widthPixels, int heightPixels)
{
    const int iw = std::max(0, widthPixels - 2 * p->border);
    const int ih = std::max(0, heightPixels - 2 * p->border);
    p->canvas->setGeometry(p->border, p->border, iw, ih);
    if (iw != p->surface.width() || ih != p->surface.height())
        p->surface.resize(iw, ih);
}

// Controls placed in a picture box sit on the drawing area and use the surface's scale.
QWidget *PictureBox::containerWidget() { return p->canvas; }
double PictureBox::unitsToPixelsX(double units) const { return p->surface.toPixelX(units); }
double PictureBox::unitsToPixelsY(double units) const { return p->surface.toPixelY(units); }
double PictureBox::pixelsToUnitsX(double pixels) const { return p->surface.toUserX(pixels); }
double PictureBox::pixelsToUnitsY(double pixels) const { return p->surface.toUserY(pixels); }
Form *PictureBox::form() { return ownerForm(); }

// ---- label ------------------------------------------------------------------------------------

struct Label::LImpl {
    std::string caption;
    Align align = Align::Left;
    bool wordWrap = false;
    bool autoSize = false;
    bool transparent = false;
    bool border = false;
    Color back = syscolors::ButtonFace;
    Color fore = syscolors::WindowText;
    std::vector<std::string> lines;
    // The mnemonic's index into the laid-out lines, or -1.
    int underline = -1;
    // Set while relayout resizes the label, so the resulting resized() does not lay out again.
    bool relayingOut = false;
};

Label::Label(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), l(std::make_unique<LImpl>())
{
    // The caption is drawn from the top of the area inside the edge, not centred vertically. A
    // disabled label draws in GrayText.
    auto *w = new PaintedWidget(parent->containerWidget(), [this](QPainter &p) {
        const QRect r = widget()->rect();
        if (!l->transparent)
            p.fillRect(r, qcolor(l->back));
        const int b = l->border ? 2 : 0;
        if (l->border)
            detail::drawSunkenEdge(p, r);
        const Color fore = enabled() ? l->fore : syscolors::GrayText;
        detail::drawTextBlock(p, r.adjusted(b, b, -b, -b), l->lines, font(), fore, l->align,
                              false, l->underline);
    });
    setWidget(w);
    ControlHook *hook = ControlAccess::hook(this);
    hook->clickOnRelease = true;
    hook->consumeMouse = true;
    // The difference from pixel 0 removes the parent's origin, so mouse positions are offsets from
    // the label's top-left in the parent's units.
    hook->toUnits = [this](QPoint pos) {
        Container *c = this->parent();
        return QPointF(c->pixelsToUnitsX(pos.x()) - c->pixelsToUnitsX(0),
                       c->pixelsToUnitsY(pos.y()) - c->pixelsToUnitsY(0));
    };
    // 81 by 17 pixels is the size a new label starts with.
    setSizePixels(81, 17);
}

Label::~Label() = default;

const std::string &Label::caption() const { return l->caption; }

void Label::setCaption(const std::string &text)
{
    l->caption = text;
    relayout();
}

void Label::setAlignment(Align a)
{
    l->align = a;
    widget()->update();
}

Align Label::alignment() const { return l->align; }

void Label::setWordWrap(bool on)
{
    l->wordWrap = on;
    relayout();
}

bool Label::wordWrap() const { return l->wordWrap; }

void Label::setAutoSize(bool on)
{
    l->autoSize = on;
    relayout();
}

bool Label::autoSize() const { return l->autoSize; }

void Label::setBackColor(Color c)
{
    l->back = c;
    widget()->update();
}

void Label::setForeColor(Color c)
{
    l->fore = c;
    widget()->update();
}

void Label::setBackTransparent(bool on)
{
    l->transparent = on;
    // Clearing the opaque attribute lets Qt paint what is underneath before the label's text.
    widget()->setAttribute(Qt::WA_OpaquePaintEvent, !on);
    widget()->update();
}

bool Label::backTransparent() const { return l->transparent; }

void Label::setBorder(bool on)
{
    l->border = on;
    relayout();
}

void Label::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    relayout();
}

const Font &Label::font() const { return ControlAccess::font(this); }
Color Label::backColor() const { return l->back; }
Color Label::foreColor() const { return l->fore; }
std::vector<std::string> Label::lines() const { return l->lines; }

// Only outside sizes lay out again; the size set by relayout itself is skipped.
void Label::resized(int, int)
{
    if (!l->relayingOut)
        relayout();
}

void Label::relayout()
{
    const detail::Mnemonic m = detail::parseMnemonic(l->caption);
    l->underline = m.underline;
    const int b = l->border ? 2 : 0;
    const Font &f = font();
    // autoSize without wordWrap sizes the label to its widest line and its line count.
    // "Ab\nLonger" gives two lines, 2 × textHeight + 4 pixels high with a border.
    if (l->autoSize && !l->wordWrap) {
        // Grows to the caption in both directions; only the breaks in it make lines.
        l->lines = detail::layoutLines(m.text, f, -1);
        int w = 0;
        for (const std::string &line : l->lines)
            w = std::max(w, fonts::textWidth(f, line));
        l->relayingOut = true;
        setSizePixels(w + 2 * b, fonts::textHeight(f) * int(l->lines.size()) + 2 * b);
        l->relayingOut = false;
    } else {
        // Otherwise the caption wraps to the current inner width. With autoSize only the height
        // then follows the line count, and the width stays.
        const int inner = widget()->width() - 2 * b;
        l->lines = detail::layoutLines(m.text, f, inner);
        if (l->autoSize) {
            l->relayingOut = true;
            setSizePixels(widget()->width(), fonts::textHeight(f) * int(l->lines.size()) + 2 * b);
            l->relayingOut = false;
        }
    }
    widget()->update();
}

// ---- frame --------------------------------------------------------------------------------------

struct Frame::FImpl {
    std::string caption;
    Color back = syscolors::ButtonFace;
};

Frame::Frame(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), f(std::make_unique<FImpl>())
{
    // When there is a caption, the groove starts half a text line down: with a text height of 16
    // its top is at 8. The caption is drawn 8 pixels in, on a patch of back colour that hides the
    // groove behind it.
    auto *w = new PaintedWidget(parent->containerWidget(), [this](QPainter &p) {
        const QRect r = widget()->rect();
        p.fillRect(r, qcolor(f->back));
        const Font &ft = font();
        const detail::Mnemonic m = detail::parseMnemonic(f->caption);
        // The groove runs through the middle of the caption's line.
        const int top = m.text.empty() ? 0 : fonts::textHeight(ft) / 2;
        detail::drawEtchedFrame(p, r.adjusted(0, top, 0, 0));
        if (!m.text.empty()) {
            const int tw = fonts::textWidth(ft, m.text);
            // The patch is two pixels wider than the text, and the text is indented by one of
            // them.
            const QRect cap(8, 0, tw + 2, fonts::textHeight(ft));
            p.fillRect(cap, qcolor(f->back));
            const Color fore = enabled() ? syscolors::WindowText : syscolors::GrayText;
            detail::drawTextBlock(p, cap.adjusted(1, 0, 0, 0), {m.text}, ft, fore, Align::Left,
                                  false, m.underline);
        }
    });
    setWidget(w);
    ControlHook *hook = ControlAccess::hook(this);
    hook->clickOnRelease = true;
    hook->consumeMouse = true;
    // Pixel offsets are scaled by TwipsPerPixel, the same fixed scale the frame gives its children
    // below.
    hook->toUnits = [](QPoint pos) {
        return QPointF(pos.x() * double(TwipsPerPixel), pos.y() * double(TwipsPerPixel));
    };
    setSizePixels(120, 80);
}

Frame::~Frame() = default;

const std::string &Frame::caption() const { return f->caption; }

void Frame::setCaption(const std::string &text)
{
    f->caption = text;
    widget()->update();
}

void Frame::setBackColor(Color c)
{
    f->back = c;
    widget()->update();
}

void Frame::setFont(const Font &ft)
{
    ControlAccess::setFont(this, ft);
    widget()->update();
}

// Children of a frame are placed directly on its widget, in twips measured from its top-left
// corner.
QWidget *Frame::containerWidget() { return widget(); }
double Frame::unitsToPixelsX(double units) const { return units / TwipsPerPixel; }
double Frame::unitsToPixelsY(double units) const { return units / TwipsPerPixel; }
double Frame::pixelsToUnitsX(double pixels) const { return pixels * TwipsPerPixel; }
double Frame::pixelsToUnitsY(double pixels) const { return pixels * TwipsPerPixel; }
Form *Frame::form() { return ownerForm(); }

} // namespace platform
