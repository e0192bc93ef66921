#include "ui/number_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <climits>

namespace {

constexpr QChar kBackspace = u'\b';
constexpr QChar kCarriageReturn = u'\r';
constexpr QChar kEscape = u'\x1B';
constexpr QChar kDelete = u'\x7F';

bool IsEditingShortcut(const QKeyEvent& event)
{
    for (const auto key : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
             QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (event.matches(key))
            return true;
    return false;
}

// The characters a key press types, as a Windows edit field would receive
// them; empty for keys that type nothing. Platforms differ in the text they
// attach to control keys, so those are mapped from the key code.
QString TypedCharacters(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier) || IsEditingShortcut(event))
        return {};
    const bool control = modifiers & Qt::ControlModifier;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return QString(control ? kDelete : kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(kCarriageReturn);
    case Qt::Key_Escape:
        return QString(kEscape);
    default:
        break;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    return event.text();
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent)
{
    SetColor(kFieldWhite);
}

void NumberEdit::SetKeyHook(KeyHook hook)
{
    keyHook_ = std::move(hook);
    // Composed input would bypass the hook; a numeric field needs none.
    setAttribute(Qt::WA_InputMethodEnabled, !keyHook_);
}

QColor NumberEdit::Color() const
{
    return palette().color(QPalette::Base);
}

void NumberEdit::SetColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

bool NumberEdit::IsRed() const
{
    return Color() == kFieldRed;
}

int NumberEdit::InputLimit() const
{
    return inputLimit_;
}

void NumberEdit::SetInputLimit(int limit)
{
    inputLimit_ = limit;
}

bool NumberEdit::HasInputFocus() const
{
    return hasFocus() || userInput_ > 0;
}

void NumberEdit::AsUserInput(const std::function<void()>& edit)
{
    struct Counted {
        int& count;
        explicit Counted(int& c)
            : count(++c)
        { }
        ~Counted() { --count; }
    } counted(userInput_);
    edit();
}

// How many characters the user may still add, the selection counted as
// already gone; a text longer than the limit leaves no room.
int NumberEdit::Room() const
{
    if (inputLimit_ < 0)
        return INT_MAX;
    return std::max(0, inputLimit_ - int(text().size() - selectedText().size()));
}

// As QLineEdit's own insertion: the selection goes even when nothing fits.
void NumberEdit::InsertLimited(const QString& text)
{
    if (text.isEmpty() && !hasSelectedText())
        return;
    insert(text.left(Room()));
}

void NumberEdit::PasteLimited(QClipboard::Mode mode)
{
    if (!isReadOnly())
        InsertLimited(QGuiApplication::clipboard()->text(mode));
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteLimited();
        event->accept();
        return;
    }
    const QString typed = keyHook_ ? TypedCharacters(*event) : QString();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (const QChar character : typed)
        TypeCharacter(*event, character);
    event->accept();
}

// Runs the hook on one character and hands what it lets through to the field:
// the original key when the character is unchanged, so that Backspace still
// deletes, or a key event carrying the replacement text.
void NumberEdit::TypeCharacter(QKeyEvent& event, QChar typed)
{
    QChar key = typed;
    keyHook_(key);
    if (key.isNull())
        return;
    const bool adds = key.unicode() >= u' ' && key.unicode() != u'\x7F';
    if (adds && Room() < 1)
        return;
    if (key == typed && event.text().size() <= 1) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, event.key(), event.modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

// Middle-button paste of the selection, where the platform has one.
void NumberEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteLimited(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, its paste bound to the limited paste.
void NumberEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { PasteLimited(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Text dragged in from elsewhere goes in at the drop position as a paste
// would; a move inside the field stays the line edit's own.
void NumberEdit::dropEvent(QDropEvent* event)
{
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    deselect();
    QMimeData fitting;
    fitting.setText(event->mimeData()->text().left(Room()));
    QDropEvent limited(event->position(), event->possibleActions(), &fitting, event->buttons(),
        event->modifiers());
    AsUserInput([&] { QLineEdit::dropEvent(&limited); });
    event->setDropAction(limited.dropAction());
    event->setAccepted(limited.isAccepted());
}
