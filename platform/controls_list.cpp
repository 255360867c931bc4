// List boxes (sorted as a person reads a class list, ListIndex from code raises Click), text boxes (MaxLength in bytes, password character, key filter) and the tabbed
// dialog.

#include "platform/forms_internal.h"
#include "platform/runtime.h"

#include <QLineEdit>
#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextBlock>
#include <QValidator>

#include <algorithm>
#include <iterator>

namespace platform {

using detail::ControlAccess;
using detail::qcolor;

// ---- list box -----------------------------------------------------------------------------------

namespace {

// The letter a Windows-1252 byte is read as in a sorted list: capitals for small letters, the
// base letter for an accented one, two letters for a ligature; any other byte stands for
// itself.
const char *foldedLetters(unsigned char c)
{
    // Indexed by byte minus 0x80. A nullptr entry means the byte has no folded form and is copied
    // as it stands.
    static const char *const high[128] = {
        // 0x80
        nullptr, nullptr, nullptr, "F", nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, "S", nullptr, "OE", nullptr, "Z", nullptr,
        // 0x90
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, "S", nullptr, "OE", nullptr, "Z", "Y",
        // 0xA0
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        // 0xB0
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        // 0xC0
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
        // 0xD0
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "SS",
        // 0xE0
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
        // 0xF0
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "Y",
    };
    // Bytes below 0x80 never use the table; readingKey turns a-z into capitals itself.
    return c >= 0x80 ? high[c - 0x80] : nullptr;
}

// Builds the sort key one byte at a time. A table entry can have two letters, so the key may be
// longer than the text. For example, "b" and "B" both give the key "B".
std::string readingKey(const std::string &text)
{
    std::string key;
    key.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            key.push_back(static_cast<char>(c - 32));
        else if (const char *letters = foldedLetters(c))
            key += letters;
        else
            key.push_back(ch);
    }
    return key;
}

// Rows drawn by us: one line of the list's font each, the selected one in the highlight
// colours, the text from the list's own Windows-1252 entries.
class ListDelegate : public QStyledItemDelegate {
public:
    // Both functions are stored and called later: `paint` for each visible row and `rowHeight` for
    // every size hint.
    ListDelegate(QObject *parent, std::function<void(QPainter &, const QRect &, int)> paint,
                 std::function<int()> rowHeight)
        : QStyledItemDelegate(parent), m_paint(std::move(paint)), m_rowHeight(std::move(rowHeight))
    {
    }
    // The option's selection state is ignored. The paint function decides the highlight from the
    // list's own index.
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        m_paint(*p, option.rect, index.row());
    }
    // Width 1 is enough because the view has uniform item sizes and no horizontal scroll bar, so
    // only the height matters.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(1, m_rowHeight());
    }

private:
    std::function<void(QPainter &, const QRect &, int)> m_paint;
    std::function<int()> m_rowHeight;
};

// The entries as the view sees them: the list's own Windows-1252 strings.
class ListModel : public QAbstractListModel {
public:
    // Holds no entries of its own. `count` and `entry` read the list's storage on demand, whether
    // the entries are stored or made.
    ListModel(std::function<int()> count, std::function<std::string(int)> entry)
        : m_count(std::move(count)), m_entry(std::move(entry))
    {
    }
    int rowCount(const QModelIndex &parent) const override
    {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : m_count();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the display role is answered, and only for rows inside the current count; anything
        // else gets an empty QVariant.
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= m_count())
            return {};
        return fonts::fromCp1252(m_entry(index.row()));
    }
    // These thin wrappers expose Qt's protected begin/end calls so the list box can bracket each
    // change; every begin must be followed by its matching end.
    void beginInsert(int at) { beginInsertRows(QModelIndex(), at, at); }
    // `n` must be at least 1. For example, at = 3 and n = 2 announce rows 3 and 4.
    void beginInsertMany(int at, int n) { beginInsertRows(QModelIndex(), at, at + n - 1); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int at) { beginRemoveRows(QModelIndex(), at, at); }
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

private:
    std::function<int()> m_count;
    std::function<std::string(int)> m_entry;
};

} // namespace

// Orders texts by reading key first and by raw bytes only when the keys match. "abc" and "ABC"
// share the key "ABC", so the bytes decide: "ABC" comes before "abc". Two texts are equal only
// when their bytes are identical.
bool listOrderLess(const std::string &a, const std::string &b)
{
    const std::string ka = readingKey(a);
    const std::string kb = readingKey(b);
    if (ka != kb)
        return ka < kb; // std::string compares its bytes unsigned
    return a < b;
}

