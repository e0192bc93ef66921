#pragma once
#include <QString>

#include <functional>

// The application-wide error box: caption "R717 Аммиак", the error icon, one
// OK button and the error's message. Every error that no handler catches is
// shown through ShowErrorBox (see TApplication::notify).

// The message as the box shows it: a full stop is appended unless the message
// is empty or ends in "." or in a character that sorts before "." (a space, a
// comma, a hyphen, "!", a quote ...).
QString ErrorBoxText(const QString& message);

// Shows ErrorBoxText(message) and returns when the user has dismissed it.
void ShowErrorBox(const QString& message);

// Installs the function that presents the finished text (an empty one
// restores the message box) and returns the previous one; tests record the
// text instead of opening a modal box.
std::function<void(const QString&)> SetErrorBoxPresenter(
    std::function<void(const QString&)> presenter);
