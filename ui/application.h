#pragma once
#include <QApplication>

#include <functional>

// "R717 Аммиак": the application's title and the caption of its message boxes.
QString ApplicationTitle();

// Runs one handler. An exception that escapes it ends it at the failing step
// and is shown in the error box; what it did before stays done. Returns
// whether the handler ran to its end.
bool RunHandler(const std::function<void()>& handler);

// The application object. Every event, and so every handler the toolkit
// calls, is delivered through notify(), which runs it with RunHandler: an
// error in one handler is reported once and the program goes on with the
// next event.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