struct ListBox::LImpl {
    std::vector<std::string> items;
    // A list of made entries (setItemSource): `items` is empty meanwhile.
    int madeCount = -1;
    std::function<std::string(int)> made;
    bool sorted = false;
    // -1 means nothing is selected. Otherwise it is the row that paint highlights, whatever Qt's
    // own selection says.
    int index = -1;
    // Raised around model and selection changes made by code, so the currentChanged handler does
    // not take them for a pick by the user.
    bool fromCode = false;
    Color back = syscolors::Window;
    Color fore = syscolors::WindowText;
    QListView *w = nullptr;
    ListModel *model = nullptr;

    // Puts the view's current row where the list's index is, without raising anything;
    // `reveal` scrolls the selected entry into view.
    int count() const { return madeCount >= 0 ? madeCount : int(items.size()); }
    std::string entry(int at) const { return madeCount >= 0 ? made(at) : items[std::size_t(at)]; }
    // Entries are to be added, removed or sorted: made ones become stored ones first.
    void store()
    {
        // Calls `made` once per entry and then drops it. The row count and texts stay the same, so
        // the model is not told of any change.
        if (madeCount < 0)
            return;
        std::vector<std::string> stored;
        stored.reserve(std::size_t(madeCount));
        for (int i = 0; i < madeCount; ++i)
            stored.push_back(made(i));
        madeCount = -1;
        made = nullptr;
        items = std::move(stored);
    }

    // Called after every change to `index` made by code. `fromCode` keeps the selection change
    // from coming back as a user pick.
    void sync(bool reveal)
    {
        fromCode = true;
        if (index < 0) {
            // An index of -1 leaves the view with no selection at all.
            w->selectionModel()->clear();
        } else {
            const QModelIndex i = model->index(index);
            // ClearAndSelect leaves exactly the one row selected and makes it current.
            w->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            if (reveal) {
                // The layout is forced first so scrollTo sees the rows as they are now, including
                // ones inserted a moment ago.
                w->doItemsLayout();
                w->scrollTo(i, QAbstractItemView::EnsureVisible);
            }
        }
        fromCode = false;
        // The viewport is repainted because the highlight comes from `index`, not from Qt's
        // selection.
        w->viewport()->update();
    }
};

ListBox::ListBox(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), l(std::make_unique<LImpl>())
{
    l->w = new QListView(parent->containerWidget());
    QListView *w = l->w;
    // The model reaches the entries through `l`, so it sees stored and made entries alike without
    // copying them.
    l->model = new ListModel([this] { return l->count(); }, [this](int at) { return l->entry(at); });
    // Parented to the view, so the model is deleted together with it.
    l->model->setParent(w);
    w->setModel(l->model);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling per item makes the scroll bar value a row number, which topIndex and setTopIndex
    // rely on.
    w->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setTextElideMode(Qt::ElideNone);
    w->setUniformItemSizes(true);
    w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    w->setLineWidth(2);
    w->setItemDelegate(new ListDelegate(
        w,
        [this](QPainter &p, const QRect &r, int row) {
            // Rows outside the current count are not drawn at all.
            if (row < 0 || row >= l->count())
                return;
            const bool selected = row == l->index;
            p.fillRect(r, qcolor(selected ? syscolors::Highlight : l->back));
            Color fore = selected ? syscolors::HighlightText : l->fore;
            if (!enabled())
                fore = syscolors::GrayText;
            p.save();
            // The clip keeps a long entry from drawing past its row.
            p.setClipRect(r);
            detail::drawTextLine(p, r.left() + 2, r.top(), l->entry(row), font(), fore);
            p.restore();
        },
        [this] { return fonts::textHeight(font()); }));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, qcolor(l->back));
    w->setPalette(pal);
    w->setFont(fonts::qfont(font()));
    setWidget(w);
    // Only a current-row change with no `fromCode` set, and with a valid row, counts as a pick by
    // the user.
    QObject::connect(w->selectionModel(), &QItemSelectionModel::currentChanged,
                     ControlAccess::hook(this), [this](const QModelIndex &current) {
                         if (!l->fromCode && current.isValid())
                             ControlAccess::userSelectRow(this, current.row());
                     });
    // A double click raises DblClick only when a handler is set. It does not change the selection
    // itself.
    QObject::connect(w, &QAbstractItemView::doubleClicked, ControlAccess::hook(this),
                     [this](const QModelIndex &) {
                         if (onDblClick)
                             dispatch(onDblClick);
                     });
    // The default size is 120x97 pixels.
    setSizePixels(120, 97);
}

