#include "ui/hint_bar.h"

#include "ui/hints.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

#include <utility>

namespace {

QString ShownPart(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

QString HintShownFor(const QWidget* control)
{
    // In an open menu the item under the pointer speaks for it.
    if (const auto* menu = qobject_cast<const QMenu*>(control))
        if (const QAction* item = menu->activeAction(); item && !Hint(*item).isEmpty())
            return ShownPart(Hint(*item));
    for (; control != nullptr; control = control->parentWidget()) {
        const QString hint = Hint(*control);
        if (!hint.isEmpty())
            return ShownPart(hint);
    }
    return {};
}

HintBar::HintBar(std::function<void()> onHint, QObject* parent)
    : QObject(parent)
    , onHint_(std::move(onHint))
{
    // A zero-time timer fires once the events already queued are handled,
    // which is when the application turns idle after the input.
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &HintBar::Update);
    qApp->installEventFilter(this);
}

HintBar::~HintBar()
{
    qApp->removeEventFilter(this);
}

void HintBar::Update()
{
    QString hint = HintShownFor(QApplication::widgetAt(QCursor::pos()));
    if (hint == hint_)
        return;
    hint_ = std::move(hint);
    if (onHint_)
        onHint_();
}

bool HintBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        idle_.start();
        break;
    case QEvent::ToolTip:
        if (watched->isWidgetType())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TForm1::TrackHints()
{
    ApplicationEvents1 = new HintBar([this] { ApplicationEvents1Hint(); }, this);
}

void TForm1::ApplicationEvents1Hint()
{
    Memo1->setPlainText(ApplicationEvents1->Hint());
}
