#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QShowEvent;

// The information window "По данным...": the title page of the reference
// from which the property correlations come, a stored JPEG of 578 x 899 px
// shown unscaled in a fixed 572 x 893 client area, centred on the desktop.
// Created hidden at start-up, shown modally from the "Справка" menu; it has no
// controls of its own.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // The same window over the given JPEG bytes instead of the stored picture.
    TForm2(const QByteArray& picture, QWidget* parent);

    // The message of the picture's decoding error, empty when it shows. The
    // error itself is raised from the event loop (see ShowJpegInLabel).
    QString PictureError() const { return pictureError_; }

    QLabel* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    QString pictureError_;
};
