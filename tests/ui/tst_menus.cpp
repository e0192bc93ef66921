#include "form_under_test.h"

#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/form2.h"
#include "ui/hint_bar.h"
#include "ui/main_menu.h"
#include "ui/message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What a menu shows: the captions of its visible actions, "-" for a
// separator.
QStringList Shown(const QMenu& menu)
{
    QStringList shown;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            shown << (action->isSeparator() ? u"-"_s : action->text());
    }
    return shown;
}

QStringList Names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << action->objectName();
    return names;
}

// The message box as the export command presented it.
struct PresentedBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Every point of every series, to see that a switch leaves the data alone.
std::vector<std::vector<QPointF>> SeriesPoints(const TChart& chart)
{
    std::vector<std::vector<QPointF>> all;
    for (const TChartSeries* series : chart.SeriesList()) {
        std::vector<QPointF>& points = all.emplace_back();
        for (int i = 0; i < series->Count(); ++i)
            points.emplace_back(series->PointX(i), series->PointY(i));
    }
    return all;
}

QImage FreshRender(TChart& chart)
{
    return chart.RenderToBitmap(clWhite, chart.ExportRect());
}

} // namespace

class TstMenus : public QObject {
    Q_OBJECT

private slots:
    // The rule on a bare menu: a lower-case letter is a visible item, an
    // upper-case one a hidden item, "-" a separator; "shown" is what the
    // menu shows afterwards. Separators start visible or hidden alike.
    void separatorRule_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("shown");
        QTest::newRow("between items") << u"a-b"_s << u"a-b"_s;
        QTest::newRow("first") << u"-a"_s << u"a"_s;
        QTest::newRow("last") << u"a-"_s << u"a"_s;
        QTest::newRow("help menu") << u"a-b-"_s << u"a-b"_s;
        QTest::newRow("run of separators") << u"a---b"_s << u"a-b"_s;
        QTest::newRow("hidden item between") << u"a-B-b"_s << u"a-b"_s;
        QTest::newRow("only hidden item after") << u"a-B"_s << u"a"_s;
        QTest::newRow("only separators") << u"--"_s << QString();
        QTest::newRow("empty menu") << QString() << QString();
        QTest::newRow("two groups") << u"-ab--c-d-"_s << u"ab-c-d"_s;
    }

    void separatorRule()
    {
        QFETCH(QString, layout);
        QFETCH(QString, shown);
        for (const bool separatorsStartVisible : {true, false}) {
            QMenu menu;
            for (const QChar c : layout) {
                QAction* action
                    = c == u'-' ? menu.addSeparator() : menu.addAction(QString(c.toLower()));
                action->setVisible(c == u'-' ? separatorsStartVisible : c.isLower());
            }
            HideStraySeparators(menu);
            QCOMPARE(Shown(menu).join(QString()), shown);
        }
    }

    void init()
    {
        under_ = std::make_unique<FormUnderTest>();
        QVERIFY(under_->WaitUntilActive());
        boxes_.clear();
        SetMessageBoxPresenter([this](QMessageBox& box) {
            boxes_.push_back({box.text(), box.windowTitle(), box.icon(), box.standardButtons()});
        });
    }

    void cleanup()
    {
        SetMessageBoxPresenter({});
        under_.reset();
    }

    void menuBar()
    {
        const QMenuBar* bar = Form().MainMenu1;
        QCOMPARE(bar, Form().menuBar());
        QCOMPARE(bar->objectName(), u"MainMenu1"_s);
        QStringList captions;
        QStringList names;
        for (const QAction* action : bar->actions()) {
            captions << action->text();
            names << action->menu()->objectName();
        }
        QCOMPARE(captions,
            QStringList({u"Файл"_s, u"Модель"_s, u"Вид"_s, u"Расчёт"_s, u"Язык / Language"_s,
                u"Справка"_s}));
        QCOMPARE(names,
            QStringList(
                {u"N1"_s, u"Model1"_s, u"View1"_s, u"Calculation1"_s, u"Language1"_s, u"N2"_s}));
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Файл") << u"N1"_s
                              << QStringList({u"N6"_s, u"SaveImage1"_s, u"Print1"_s,
                                     u"CopyValues1"_s, u"N7"_s, u"N8"_s})
                              << QStringList({u"Экспорт изображения"_s,
                                     u"Сохранить изображение..."_s, u"Печать..."_s,
                                     u"Копировать значения"_s, u"-"_s, u"Закрыть"_s});
        QTest::newRow("Справка") << u"N2"_s
                                 << QStringList({u"About1"_s, u"N4"_s, u"About2"_s, u"N5"_s})
                                 << QStringList({u"По данным..."_s, u"-"_s, u"About..."_s});
        QTest::newRow("chart") << u"PopupMenu1"_s << QStringList({u"N3"_s})
                               << QStringList({u"Экспорт изображения"_s});
    }

    // Captions, order and separators; no item has a status tip, and only
    // "Сохранить изображение..." (Ctrl+S), "Печать..." (Ctrl+P) and
    // "Копировать значения" (Ctrl+Shift+C) have shortcuts.
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, names);
        QFETCH(QStringList, shown);
        auto* found = Form().findChild<QMenu*>(menu);
        QVERIFY(found);
        QCOMPARE(Names(found->actions()), names);
        QCOMPARE(Shown(*found), shown);
        const QMap<QString, QString> shortcuts {{u"SaveImage1"_s, u"Ctrl+S"_s},
            {u"Print1"_s, u"Ctrl+P"_s}, {u"CopyValues1"_s, u"Ctrl+Shift+C"_s}};
        for (const QAction* action : found->actions()) {
            const QString shortcut = shortcuts.value(action->objectName());
            QCOMPARE(action->shortcuts(),
                shortcut.isEmpty() ? QList<QKeySequence>()
                                   : QList<QKeySequence>({QKeySequence(shortcut)}));
            QVERIFY(action->statusTip().isEmpty());
            QVERIFY(action->whatsThis().isEmpty());
            QVERIFY(!action->text().contains(u'&'));
        }
        // Opening the menu keeps it so.
        found->popup(Form().mapToGlobal(QPoint(400, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(found));
        QCOMPARE(Shown(*found), shown);
        found->hide();
    }

    void newItemsHaveHints_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("save") << u"SaveImage1"_s << u"Сохранить изображение"_s;
        QTest::newRow("print") << u"Print1"_s << u"Печать"_s;
    }

    // The hint bar shows the item's hint while the pointer rests on it in
    // the open menu; the hint starts with the command's name.
    void newItemsHaveHints()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QAction* action = Form().findChild<QAction*>(item);
        QVERIFY(action);
        QMenu& menu = *Form().N1;
        menu.popup(Form().mapToGlobal(QPoint(400, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(action);
        const QString shown = HintShownFor(&menu);
        QVERIFY2(shown.startsWith(caption + u"/ "_s), qPrintable(shown));
        QVERIFY(shown.size() > caption.size() + 10);
        menu.hide();
    }

    // The client area lies wholly below the menu bar, whose height the
    // window added to its design size.
    void menuBarKeepsTheClientArea()
    {
        const QMenuBar* bar = Form().MainMenu1;
        QCOMPARE(bar->height(), bar->sizeHint().height());
        QCOMPARE(Form().centralWidget()->geometry(),
            QRect(0, bar->height(), Form().width(), Form().height() - bar->height()));
    }

    void informationWindowsAreModal_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("По данным...") << u"About1"_s << u"Form2"_s << u"По данным..."_s;
        QTest::newRow("About...") << u"About2"_s << u"About"_s << u"About..."_s;
    }

    // The command returns only when its window is closed; closing hides the
    // window, and the main window stays.
    void informationWindowsAreModal()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        TForm2 form2(&Form());
        TAbout about(&Form());
        Form().SetInformationWindows(form2, about);
        QString modal;
        QString shownCaption;
        // Looks for the modal window from inside its event loop and closes it.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget* active = QApplication::activeModalWidget()) {
                closer.stop();
                modal = active->objectName();
                shownCaption = active->windowTitle();
                active->close();
            }
        });
        closer.start(10);
        ChooseFromMenuBar(*Form().N2, *Form().findChild<QAction*>(item));
        QVERIFY(!closer.isActive());
        QCOMPARE(modal, window);
        QCOMPARE(shownCaption, caption);
        QVERIFY(!form2.isVisible());
        QVERIFY(!about.isVisible());
        QVERIFY(Form().isVisible());
    }

    void exportImage_data()
    {
        QTest::addColumn<bool>("fromContextMenu");
        QTest::addColumn<QString>("clickedControl");
        QTest::newRow("main menu") << false << QString();
        QTest::newRow("context menu on the chart") << true << u"Chart1"_s;
        QTest::newRow("context menu on the Ln box") << true << u"CheckBox1"_s;
    }

    // Either command puts the chart's image, at its client size and as a
    // fresh render draws it, on the clipboard and shows the one message.
    void exportImage()
    {
        QFETCH(bool, fromContextMenu);
        QFETCH(QString, clickedControl);
        under_->Type(under_->Field(1), u"8"_s);
        QGuiApplication::clipboard()->clear();
        if (fromContextMenu)
            ChooseFromContextMenu(*Form().findChild<QWidget*>(clickedControl));
        else
            ChooseFromMenuBar(*Form().N1, *Form().N6);

        const QImage copied = QGuiApplication::clipboard()->image();
        TChart& chart = *Form().Chart1;
        QCOMPARE(copied.size(), chart.size());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), FreshRender(chart));
        QCOMPARE(boxes_.size(), std::size_t {1});
        const PresentedBox& box = boxes_.front();
        QCOMPARE(box.text, u"Изображение скопировано в буфер обмена"_s);
        QCOMPARE(box.caption, u"R717 Аммиак"_s);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(under_->errors.isEmpty());
    }

    // The real box, modal and centred on the screen wherever the main window
    // stands; OK dismisses it.
    void exportMessageCentredOnTheScreen()
    {
        SetMessageBoxPresenter({});
        Form().move(0, 0);
        QRect shownAt;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer dismisser;
        connect(&dismisser, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            dismisser.stop();
            shownAt = box->frameGeometry();
            modality = box->windowModality();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        dismisser.start(10);
        Form().N6Click();
        QVERIFY(!dismisser.isActive());
        QCOMPARE(modality, Qt::ApplicationModal);
        const QPoint offset
            = shownAt.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(
            offset.manhattanLength() <= 2, qPrintable(QString::number(offset.manhattanLength())));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Unchecking "Ln" turns the pressure axis linear and checking it again
    // logarithmic; the picture changes with the scale, the data do not.
    void lnSwitchesThePressureScale()
    {
        TChart& chart = *Form().Chart1;
        under_->Type(under_->Field(1), u"8"_s);
        const auto points = SeriesPoints(chart);
        const QImage logarithmic = FreshRender(chart);
        QVERIFY(chart.LeftAxis()->Logarithmic());

        QTest::mouseClick(Form().CheckBox1, Qt::LeftButton);
        QVERIFY(!Form().CheckBox1->isChecked());
        QVERIFY(!chart.LeftAxis()->Logarithmic());
        QVERIFY(SeriesPoints(chart) == points);
        QVERIFY(FreshRender(chart) != logarithmic);

        QTest::mouseClick(Form().CheckBox1, Qt::LeftButton);
        QVERIFY(Form().CheckBox1->isChecked());
        QVERIFY(chart.LeftAxis()->Logarithmic());
        QVERIFY(SeriesPoints(chart) == points);
        QCOMPARE(FreshRender(chart), logarithmic);
        QVERIFY(under_->errors.isEmpty());
    }

    // Over a negative pressure the axis refuses the logarithmic scale: the
    // error box shows its message, the axis stays linear and the window goes
    // on.
    void lnRefusedOverNegativeData()
    {
        TChart& chart = *Form().Chart1;
        QTest::mouseClick(Form().CheckBox1, Qt::LeftButton);
        QVERIFY(!chart.LeftAxis()->Logarithmic());
        Form().Series9->AddPoint(1500, -1, QString(), clDefault);
        const auto points = SeriesPoints(chart);

        QTest::mouseClick(Form().CheckBox1, Qt::LeftButton);
        QCOMPARE(under_->errors,
            QStringList({u"Logarithmic Axis Min and Max values should be >= 0."_s}));
        QVERIFY(!chart.LeftAxis()->Logarithmic());
        QVERIFY(SeriesPoints(chart) == points);
        under_->Type(under_->Field(1), u"8"_s);
        QVERIFY(!under_->Field(2).text().isEmpty());
    }

    // "Закрыть" closes the main window, the last one shown, and the event
    // loop ends with it. (The timer only keeps a failure from hanging.)
    void closeEndsTheProgram()
    {
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, this, [this] { ChooseFromMenuBar(*Form().N1, *Form().N8); });
        QTimer::singleShot(std::chrono::seconds(30), this, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form().isVisible());
        QCOMPARE(lastClosed.count(), 1);
    }

private:
    TForm1& Form() const { return *under_->form; }

    // Opens a menu of the menu bar and clicks one of its items, as the user
    // does.
    void ChooseFromMenuBar(QMenu& menu, QAction& item)
    {
        QMenuBar& bar = *Form().MainMenu1;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    }

    // The secondary button on a control of the chart, then the menu's one
    // item.
    void ChooseFromContextMenu(QWidget& control)
    {
        const QPoint at = control.rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
        QApplication::sendEvent(&control, &request);
        QMenu& popup = *Form().PopupMenu1;
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(Form().N3).center());
    }

    std::unique_ptr<FormUnderTest> under_;
    std::vector<PresentedBox> boxes_;
};

QTEST_MAIN_WRAPPER(TstMenus, QTEST_QAPP_SETUP(TApplication))
#include "tst_menus.moc"
