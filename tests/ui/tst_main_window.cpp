#include "form_under_test.h"

#include "ui/application.h"
#include "ui/hints.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

class TstMainWindow : public FormTestCase {
    Q_OBJECT

private slots:
    // The client area below the menu bar at its design size, 1087 x 646.
    void layoutAtDesignSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << u"Panel1"_s << QRect(0, 0, 329, 616);
        QTest::newRow("Panel2") << u"Panel2"_s << QRect(0, 616, 1087, 30);
        QTest::newRow("Chart1") << u"Chart1"_s << QRect(329, 0, 758, 616);
        QTest::newRow("Memo1") << u"Memo1"_s << QRect(1, 1, 1085, 28);
        QTest::newRow("GroupBox1") << u"GroupBox1"_s << QRect(8, 8, 313, 345);
        QTest::newRow("GroupBox2") << u"GroupBox2"_s << QRect(8, 360, 313, 249);
        QTest::newRow("Edit1") << u"Edit1"_s << QRect(232, 30, 73, 21);
        QTest::newRow("Edit14") << u"Edit14"_s << QRect(232, 210, 73, 21);
        QTest::newRow("Edit17") << u"Edit17"_s << QRect(232, 300, 73, 21);
        QTest::newRow("Edit7") << u"Edit7"_s << QRect(232, 30, 73, 21);
        QTest::newRow("Edit13") << u"Edit13"_s << QRect(232, 210, 73, 21);
        QTest::newRow("CheckBox1") << u"CheckBox1"_s << QRect(24, 16, 49, 17);
    }

    void layoutAtDesignSize()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        under_->form->centralWidget()->resize(1087, 646);
        const auto* control = under_->form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void labelsStandLeftOfTheirFields_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("top");
        QTest::newRow("Label1") << 1 << 30;
        QTest::newRow("Label6") << 6 << 180;
        QTest::newRow("Label17") << 17 << 300;
        QTest::newRow("Label8") << 8 << 60;
        QTest::newRow("Label13") << 13 << 210;
    }

    void labelsStandLeftOfTheirFields()
    {
        QFETCH(int, number);
        QFETCH(int, top);
        const auto* label = under_->form->findChild<QLabel*>(u"Label"_s + QString::number(number));
        QVERIFY(label);
        QCOMPARE(label->geometry().topLeft(), QPoint(8, top));
        QCOMPARE(label->height(), 13);
        QVERIFY(label->geometry().right() < 232);
        QCOMPARE(label->parentWidget(), under_->Field(number).parentWidget());
    }

    // The chart takes whatever the panels leave, at any window size.
    void chartFillsTheRest()
    {
        under_->form->resize(1400, 900);
        QCoreApplication::processEvents();
        const QSize client = under_->form->centralWidget()->size();
        QCOMPARE(under_->form->Chart1->geometry(),
            QRect(329, 0, client.width() - 329, client.height() - 30));
        QCOMPARE(
            under_->form->Panel2->geometry(), QRect(0, client.height() - 30, client.width(), 30));
        QCOMPARE(under_->form->Panel1->height(), client.height() - 30);
    }

    // The design outer size 1095 x 700, raised by the minimum-size rule,
    // with the platform's frame around the client area counted in.
    void startsAtItsOuterSize()
    {
        QCOMPARE(under_->form->frameGeometry().size(), QSize(1100, 700));
    }

    void minimumSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("outer");
        QTest::newRow("both too small") << QSize(800, 500) << QSize(1100, 700);
        QTest::newRow("too narrow") << QSize(900, 800) << QSize(1100, 800);
        QTest::newRow("too low") << QSize(1200, 600) << QSize(1200, 700);
        QTest::newRow("large enough") << QSize(1250, 750) << QSize(1250, 750);
    }

    void minimumSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, outer);
        TForm1& form = *under_->form;
        const QSize frame = form.frameGeometry().size() - form.size();
        form.resize(requested - frame);
        QCoreApplication::processEvents();
        QCOMPARE(form.frameGeometry().size(), outer);
    }

    void hints_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("hint");
        const auto row = [](int number, const QString& hint) {
            QTest::newRow(qPrintable(u"row "_s + QString::number(number))) << number << hint;
        };
        row(1, u"Давление/ bubble and dew pressure [Bar]abs"_s);
        row(2, u"Температура/ bubble and dew temperature [C]"_s);
        row(3, u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid"_s);
        row(4, u"Удельный объём/ Specific volume [m3/kg]  Saturated liquid"_s);
        row(5, u"Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated liquid "_s);
        row(6, u"Теплопроводность/ Thermal conductivity [W/m K] Saturated liquid"_s);
        row(14, u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated vapor"_s);
        row(15, u"Удельный объём/ Specific volume [m3/kg]  Saturated vapor"_s);
        row(16, u"Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated vapor"_s);
        row(17, u"Теплопроводность/ Thermal conductivity [W/m K] Saturated vapor"_s);
        row(7, u"Давление/ Pressure [Bar]abs Superheated vapor"_s);
        row(8, u"Температура/ Temperature [C] Superheated vapor"_s);
        row(9, u"Энтальпия/ Specific enthalpy [kJ/kg] Superheated vapor"_s);
        row(10, u"Энтропия/ Specific entropy[kJ/(kg K)] Superheated vapor "_s);
        row(11, u"Удельный объём/ Specific volume [m3/kg] Superheated vapor"_s);
        row(12, u"Динамическая вязкость/ Dynamic viscosity [Pa s] Superheated vapor"_s);
        row(13, u"Теплопроводность/ Thermal conductivity [W/m K] Superheated vapor"_s);
    }

    // Label and field of a row carry the same hint, never as a tool-tip.
    void hints()
    {
        QFETCH(int, number);
        QFETCH(QString, hint);
        const auto* label = under_->form->findChild<QLabel*>(u"Label"_s + QString::number(number));
        QVERIFY(label);
        QCOMPARE(Hint(*label), hint);
        QCOMPARE(Hint(under_->Field(number)), hint);
        QVERIFY(label->toolTip().isEmpty());
        QVERIFY(under_->Field(number).toolTip().isEmpty());
    }

    void captions()
    {
        TForm1& form = *under_->form;
        QCOMPARE(form.windowTitle(), u"R717 Аммиак"_s);
        QCOMPARE(form.objectName(), u"Form1"_s);
        QCOMPARE(form.GroupBox1->title(), u"На линии насыщения"_s);
        QCOMPARE(form.GroupBox2->title(), u"Пар"_s);
        QCOMPARE(form.CheckBox1->text(), u"Ln"_s);
        QCOMPARE(form.findChild<QLabel*>(u"Label5"_s)->text(), u"Динамическая вязкость жидкость"_s);
        QCOMPARE(form.findChild<QLabel*>(u"Label10"_s)->text(), u"Энтропия"_s);
    }

    // Tab walks the saturation group, the vapour group, the hint bar and the
    // chart's check box, and comes round again.
    void tabOrder()
    {
        const QStringList expected
            = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s, u"Edit14"_s, u"Edit15"_s,
                u"Edit16"_s, u"Edit17"_s, u"Edit7"_s, u"Edit8"_s, u"Edit9"_s, u"Edit10"_s,
                u"Edit11"_s, u"Edit12"_s, u"Edit13"_s, u"Memo1"_s, u"CheckBox1"_s, u"Edit1"_s};
        under_->Field(1).setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void startState()
    {
        TForm1& form = *under_->form;
        for (int number : {1, 2, 7, 8}) {
            const NumberEdit& input = under_->Field(number);
            QVERIFY(input.text().isEmpty());
            QCOMPARE(input.Color(), QColor(255, 255, 255));
            QVERIFY(!input.isReadOnly());
        }
        for (int number : {3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
            const NumberEdit& output = under_->Field(number);
            QVERIFY(output.text().isEmpty());
            QVERIFY(output.isReadOnly());
            QVERIFY(!output.hasFrame());
            QVERIFY(output.font().bold());
            QCOMPARE(output.palette().color(QPalette::Text), QColor(0, 0, 255));
            QCOMPARE(output.Color(), form.palette().color(QPalette::Window));
        }
        QCOMPARE(under_->Field(1).InputLimit(), 7);
        QCOMPARE(under_->Field(2).InputLimit(), 7);
        QCOMPARE(under_->Field(7).InputLimit(), -1);
        QCOMPARE(under_->Field(8).InputLimit(), -1);
        QVERIFY(form.Memo1->toPlainText().isEmpty());
        QVERIFY(form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->font().pixelSize(), 13);
        QVERIFY(form.Memo1->font().bold());
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.CheckBox1->parentWidget(), form.Chart1);
        QCOMPARE(form.CheckBox1->font().pixelSize(), 13);
        QCOMPARE(form.font().pixelSize(), 11);
    }

    void centredOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = under_->form->frameGeometry().center() - screen.center();
        QVERIFY2(
            offset.manhattanLength() <= 2, qPrintable(QString::number(offset.manhattanLength())));
    }
};

QTEST_MAIN_WRAPPER(TstMainWindow, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_main_window.moc"
