#include "ui/about_window.h"

#include "ui/translated_text.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr QPoint kAuthorshipPosition(16, 432);
constexpr int kAuthorshipTextX = 106;
constexpr QPoint kDatePosition(16, 464);
constexpr QRect kButtonGeometry(312, 456, 75, 25);

// "Tahoma" at a size in pixels (10 pt = 13 px, 8 pt = 11 px at 96 dpi); where
// Tahoma is missing the system sans takes its place.
QFont TahomaFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The picture control starts 8 px left of the client area: the window shows
// the picture's columns 8 to 416 and rows 0 to 416.
TPictureDialog::Frame AboutFrame()
{
    return {QStringLiteral("About"), R717_TEXT("TForm1", "About..."), QSize(392, 492),
        QRect(-8, 0, 417, 417)};
}

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* CreateLabel(QWidget* parent, const QString& name, SourceText text)
{
    auto* label = CreateLabel(parent, name, QString());
    SetTranslatedText(*label, TextSlot::Text, text);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TAbout::TAbout(QWidget* parent)
    : TPictureDialog(AboutFrame(), QStringLiteral(":/pictures/about.jpg"), parent)
{
    CreateControls();
}

TAbout::TAbout(const QByteArray& picture, QWidget* parent)
    : TPictureDialog(AboutFrame(), picture, parent)
{
    CreateControls();
}

// The controls below the picture.
void TAbout::CreateControls()
{
    CreateAuthorship();

    Label5 = CreateLabel(this, QStringLiteral("Label5"), R717_TEXT("TAbout", "Октябрь 2012"));
    Label5->move(kDatePosition);
    Label5->adjustSize();

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(kButtonGeometry);
    connect(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
}

// A bold black heading and, from x = 106, a smaller blue text on the same
// baseline.
void TAbout::CreateAuthorship()
{
    Label1 = CreateLabel(this, QStringLiteral("Label1"), QStringLiteral("R717"));
    Label1->setFont(TahomaFont(13, true));
    SetTextColour(Label1, Qt::black);
    Label1->move(kAuthorshipPosition);
    Label1->adjustSize();

    Label2 = CreateLabel(this, QStringLiteral("Label2"),
        R717_TEXT("TAbout", "Расчёт свойств аммиака и p–h диаграмма"));
    Label2->setFont(TahomaFont(11, false));
    SetTextColour(Label2, QColor(0, 0, 255));
    const int baselineShift
        = QFontMetrics(Label1->font()).ascent() - QFontMetrics(Label2->font()).ascent();
    Label2->move(kAuthorshipTextX, kAuthorshipPosition.y() + baselineShift);
    Label2->adjustSize();
}

// The texts beside the picture keep their places and take the width their
// new language needs.
void TAbout::changeEvent(QEvent* event)
{
    TPictureDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Label2->adjustSize();
        Label5->adjustSize();
    }
}

void TAbout::Button1Click()
{
    close();
}