ListBox::~ListBox() = default;

void detail::ControlAccess::userSelectRow(ListBox *lb, int row)
{
    lb->userSelected(row);
}

// Ignores -1 and the row that is already selected. Otherwise it stores the row, repaints, then
// raises Click followed by Change.
void ListBox::userSelected(int row)
{
    if (row < 0 || row == l->index)
        return;
    l->index = row;
    l->w->viewport()->update();
    raiseClick();
    if (onChange)
        dispatch(onChange);
}

// Turning sorting off leaves the current order as it is. Turning it on sorts once, and addItem
// keeps the order from then on.
void ListBox::setSorted(bool on)
{
    l->sorted = on;
    if (!on)
        return;
    l->store();
    // Entries added before sorting was turned on take their sorted places.
    const std::string selected = l->index >= 0 ? l->items[std::size_t(l->index)] : std::string();
    const bool hadSelection = l->index >= 0;
    l->fromCode = true;
    // A model reset is used instead of row moves, and `fromCode` covers any selection change Qt
    // makes during it.
    l->model->beginReset();
    // A stable sort, though texts that compare equal under listOrderLess are byte-for-byte
    // identical anyway.
    std::stable_sort(l->items.begin(), l->items.end(), listOrderLess);
    l->model->endReset();
    l->fromCode = false;
    if (hadSelection) {
        // Equal texts are identical, so lower_bound lands on the first copy of the selected text.
        // That copy becomes the selection.
        auto it = std::lower_bound(l->items.begin(), l->items.end(), selected, listOrderLess);
        l->index = int(it - l->items.begin());
    }
    // The selection is moved to its new row without scrolling it into view.
    l->sync(false);
}

bool ListBox::sorted() const { return l->sorted; }

void ListBox::addItem(const std::string &text)
{
    l->store();
    int at = int(l->items.size());
    // After its equals, so that a name added twice keeps the order of adding.
    if (l->sorted)
        at = int(std::upper_bound(l->items.begin(), l->items.end(), text, listOrderLess) -
                 l->items.begin());
    addItem(text, at);
}

// Inserts at a given row, where at equal to the count appends. Positions outside 0..count go to
// endProgram.
void ListBox::addItem(const std::string &text, int at)
{
    l->store();
    if (at < 0 || at > int(l->items.size()))
        endProgram("Invalid procedure call or argument: " + name() + ".AddItem " +
                   std::to_string(at));
    l->fromCode = true;
    l->model->beginInsert(at);
    l->items.insert(l->items.begin() + at, text);
    l->model->endInsert();
    l->fromCode = false;
    // A selection at or after the insert point moves down one row so the same entry stays
    // selected. For example, index 2 with an insert at 1 becomes index 3.
    if (l->index >= at) {
        ++l->index;
        l->sync(false);
    }
}

// A sorted list adds the texts one at a time so each finds its place. An unsorted one appends them
// in a single insert, which leaves the selection untouched.
void ListBox::addItems(std::vector<std::string> texts)
{
    if (l->sorted) {
        for (const std::string &text : texts)
            addItem(text);
        return;
    }
    if (texts.empty())
        return;
    l->store();
    const int at = int(l->items.size());
    l->fromCode = true;
    l->model->beginInsertMany(at, int(texts.size()));
    l->items.insert(l->items.end(), std::make_move_iterator(texts.begin()),
                    std::make_move_iterator(texts.end()));
    l->model->endInsert();
    l->fromCode = false;
}

// Removing the selected entry clears the selection without raising Click. Removing an entry above
// the selection moves the selection up one row.
void ListBox::removeItem(int at)
{
    l->store();
    if (at < 0 || at >= int(l->items.size()))
        endProgram("Invalid procedure call or argument: " + name() + ".RemoveItem " +
                   std::to_string(at));
    l->fromCode = true;
    l->model->beginRemove(at);
    l->items.erase(l->items.begin() + at);
    l->model->endRemove();
    l->fromCode = false;
    if (l->index == at)
        l->index = -1;
    else if (l->index > at)
        --l->index;
    l->sync(false);
}

