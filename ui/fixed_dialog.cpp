#include "ui/fixed_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterOnDesktop(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(area.center());
    window.move(qMax(frame.left(), area.left()), qMax(frame.top(), area.top()));
}
