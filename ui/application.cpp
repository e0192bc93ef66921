#include "ui/application.h"

#include "ui/error_box.h"

#include <exception>

SourceText ApplicationTitleText()
{
    return R717_TEXT("TApplication", "R717 Аммиак");
}

QString ApplicationTitle()
{
    return Translated(ApplicationTitleText());
}

bool RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return false;
    }
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The name, not the display name: Qt would append a display name to the
    // caption of every other window.
    setApplicationName(ApplicationTitle());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // A failed handler's event counts as handled: nobody else is to act on it.
    bool handled = true;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