// Drops a made source as well, so store() is not needed first.
void ListBox::clear()
{
    l->fromCode = true;
    l->model->beginReset();
    l->items.clear();
    l->madeCount = -1;
    l->made = nullptr;
    l->model->endReset();
    l->fromCode = false;
    l->index = -1;
    l->sync(false);
}

int ListBox::listCount() const { return l->count(); }

// Indexes from 0 to count - 1 are accepted; anything else goes to endProgram.
std::string ListBox::list(int at) const
{
    if (at < 0 || at >= l->count())
        endProgram("Invalid property array index: " + name() + ".List(" + std::to_string(at) +
                   ")");
    return l->entry(at);
}

// A sorted list is refused. A negative count becomes 0. The stored entries and their memory are
// released, and the selection is cleared without any event.
void ListBox::setItemSource(int count, std::function<std::string(int)> entry)
{
    if (l->sorted)
        endProgram("A sorted list keeps its own entries: " + name());
    l->fromCode = true;
    l->model->beginReset();
    l->items.clear();
    l->items.shrink_to_fit();
    l->madeCount = std::max(0, count);
    l->made = std::move(entry);
    l->model->endReset();
    l->fromCode = false;
    l->index = -1;
    l->sync(false);
}

int ListBox::listIndex() const { return l->index; }

// Accepts -1 to count - 1. Going from -1 to -1 raises nothing, setting any row raises Click even
// when it is the current row, and Change follows only when the index actually differs.
void ListBox::setListIndex(int at)
{
    if (at < -1 || at >= l->count())
        endProgram("Invalid property value: " + name() + ".ListIndex = " + std::to_string(at));
    const int old = l->index;
    l->index = at;
    l->sync(true);
    // Setting an entry always raises Click; clearing only when something was selected.
    if (at >= 0 || old != -1)
        raiseClick();
    if (old != at && onChange)
        dispatch(onChange);
}

// Because the view scrolls per item, the scroll bar value is the first visible row.
int ListBox::topIndex() const { return l->w->verticalScrollBar()->value(); }

void ListBox::setTopIndex(int at)
{
    // An empty list still accepts 0, because the upper bound is never below 1.
    if (at < 0 || at >= std::max(1, l->count()))
        endProgram("Invalid property value: " + name() + ".TopIndex = " + std::to_string(at));
    l->w->doItemsLayout(); // the scroll range follows the entries at once
    l->w->verticalScrollBar()->setValue(at);
}

// The row height follows the font, so the items are laid out again at once.
void ListBox::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    l->w->setFont(fonts::qfont(f));
    l->w->doItemsLayout();
    l->w->viewport()->update();
}

// The palette's Base colour shows below the last row. The rows themselves are filled by the paint
// function from `back`.
void ListBox::setBackColor(Color c)
{
    l->back = c;
    QPalette pal = l->w->palette();
    pal.setColor(QPalette::Base, qcolor(c));
    l->w->setPalette(pal);
    l->w->viewport()->update();
}

// Only the paint function reads the fore colour, so a repaint is all that is needed.
void ListBox::setForeColor(Color c)
{
    l->fore = c;
    l->w->viewport()->update();
}

// ---- text box -----------------------------------------------------------------------------------

namespace {

// Only text that Windows-1252 can hold gets in (typing, pasting), and MaxLength stops the text
// from growing past it; text set from code may be longer, and can still be shortened.
class Cp1252Validator : public QValidator {
public:
    // Keeps pointers into the text box's fields, so later changes to MaxLength and to the previous
    // text count without making a new validator.
    Cp1252Validator(QObject *parent, const int *maxLength, const QString *previous)
        : QValidator(parent), m_maxLength(maxLength), m_previous(previous)
    {
    }
    State validate(QString &input, int &) const override
    {
        // Any text that Windows-1252 cannot hold is refused outright.
        if (!fonts::toCp1252(input))
            return Invalid;
        // Text over the limit is refused only when it is longer than before. With a limit of 5 and
        // 8 characters set from code, typing a 9th is refused, while deleting down to 7 is
        // accepted.
        if (*m_maxLength > 0 && input.size() > *m_maxLength && input.size() > m_previous->size())
            return Invalid;
        return Acceptable;
    }

private:
    const int *m_maxLength;
    const QString *m_previous;
};

// Shows the text box's own password character.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(char c) : m_char(c) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *ret) const override
    {
        // Maps the stored Windows-1252 byte to its Unicode character for Qt.
        if (hint == SH_LineEdit_PasswordCharacter)
            return fonts::fromCp1252(static_cast<unsigned char>(m_char)).unicode();
        // A delay of 0 means the character just typed is masked straight away.
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    char m_char;
};

// Text that cannot be converted yields an empty string. Each \n becomes \r\n, so "a\nb" gives the
// 4 bytes "a\r\nb".
std::string toCrLf(const QString &plain)
{
    std::string s = fonts::toCp1252(plain).value_or(std::string());
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        if (ch == '\n')
            out += "\r\n";
        else
            out.push_back(ch);
    }
    return out;
}

