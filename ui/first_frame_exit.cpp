#include "ui/first_frame_exit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Watches its parent widget for the first paint and then leaves, so that
// later paints cost nothing.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget)
        , action_(std::move(action))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and the flush of the window's frame that
            // carries it finish first.
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> action)
{
    new FirstPaintWatch(widget, std::move(action));
}

bool ExitAfterFirstFrameAsked()
{
    return qEnvironmentVariableIntValue("R717_EXIT_AFTER_FIRST_FRAME") == 1;
}

void ExitAfterFirstFrameIfAsked(QWidget& widget)
{
    if (!ExitAfterFirstFrameAsked())
        return;
    AfterFirstPaint(widget, [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
}
