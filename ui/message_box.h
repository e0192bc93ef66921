#pragma once
#include <QString>

#include <functional>

class QMessageBox;

// The program's plain message box: caption "R717 Аммиак", no icon, one OK
// button, centred on the screen. ShowMessageBox returns when the user has
// dismissed it; the windows below wait.
void ShowMessageBox(const QString& text);

// Installs the function that presents the finished box (an empty one
// restores the modal exec) and returns the previous one; tests look at the
// box instead of waiting for a user.
std::function<void(QMessageBox&)> SetMessageBoxPresenter(
    std::function<void(QMessageBox&)> presenter);