// Both \r\n and a lone \r become \n, and a lone \n is kept. "a\r\nb\rc" becomes "a\nb\nc".
QString fromCrLf(const std::string &text)
{
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            s.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            s.push_back(text[i]);
        }
    }
    return fonts::fromCp1252(s);
}

} // namespace

struct TextBox::TImpl {
    // Exactly one of `line` and `multi` is set at a time, and `multiLine` says which.
    QLineEdit *line = nullptr;
    QPlainTextEdit *multi = nullptr;
    // 0 means no limit.
    int maxLength = 0;
    // 0 means the text is shown in clear.
    char password = 0;
    bool locked = false;
    bool multiLine = false;
    Align align = Align::Left;
    Color back = syscolors::Window;
    Color fore = syscolors::WindowText;
    QString lastGood; // the text before the last change (a paste that breaks the rules goes back to it)
    // Raised while code replaces the multi-line text, so the textChanged handler neither rolls it
    // back nor raises Change.
    bool restoring = false;

    QWidget *widget() const { return line ? static_cast<QWidget *>(line) : multi; }
    // Counts bytes the way text() returns them, with each line break counted as two.
    int bytes() const { return int(toCrLf(multi->toPlainText()).size()); }
};

// A text box always starts out single-line; setMultiLine swaps the widget later.
TextBox::TextBox(Container *parent, std::string name, int index)
    : Control(parent, std::move(name), index), t(std::make_unique<TImpl>())
{
    t->line = new QLineEdit(parent->containerWidget());
    setWidget(t->line);
    applyAll();
    setSizePixels(100, 25);
}

TextBox::~TextBox() = default;

bool detail::ControlAccess::isMultiLine(const TextBox *tb)
{
    return tb->t->multiLine;
}

// Applies every property to the current widget and connects its signals (after the widget
// was made or replaced).
void TextBox::applyAll()
{
    QWidget *w = t->widget();
    w->setFont(fonts::qfont(font()));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, qcolor(t->back));
    pal.setColor(QPalette::Text, qcolor(t->fore));
    w->setPalette(pal);
    const Qt::Alignment a = t->align == Align::Right    ? Qt::AlignRight
                            : t->align == Align::Center ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    // Connections are made with this context object, so they end when it goes away.
    QObject *context = ControlAccess::hook(this);
    if (t->line) {
        // `lastGood` starts from the text already in the new widget.
        t->lastGood = t->line->text();
        // A new validator is made for each new line edit and parented to it.
        t->line->setValidator(new Cp1252Validator(t->line, &t->maxLength, &t->lastGood));
        t->line->setReadOnly(t->locked);
        t->line->setAlignment(a | Qt::AlignVCenter);
        if (t->password != 0) {
            // A new style is made each time and parented to the line edit.
            auto *style = new PasswordStyle(t->password);
            style->setParent(t->line);
            t->line->setStyle(style);
            t->line->setEchoMode(QLineEdit::Password);
        } else {
            t->line->setEchoMode(QLineEdit::Normal);
        }
        // For a single line, the validator has already refused bad input, so every change is
        // recorded as good and raises Change.
        QObject::connect(t->line, &QLineEdit::textChanged, context, [this] {
            t->lastGood = t->line->text();
            if (onChange)
                dispatch(onChange);
        });
    } else {
        t->multi->setReadOnly(t->locked);
        t->lastGood = t->multi->toPlainText();
        // QPlainTextEdit has no validator, so each change is checked afterwards. Bad text is
        // rolled back to `lastGood`, the cursor goes to the end, and no Change is raised.
        QObject::connect(t->multi, &QPlainTextEdit::textChanged, context, [this] {
            if (t->restoring)
                return;
            const QString now = t->multi->toPlainText();
            // With MaxLength 10 and 9 bytes of text, pressing Enter adds 2 bytes for 11, so the
            // change is rolled back.
            if (!fonts::toCp1252(now) || (t->maxLength > 0 && t->bytes() > t->maxLength)) {
                t->restoring = true;
                t->multi->setPlainText(t->lastGood);
                t->multi->moveCursor(QTextCursor::End);
                t->restoring = false;
                return;
            }
            t->lastGood = now;
            if (onChange)
                dispatch(onChange);
        });
    }
}

