#include "ui/form2.h"

namespace {

// The picture is 578 x 899; the control is a little smaller and the client
// area smaller still, so the right and bottom edges of the page are cut off.
TPictureDialog::Frame Form2Frame()
{
    return {QStringLiteral("Form2"), R717_TEXT("TForm1", "По данным..."), QSize(572, 893),
        QRect(0, 0, 577, 889)};
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : TPictureDialog(Form2Frame(), QStringLiteral(":/pictures/form2.jpg"), parent)
{ }

TForm2::TForm2(const QByteArray& picture, QWidget* parent)
    : TPictureDialog(Form2Frame(), picture, parent)
{ }
