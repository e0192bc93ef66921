#pragma once
#include <QApplication>

// "R717 Аммиак": the application's title and the caption of its message boxes.
QString ApplicationTitle();

// The application object. Every handler of the program runs inside notify(),
// so an exception that a handler lets escape ends that handler there and is
// shown in the one error box; the program then goes on with the next event.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
