#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// The hint of a control as the hint bar shows it: the control's own hint or,
// when it has none, that of its nearest enclosing control with one; empty
// when no control up the chain has one. Over an open menu, the hint of the
// item under the pointer, if it has one. Of a hint "short|long" only the
// part after the first "|" counts.
QString HintShownFor(const QWidget* control);

// The application's current hint, tracked as the mouse pointer moves: the
// hint of the control under the pointer (HintShownFor). Every mouse move,
// enter or leave anywhere in the application schedules one look-up for when
// the event queue has run dry; when the text found differs from the current
// one it becomes current and the change callback runs. Tool-tip requests are
// swallowed, so no hint or tool-tip ever pops up.
class HintBar : public QObject {
    Q_OBJECT

public:
    explicit HintBar(std::function<void()> onHint, QObject* parent = nullptr);
    ~HintBar() override;

    // The current hint text; empty until the pointer has rested on a hinted
    // control.
    QString Hint() const { return hint_; }

    // Looks up the control under the pointer now.
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onHint_;
    QString hint_;
    QTimer idle_;
};
