#include "ui/number_edit.h"

#include <QKeyEvent>
#include <QKeySequence>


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

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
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
    if (key == typed && event.text().size() <= 1) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, event.key(), event.modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
}
