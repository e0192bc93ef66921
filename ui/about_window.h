#pragma once
#include "ui/fixed_dialog.h"

#include <QByteArray>

class QLabel;
class QPushButton;

// The "About..." window: a stored JPEG of 425 x 462 px (an ammonia molecule)
// in a 417 x 417 control placed 8 px left of the client area, the authorship
// line, the date and an "Ok" button, in a fixed 392 x 492 client area centred
// on the desktop. Created hidden at start-up, shown modally from the
// "Справка" menu.
class TAbout : public TPictureDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    // The same window over the given JPEG bytes instead of the stored picture.
    TAbout(const QByteArray& picture, QWidget* parent);

    QLabel* Label1 = nullptr; // authorship heading
    QLabel* Label2 = nullptr; // authorship text
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

public slots:
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateAuthorship();
};
