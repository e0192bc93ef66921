// The main window's geometry: the docking of its panels and chart, the size
// it opens at, the minimum size and the centring on the screen.
#include "ui/main_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

namespace {

// Design sizes at 96 dpi.
constexpr int kPanel1Width = 329;
constexpr int kPanel2Height = 30;
// The outer size never goes below this, although the design is 1095 wide.
constexpr QSize kDesignOuterSize(1095, 700);
constexpr int kMinimumOuterWidth = 1100;
constexpr int kMinimumOuterHeight = 700;

} // namespace

// Docking: Panel2 along the whole bottom, Panel1 on the left above it, the
// chart in the rest; the hint bar fills Panel2 inside its 1-px bevel.
void TForm1::DockControls()
{
    const QSize client = centralWidget()->size();
    const int upperHeight = std::max(0, client.height() - kPanel2Height);
    Panel2->setGeometry(0, upperHeight, client.width(), kPanel2Height);
    Panel1->setGeometry(0, 0, kPanel1Width, upperHeight);
    Chart1->setGeometry(kPanel1Width, 0, std::max(0, client.width() - kPanel1Width), upperHeight);
    Memo1->setGeometry(Panel2->rect().adjusted(1, 1, -1, -1));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        DockControls();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    KeepStartSize();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    KeepStartSize();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    KeepStartSize();
}

// The window opens at its design outer size, which the minimum-size rule
// raises to 1100 x 700, once the frame around it is known: when it is first
// shown, and again if a window manager puts its frame around it later while
// the size is still the start size.
void TForm1::KeepStartSize()
{
    if (!startSizePending_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame == startFrame_)
        return;
    if (startSize_.isValid() && size() != startSize_) {
        startSizePending_ = false;
        return;
    }
    startFrame_ = frame;
    resize(kDesignOuterSize - frame);
    FormResize();
    startSize_ = size();
    CentreOnScreen();
}

// The outer size (frame included) is kept at 1100 x 700 or more; the width is
// corrected first. Each correction carries the previous one, because a shown
// window may report its new size only later.
void TForm1::FormResize()
{
    const QSize frameExtra = frameGeometry().size() - size();
    QSize target = size();
    if (frameGeometry().width() < kMinimumOuterWidth) {
        target.setWidth(kMinimumOuterWidth - frameExtra.width());
        resize(target);
    }
    if (frameGeometry().height() < kMinimumOuterHeight) {
        target.setHeight(kMinimumOuterHeight - frameExtra.height());
        resize(target);
    }
}

void TForm1::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}
