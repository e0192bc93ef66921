#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QShowEvent;

// The "About..." window: a stored JPEG of 425 x 462 px (an ammonia molecule)
// in a 417 x 417 control placed 8 px left of the client area, the authorship
// line, the date and an "Ok" button, in a fixed 392 x 492 client area centred
// on the desktop. Created hidden at start-up, shown modally from the
// "Справка" menu.
class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    // The same window over the given JPEG bytes instead of the stored picture.
    TAbout(const QByteArray& picture, QWidget* parent);

    // The message of the picture's decoding error, empty when it shows. The
    // error itself is raised from the event loop (see ShowJpegInLabel).
    QString PictureError() const { return pictureError_; }

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // authorship heading
    QLabel* Label2 = nullptr; // authorship text
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateAuthorship();

    QString pictureError_;
};
