#pragma once
#include "ui/translated_text.h"

#include <QByteArray>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QShowEvent;
class QWidget;

// Centres a window on the primary screen's work area, frame included. A
// window taller or wider than that area keeps its title bar on the screen:
// it is pinned to the area's top or left edge instead.
void CenterOnDesktop(QWidget& window);

// An information window: a fixed dialog frame (title and close button only,
// no resizing) around a JPEG picture shown unscaled and clipped in the label
// `Image1`, centred on the desktop when created and whenever shown. The
// picture comes from the program's resources or, for a test, from given
// bytes; one that cannot be decoded leaves `Image1` empty and is reported
// from the event loop (see ShowJpegInLabel). The picture is decoded when the
// window is first shown, not when it is created: the program creates both
// windows at start-up and shows them seldom.
class TPictureDialog : public QDialog {
    Q_OBJECT
public:
    struct Frame {
        QString objectName;
        SourceText caption;
        QSize clientSize;
        QRect imageGeometry; // of Image1 in client coordinates
    };

    // The message of the picture's decoding error; empty while the picture
    // shows or has not been decoded yet.
    QString PictureError() const { return pictureError_; }
    // Whether the picture has been decoded (shown or refused).
    bool PictureDecoded() const { return pictureDecoded_; }
    // Decodes the picture into Image1 unless that has been done.
    void EnsurePicture();

    // Showing the window decodes its picture first.
    void setVisible(bool visible) override;

    QLabel* Image1 = nullptr;

protected:
    TPictureDialog(const Frame& frame, const QString& pictureResource, QWidget* parent);
    TPictureDialog(const Frame& frame, const QByteArray& picture, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    void CreateFrame(const Frame& frame);

    // The picture's source: a resource path, or the bytes themselves when
    // the path is empty.
    QString pictureResource_;
    QByteArray picture_;
    bool pictureDecoded_ = false;
    QString pictureError_;
};
