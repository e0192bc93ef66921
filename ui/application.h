#pragma once
#include <QApplication>

#include <functional>

#include "ui/translated_text.h"

// "R717 Аммиак": the application's title and the caption of its message boxes.
SourceText ApplicationTitleText();
// The title in the language now chosen.
QString ApplicationTitle();

// Runs one handler. An exception that escapes it ends it at the failing step
// and is shown in the error box; what it did before stays done. Returns
// whether the handler ran to its end.
bool RunHandler(const std::function<void()>& handler);

// A handler to connect to a signal, run guarded inside it: an error that
// unwound through Qt's own code, built without exception cleanups, would
// leave the event's temporaries and the control's state behind.
template <typename Owner> auto Guarded(Owner* owner, void (Owner::*handler)())
{
    return [owner, handler] { RunHandler([owner, handler] { (owner->*handler)(); }); };
}

// The application object. Every event, and so every handler the toolkit
// calls, is delivered through notify(), which runs it with RunHandler: an
// error in one handler is reported once and the program goes on with the
// next event.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
