#pragma once
#include <QClipboard>
#include <QColor>
#include <QLineEdit>

#include <functional>

// Background colours of an entry field. The colour is the field's validity
// flag: red while the entry is rejected, white when it is accepted or not yet
// judged; the commands read it.
inline const QColor kFieldWhite {255, 255, 255};
inline const QColor kFieldRed {255, 0, 0};

// A single-line edit field with a settable background colour and a key hook.
//
// The hook sees every typed character before the field takes it and may
// replace it or discard it (set it to the null character; the hook sounds any
// refusal itself). Only keys that
// produce a character reach the hook: Backspace is "\b", Enter "\r", Escape
// 27 and Ctrl+letter the control codes 1 to 26, while navigation keys,
// Delete and Alt combinations go straight to the field. So do the standard
// editing shortcuts (paste, copy, cut, undo, redo, select all): pasted text is
// not filtered.
//
// An input limit bounds what the user adds by typing, pasting or dropping;
// the program's own writes (setText) are shown whole, and a longer text
// stands until the user deletes from it. A drop from another program is
// taken as a paste: the field takes the focus first and counts as focused
// while the dropped text goes in, so that the change handling treats it as
// the user's input.
class NumberEdit : public QLineEdit {
public:
    using KeyHook = std::function<void(QChar& key)>;

    explicit NumberEdit(QWidget* parent = nullptr);

    void SetKeyHook(KeyHook hook);

    QColor Color() const;
    void SetColor(const QColor& color);
    bool IsRed() const;

    // Characters the user may bring the text to; negative for no limit.
    int InputLimit() const;
    void SetInputLimit(int limit);

    // Whether the user is entering text here: the field has the focus, or a
    // drop is putting its text in, or the program runs its change handling
    // as the user's input (AsUserInput).
    bool HasInputFocus() const;
    void AsUserInput(const std::function<void()>& edit);

    // Pastes the clipboard's text at the caret as far as the input limit
    // allows, replacing the selection.
    void PasteLimited(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void TypeCharacter(QKeyEvent& event, QChar typed);
    int Room() const;
    void InsertLimited(const QString& text);

    KeyHook keyHook_;
    int inputLimit_ = -1;
    int userInput_ = 0;
};
