#include "ui/error_box.h"

#include "ui/application.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

std::function<void(const QString&)>& Presenter()
{
    static std::function<void(const QString&)> presenter;
    return presenter;
}

void ShowCriticalMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back() <= u'.')
        return message;
    return message + u'.';
}

void ShowErrorBox(const QString& message)
{
    const QString text = ErrorBoxText(message);
    if (Presenter())
        Presenter()(text);
    else
        ShowCriticalMessageBox(text);
}

std::function<void(const QString&)> SetErrorBoxPresenter(
    std::function<void(const QString&)> presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
