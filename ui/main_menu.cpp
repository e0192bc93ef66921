#include "ui/main_menu.h"

#include "chart/chart_axis.h"
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/form2.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/translated_text.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* NewMenu(QMenuBar& bar, const QString& name, SourceText caption)
{
    QMenu* menu = bar.addMenu(QString());
    menu->setObjectName(name);
    SetTranslatedText(*menu, TextSlot::Title, caption);
    return menu;
}

QAction* NewItem(QMenu& menu, const QString& name, SourceText caption)
{
    QAction* item = menu.addAction(QString());
    item->setObjectName(name);
    SetTranslatedText(*item, TextSlot::Text, caption);
    return item;
}

QAction* NewSeparator(QMenu& menu, const QString& name)
{
    QAction* separator = menu.addSeparator();
    separator->setObjectName(name);
    return separator;
}

// The separators are settled once the menu is built and again before every
// opening, should an item have been hidden or shown meanwhile.
void KeepSeparatorsBetweenItems(QMenu& menu)
{
    HideStraySeparators(menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { HideStraySeparators(menu); });
}

} // namespace

void HideStraySeparators(QMenu& menu)
{
    // A separator is shown only once a visible item follows it; of a run of
    // separators between two items the first one stands.
    QAction* pending = nullptr;
    bool itemSeen = false;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            action->setVisible(false);
            if (itemSeen && pending == nullptr)
                pending = action;
        } else if (action->isVisible()) {
            if (pending != nullptr)
                pending->setVisible(true);
            pending = nullptr;
            itemSeen = true;
        }
    }
}

// The menu bar, the chart's context menu and the "Ln" switch.
void TForm1::CreateMenus()
{
    CreateMainMenu();
    CreateModelMenu();
    CreateViewMenu();
    CreateCalculationMenu();
    CreateLanguageMenu();
    CreatePopupMenu();
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded(this, &TForm1::CheckBox1Click));
}

void TForm1::CreateMainMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    N1 = NewMenu(*MainMenu1, QStringLiteral("N1"), R717_TEXT("TForm1", "Файл"));
    N6 = NewItem(*N1, QStringLiteral("N6"), R717_TEXT("TForm1", "Экспорт изображения"));
    SaveImage1 = NewItem(
        *N1, QStringLiteral("SaveImage1"), R717_TEXT("TForm1", "Сохранить изображение..."));
    SaveImage1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SetTranslatedText(*SaveImage1, TextSlot::Hint,
        R717_TEXT("TForm1", "Сохранить изображение/ диаграмма в файле PNG, SVG или PDF"));
    Print1 = NewItem(*N1, QStringLiteral("Print1"), R717_TEXT("TForm1", "Печать..."));
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    SetTranslatedText(*Print1, TextSlot::Hint,
        R717_TEXT("TForm1", "Печать/ диаграмма на альбомном листе, с предварительным просмотром"));
    CopyValues1
        = NewItem(*N1, QStringLiteral("CopyValues1"), R717_TEXT("TForm1", "Копировать значения"));
    CopyValues1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    N7 = NewSeparator(*N1, QStringLiteral("N7"));
    N8 = NewItem(*N1, QStringLiteral("N8"), R717_TEXT("TForm1", "Закрыть"));

    N2 = NewMenu(*MainMenu1, QStringLiteral("N2"), R717_TEXT("TForm1", "Справка"));
    About1 = NewItem(*N2, QStringLiteral("About1"), R717_TEXT("TForm1", "По данным..."));
    N4 = NewSeparator(*N2, QStringLiteral("N4"));
    About2 = NewItem(*N2, QStringLiteral("About2"), R717_TEXT("TForm1", "About..."));
    N5 = NewSeparator(*N2, QStringLiteral("N5"));

    KeepSeparatorsBetweenItems(*N1);
    KeepSeparatorsBetweenItems(*N2);

    connect(N6, &QAction::triggered, this, Guarded(this, &TForm1::N6Click));
    connect(SaveImage1, &QAction::triggered, this, Guarded(this, &TForm1::SaveImage1Click));
    connect(Print1, &QAction::triggered, this, Guarded(this, &TForm1::Print1Click));
    connect(CopyValues1, &QAction::triggered, this, Guarded(this, &TForm1::CopyValues1Click));
    connect(N8, &QAction::triggered, this, Guarded(this, &TForm1::N8Click));
    connect(About1, &QAction::triggered, this, Guarded(this, &TForm1::About1Click));
    connect(About2, &QAction::triggered, this, Guarded(this, &TForm1::About2Click));
}

// The secondary button anywhere on the chart opens the menu at the pointer;
// a right click on the "Ln" box reaches the chart too, since the box has no
// context menu of its own.
void TForm1::CreatePopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N3 = NewItem(*PopupMenu1, QStringLiteral("N3"), R717_TEXT("TForm1", "Экспорт изображения"));
    connect(N3, &QAction::triggered, this, Guarded(this, &TForm1::N3Click));

    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& position) { PopupMenu1->popup(Chart1->mapToGlobal(position)); });
}

void TForm1::SetInformationWindows(TForm2& form2, TAbout& about)
{
    form2_ = &form2;
    about_ = &about;
}

void TForm1::N6Click()
{
    ExportChartImage();
}

void TForm1::N3Click()
{
    ExportChartImage();
}

// The chart's image at its client size goes to the clipboard; the message
// box then waits for the user.
void TForm1::ExportChartImage()
{
    Chart1->CopyImageToClipboard();
    ShowMessageBox(tr("Изображение скопировано в буфер обмена"));
}

// Closing the main window ends the program: it is the last window shown.
void TForm1::N8Click()
{
    close();
}

// The windows are modal: exec() returns when they are closed, which only
// hides them.
void TForm1::About1Click()
{
    if (form2_ != nullptr)
        form2_->exec();
}

void TForm1::About2Click()
{
    if (about_ != nullptr)
        about_->exec();
}

// The axis refuses a logarithmic scale over negative data by raising an
// error, which reaches the error box; the series are not touched.
void TForm1::CheckBox1Click()
{
    Chart1->LeftAxis()->SetLogarithmic(CheckBox1->isChecked());
    ShowPropertyLines();
}
