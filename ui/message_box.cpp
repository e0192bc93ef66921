#include "ui/message_box.h"

#include "ui/application.h"

#include <QMessageBox>

#include <utility>

namespace {

std::function<void(QMessageBox&)>& Presenter()
{
    static std::function<void(QMessageBox&)> presenter;
    return presenter;
}

} // namespace

void ShowMessageBox(const QString& text)
{
    // Without a parent the box centres itself on the screen rather than on
    // the window that asked for it; exec() makes it application-modal.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    if (Presenter())
        Presenter()(box);
    else
        box.exec();
}

std::function<void(QMessageBox&)> SetMessageBoxPresenter(
    std::function<void(QMessageBox&)> presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