// The single-line text converts directly, with an empty string if it cannot be converted. The
// multi-line text comes back with \r\n line breaks.
std::string TextBox::text() const
{
    if (t->line)
        return fonts::toCp1252(t->line->text()).value_or(std::string());
    return toCrLf(t->multi->toPlainText());
}

// The single-line case leaves Change to the textChanged handler. The multi-line case suppresses
// the handler, records the text as good and raises Change here, so neither the character check nor
// MaxLength is applied.
void TextBox::setText(const std::string &text)
{
    if (t->line) {
        t->line->setText(fonts::fromCp1252(text));
        return;
    }
    t->restoring = true;
    t->multi->setPlainText(fromCrLf(text));
    t->lastGood = t->multi->toPlainText();
    t->restoring = false;
    if (onChange)
        dispatch(onChange);
}

void TextBox::setMaxLength(int n)
{
    if (n < 0)
        endProgram("Invalid property value: " + name() + ".MaxLength");
    t->maxLength = n; // limits typing from now on; the text already there stays
}

int TextBox::maxLength() const { return t->maxLength; }

// On a multi-line box the character is only stored, and applyAll uses it when the box becomes
// single-line again.
void TextBox::setPasswordChar(char c)
{
    t->password = c;
    if (t->line) {
        if (c != 0) {
            auto *style = new PasswordStyle(c);
            style->setParent(t->line);
            t->line->setStyle(style);
            t->line->setEchoMode(QLineEdit::Password);
        } else {
            t->line->setEchoMode(QLineEdit::Normal);
        }
    }
}

char TextBox::passwordChar() const { return t->password; }

// A single-line box returns the masked text when a password character is set.
QString TextBox::displayText() const
{
    return t->line ? t->line->displayText() : t->multi->toPlainText();
}

void TextBox::setLocked(bool on)
{
    t->locked = on;
    if (t->line)
        t->line->setReadOnly(on);
    else
        t->multi->setReadOnly(on);
}

// Saves the text, makes the other kind of widget, runs applyAll to restyle and reconnect it, then
// restores the text. text() gives \r\n line breaks, which setText reads back.
void TextBox::setMultiLine(bool on)
{
    if (on == t->multiLine)
        return;
    const std::string keep = text();
    t->multiLine = on;
    QWidget *parentWidget = parent()->containerWidget();
    if (on) {
        t->multi = new QPlainTextEdit(parentWidget);
        t->line = nullptr;
        setWidget(t->multi);
    } else {
        t->line = new QLineEdit(parentWidget);
        t->multi = nullptr;
        setWidget(t->line);
    }
    applyAll();
    setText(keep);
}

void TextBox::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    t->widget()->setFont(fonts::qfont(f));
}

void TextBox::setBackColor(Color c)
{
    t->back = c;
    QPalette pal = t->widget()->palette();
    pal.setColor(QPalette::Base, qcolor(c));
    t->widget()->setPalette(pal);
}

void TextBox::setForeColor(Color c)
{
    t->fore = c;
    QPalette pal = t->widget()->palette();
    pal.setColor(QPalette::Text, qcolor(c));
    t->widget()->setPalette(pal);
}

// Only the single-line widget is aligned; a multi-line box just stores the value.
void TextBox::setAlignment(Align a)
{
    t->align = a;
    if (t->line) {
        const Qt::Alignment q = a == Align::Right    ? Qt::AlignRight
                                : a == Align::Center ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        t->line->setAlignment(q | Qt::AlignVCenter);
    }
}

// Positions are counted in widget characters, where a multi-line break is one character, though
// text() counts it as two bytes.
int TextBox::selStart() const
{
    if (t->line)
        return t->line->hasSelectedText() ? t->line->selectionStart() : t->line->cursorPosition();
    return t->multi->textCursor().selectionStart();
}

