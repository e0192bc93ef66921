#include "ui/application.h"

#include "ui/error_box.h"

#include <exception>

QString ApplicationTitle()
{
    return QStringLiteral("R717 Аммиак");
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
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // What the handler did before the failing step stays done, and the
        // event counts as handled: nobody else is to act on it.
        ShowErrorBox(QString::fromUtf8(error.what()));
        return true;
    }
}
