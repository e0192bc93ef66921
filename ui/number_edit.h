#pragma once
#include <QColor>
#include <QLineEdit>

#include <functional>

// Background colours of an entry field. The colour is the field's validity
// flag: red while the entry is rejected, white when it is accepted or not yet
// judged; the commands read it.
inline const QColor kFieldWhite{255, 255, 255};
inline const QColor kFieldRed{255, 0, 0};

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
class NumberEdit : public QLineEdit
{
public:
    using KeyHook = std::function<void(QChar& key)>;

    explicit NumberEdit(QWidget* parent = nullptr);

    void SetKeyHook(KeyHook hook);

    QColor Color() const;
    void SetColor(const QColor& color);
    bool IsRed() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TypeCharacter(QKeyEvent& event, QChar typed);

    KeyHook keyHook_;
};