void TextBox::setSelStart(int at)
{
    if (at < 0)
        endProgram("Invalid property value: " + name() + ".SelStart");
    if (t->line) {
        // Positions past the end are clamped to the end of the text.
        t->line->setCursorPosition(std::min(at, int(t->line->text().size())));
        return;
    }
    QTextCursor c = t->multi->textCursor();
    c.setPosition(std::min(at, int(t->multi->toPlainText().size())));
    t->multi->setTextCursor(c);
}

int TextBox::selLength() const
{
    if (t->line)
        return int(t->line->selectedText().size());
    const QTextCursor c = t->multi->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// The selection runs from the current start and is clamped at the end. With 10 characters, start 7
// and n = 5, the length becomes 3.
void TextBox::setSelLength(int n)
{
    if (n < 0)
        endProgram("Invalid property value: " + name() + ".SelLength");
    const int start = selStart();
    if (t->line) {
        t->line->setSelection(start, std::min(n, int(t->line->text().size()) - start));
        return;
    }
    QTextCursor c = t->multi->textCursor();
    c.setPosition(start);
    c.setPosition(std::min(start + n, int(t->multi->toPlainText().size())), QTextCursor::KeepAnchor);
    t->multi->setTextCursor(c);
}

// Types one Windows-1252 byte as if from the keyboard. 8 is Backspace, 13 is a new line in
// multi-line boxes only, and other bytes below 32 are ignored. A locked or disabled box takes
// nothing.
void TextBox::typeCharacter(unsigned char c)
{
    if (t->locked || !enabled())
        return;
    if (t->line) {
        if (c == 8) {
            t->line->backspace();
        } else if (c >= 32) {
            // Without a limit the room is INT_MAX, so the check below always passes.
            const int room = t->maxLength > 0 ? t->maxLength : 0x7FFFFFFF;
            // The selection is replaced, so its length is subtracted first. With a limit of 5 and
            // 5 characters of which 2 are selected, 5 - 2 + 1 = 4 fits.
            if (int(t->line->text().size()) - int(t->line->selectedText().size()) + 1 <= room)
                t->line->insert(QString(fonts::fromCp1252(c)));
        }
        return;
    }
    QTextCursor cur = t->multi->textCursor();
    if (c == 8) {
        cur.deletePreviousChar();
        t->multi->setTextCursor(cur);
        return;
    }
    if (c < 32 && c != 13)
        return;
    // selectedText() marks line breaks with a paragraph separator. Turning them into \n and then
    // \r\n counts each selected break as two bytes.
    const int selected = int(toCrLf(cur.selectedText().replace(QChar::ParagraphSeparator, '\n')).size());
    // Enter adds \r\n, which is two bytes.
    const int adds = c == 13 ? 2 : 1;
    if (t->maxLength > 0 && t->bytes() - selected + adds > t->maxLength)
        return;
    cur.insertText(c == 13 ? QStringLiteral("\n") : QString(fonts::fromCp1252(c)));
    t->multi->setTextCursor(cur);
}

// ---- tabbed dialog ------------------------------------------------------------------------------

namespace {

// One container per tab. Its widget is a child of the dialog's widget, and positions inside it are
// given in twips.
class TabPage : public Container {
public:
    // Reads the dialog's back colour through a pointer, so setBackColor only has to repaint the
    // pages.
    TabPage(TabbedDialog *owner, QWidget *parent, const Color *back) : m_owner(owner)
    {
        m_widget = new PageWidget(parent, back);
    }
    QWidget *containerWidget() override { return m_widget; }
    double unitsToPixelsX(double units) const override { return units / TwipsPerPixel; }
    double unitsToPixelsY(double units) const override { return units / TwipsPerPixel; }
    double pixelsToUnitsX(double pixels) const override { return pixels * TwipsPerPixel; }
    double pixelsToUnitsY(double pixels) const override { return pixels * TwipsPerPixel; }
    // Controls placed on a page belong to the dialog's own form.
    Form *form() override { return m_owner->ownerForm(); }
    QWidget *widget() const { return m_widget; }

private:
    class PageWidget : public QWidget {
    public:
        PageWidget(QWidget *parent, const Color *back) : QWidget(parent), m_back(back) {}

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            // Fills the page with the dialog's back colour and draws a raised edge around it.
            p.fillRect(rect(), qcolor(*m_back));
            detail::drawRaisedEdge(p, rect());
        }

    private:
        const Color *m_back;
    };
    TabbedDialog *m_owner;
    QWidget *m_widget;
};

} // namespace

