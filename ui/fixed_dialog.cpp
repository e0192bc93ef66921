#include "ui/fixed_dialog.h"

#include "ui/jpeg_picture.h"
#include "ui/window_fonts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

void CenterOnDesktop(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(area.center());
    window.move(qMax(frame.left(), area.left()), qMax(frame.top(), area.top()));
}

TPictureDialog::TPictureDialog(const Frame& frame, const QString& pictureResource, QWidget* parent)
    : QDialog(parent)
    , pictureResource_(pictureResource)
{
    CreateFrame(frame);
}

TPictureDialog::TPictureDialog(const Frame& frame, const QByteArray& picture, QWidget* parent)
    : QDialog(parent)
    , picture_(picture)
{
    CreateFrame(frame);
}

void TPictureDialog::CreateFrame(const Frame& frame)
{
    setObjectName(frame.objectName);
    SetTranslatedText(*this, TextSlot::WindowTitle, frame.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(frame.clientSize);
    setSizeGripEnabled(false);
    setFont(WindowFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(frame.imageGeometry);
    CenterOnDesktop(*this);
}

void TPictureDialog::EnsurePicture()
{
    if (pictureDecoded_)
        return;
    pictureDecoded_ = true;
    pictureError_ = pictureResource_.isEmpty() ? ShowJpegInLabel(Image1, picture_)
                                               : ShowPictureResource(Image1, pictureResource_);
    picture_.clear();
}

// Not on polishing: a parent window polishes its hidden child windows when it
// is itself first shown.
void TPictureDialog::setVisible(bool visible)
{
    if (visible)
        EnsurePicture();
    QDialog::setVisible(visible);
}

void TPictureDialog::showEvent(QShowEvent* event)
{
    CenterOnDesktop(*this);
    QDialog::showEvent(event);
}
