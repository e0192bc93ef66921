#include "ui/form2.h"

#include "ui/fixed_dialog.h"
#include "ui/jpeg_picture.h"
#include "ui/window_fonts.h"

#include <QLabel>
#include <QShowEvent>

namespace {

constexpr QSize kClientSize(572, 893);
// The picture is 578 x 899; the control is a little smaller and the client
// area smaller still, so the right and bottom edges of the page are cut off.
constexpr QRect kImageGeometry(0, 0, 577, 889);

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    CreateControls();
    pictureError_ = ShowPictureResource(Image1, QStringLiteral(":/pictures/form2.jpg"));
}

TForm2::TForm2(const QByteArray& picture, QWidget* parent)
    : QDialog(parent)
{
    CreateControls();
    pictureError_ = ShowJpegInLabel(Image1, picture);
}

void TForm2::CreateControls()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("По данным..."));
    // A fixed dialog frame: title and close button only, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    setSizeGripEnabled(false);
    setFont(WindowFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kImageGeometry);
    CenterOnDesktop(*this);
}

void TForm2::showEvent(QShowEvent* event)
{
    CenterOnDesktop(*this);
    QDialog::showEvent(event);
}