struct TabbedDialog::TImpl {
    QWidget *w = nullptr;
    QTabBar *bar = nullptr;
    std::vector<std::unique_ptr<TabPage>> pages;
    std::vector<std::string> captions;
    // Tab 0 is shown first.
    int current = 0;
    bool fromCode = false;
    Color back = syscolors::ButtonFace;

    // Shows only the current page. All pages share the same geometry beneath the bar.
    void showCurrent()
    {
        for (int i = 0; i < int(pages.size()); ++i)
            pages[std::size_t(i)]->widget()->setVisible(i == current);
    }
};

// Fewer than 1 tab goes to endProgram. The tabs are captioned "Tab 0", "Tab 1", and so on, and
// each gets its own page.
TabbedDialog::TabbedDialog(Container *parent, std::string name, int tabs, int index)
    : Control(parent, std::move(name), index), t(std::make_unique<TImpl>())
{
    if (tabs < 1)
        endProgram("Invalid property value: " + this->name() + ".Tabs");
    t->w = new QWidget(parent->containerWidget());
    t->bar = new QTabBar(t->w);
    t->bar->setExpanding(false);
    t->bar->setUsesScrollButtons(false);
    t->bar->setDrawBase(false);
    t->bar->setFont(fonts::qfont(font()));
    for (int i = 0; i < tabs; ++i) {
        t->captions.push_back("Tab " + std::to_string(i));
        t->bar->addTab(fonts::fromCp1252(t->captions.back()));
        t->pages.push_back(std::make_unique<TabPage>(this, t->w, &t->back));
    }
    setWidget(t->w);
    // Handles a tab picked by the user. A change made by code, an index of -1 and the current tab
    // are ignored, so Click is raised only once per real change.
    QObject::connect(t->bar, &QTabBar::currentChanged, ControlAccess::hook(this), [this](int i) {
        if (t->fromCode || i < 0 || i == t->current)
            return;
        t->current = i;
        t->showCurrent();
        raiseClick();
    });
    t->showCurrent();
    setSizePixels(320, 200);
}

TabbedDialog::~TabbedDialog() = default;

int TabbedDialog::tabCount() const { return int(t->pages.size()); }
int TabbedDialog::tab() const { return t->current; }

// The index is returned as given when valid. `routine` names the property in the error message.
int TabbedDialog::checkedTab(int i, const char *routine) const
{
    if (i < 0 || i >= int(t->pages.size()))
        endProgram("Invalid property value: " + name() + "." + routine + " " + std::to_string(i));
    return i;
}

// Choosing the current tab again raises nothing. `fromCode` keeps the bar's signal from raising a
// second Click.
void TabbedDialog::setTab(int i)
{
    checkedTab(i, "Tab");
    if (i == t->current)
        return;
    t->current = i;
    t->fromCode = true;
    t->bar->setCurrentIndex(i);
    t->fromCode = false;
    t->showCurrent();
    raiseClick();
}

void TabbedDialog::setTabCaption(int i, const std::string &caption)
{
    checkedTab(i, "TabCaption");
    t->captions[std::size_t(i)] = caption;
    t->bar->setTabText(i, fonts::fromCp1252(caption)); // & marks the access key
}

const std::string &TabbedDialog::tabCaption(int i) const
{
    checkedTab(i, "TabCaption");
    return t->captions[std::size_t(i)];
}

Container *TabbedDialog::page(int i)
{
    checkedTab(i, "Page");
    return t->pages[std::size_t(i)].get();
}

void TabbedDialog::setFont(const Font &f)
{
    ControlAccess::setFont(this, f);
    t->bar->setFont(fonts::qfont(f));
}

void TabbedDialog::setBackColor(Color c)
{
    t->back = c;
    for (auto &pg : t->pages)
        pg->widget()->update();
}

// The bar runs across the top, TabHeight pixels high, and each page fills the rest. A dialog
// shorter than TabHeight gives its pages a height of 0.
void TabbedDialog::resized(int widthPixels, int heightPixels)
{
    t->bar->setGeometry(0, 0, widthPixels, TabHeight);
    for (auto &pg : t->pages)
        pg->widget()->setGeometry(0, TabHeight, widthPixels, std::max(0, heightPixels - TabHeight));
}

} // namespace platform
