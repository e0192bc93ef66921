#include "form_under_test.h"

#include "ui/application.h"
#include "ui/hint_bar.h"
#include "ui/hints.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolTip>

using namespace Qt::StringLiterals;

class TstHintBar : public QObject {
    Q_OBJECT

private slots:
    // A window > panel > field chain, the panel alone hinted unless the row
    // says otherwise: the shown hint is the nearest one up the chain.
    void hintShownFor_data()
    {
        QTest::addColumn<QString>("fieldHint");
        QTest::addColumn<QString>("panelHint");
        QTest::addColumn<QString>("shown");
        QTest::newRow("own hint") << u"field"_s << u"panel"_s << u"field"_s;
        QTest::newRow("enclosing hint") << QString() << u"panel"_s << u"panel"_s;
        QTest::newRow("none up the chain") << QString() << QString() << QString();
        QTest::newRow("after the bar") << u"short|long"_s << u"panel"_s << u"long"_s;
        QTest::newRow("first bar only") << u"a|b|c"_s << QString() << u"b|c"_s;
        QTest::newRow("empty after the bar") << u"short|"_s << u"panel"_s << QString();
        QTest::newRow("enclosing, after the bar") << QString() << u"|panel"_s << u"panel"_s;
        QTest::newRow("spaces kept") << u"x  y "_s << QString() << u"x  y "_s;
    }

    void hintShownFor()
    {
        QFETCH(QString, fieldHint);
        QFETCH(QString, panelHint);
        QFETCH(QString, shown);
        QWidget window;
        auto* panel = new QWidget(&window);
        auto* field = new QWidget(panel);
        SetHint(*panel, panelHint);
        SetHint(*field, fieldHint);
        QCOMPARE(HintShownFor(field), shown);
        QCOMPARE(HintShownFor(nullptr), QString());
    }

    void init()
    {
        under_ = std::make_unique<FormUnderTest>();
        QVERIFY(under_->WaitUntilActive());
        // The pointer reaches only what lies on a screen, and the offscreen
        // screen is narrower than the window: keep the left panel and most of
        // the chart on it.
        under_->form->move(QGuiApplication::primaryScreen()->geometry().topLeft());
    }

    void cleanup() { under_.reset(); }

    // Resting the pointer on a control shows its hint, or none, in Memo1.
    void barFollowsThePointer_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Label3") << u"Label3"_s
                                << u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid"_s;
        QTest::newRow("Edit1") << u"Edit1"_s << u"Давление/ bubble and dew pressure [Bar]abs"_s;
        QTest::newRow("Label10") << u"Label10"_s
                                 << u"Энтропия/ Specific entropy[kJ/(kg K)] Superheated vapor "_s;
        QTest::newRow("Chart1") << u"Chart1"_s << QString();
        QTest::newRow("GroupBox1") << u"GroupBox1"_s << QString();
        QTest::newRow("Memo1") << u"Memo1"_s << QString();
    }

    void barFollowsThePointer()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // Start from a hinted field, so that every row is a change.
        MoveOnto(u"Edit13"_s);
        QTRY_COMPARE(Memo1().toPlainText(), Hint(*Control(u"Edit13"_s)));
        MoveOnto(control);
        QTRY_COMPARE(Memo1().toPlainText(), shown);
        QCOMPARE(under_->form->ApplicationEvents1->Hint(), shown);
    }

    // From Edit1 to the chart the bar empties; back onto a label it fills.
    void fieldToChartAndBack()
    {
        MoveOnto(u"Edit1"_s);
        QTRY_COMPARE(Memo1().toPlainText(), u"Давление/ bubble and dew pressure [Bar]abs"_s);
        MoveOnto(u"Chart1"_s);
        QTRY_VERIFY(Memo1().toPlainText().isEmpty());
        MoveOnto(u"Label3"_s);
        QTRY_COMPARE(
            Memo1().toPlainText(), u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid"_s);
    }

    // Moving within a control, or onto another with the same hint, leaves
    // the bar's text alone.
    void sameHintIsNotRewritten()
    {
        QSignalSpy writes(&Memo1(), &QPlainTextEdit::textChanged);
        MoveOnto(u"Label3"_s);
        QTRY_COMPARE(writes.count(), 1);
        QWidget* label = Control(u"Label3"_s);
        QTest::mouseMove(label, QPoint(2, 2));
        QTest::mouseMove(label, QPoint(label->width() - 2, label->height() - 2));
        MoveOnto(u"Edit3"_s);
        QTest::qWait(50);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(Memo1().toPlainText(), Hint(*label));
    }

    // A tool-tip request over a hinted control, or over one that carries a
    // tool-tip, pops nothing up.
    void noToolTip_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("hinted label") << u"Label3"_s << QString();
        QTest::newRow("field with a tool-tip") << u"Edit1"_s << u"tip"_s;
    }

    void noToolTip()
    {
        QFETCH(QString, control);
        QFETCH(QString, toolTip);
        QWidget* widget = Control(control);
        widget->setToolTip(toolTip);
        const QPoint centre = widget->rect().center();
        QHelpEvent request(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &request);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
    }

private:
    QWidget* Control(const QString& name) const
    {
        auto* control = under_->form->findChild<QWidget*>(name);
        Q_ASSERT(control);
        return control;
    }

    QPlainTextEdit& Memo1() const { return *under_->form->Memo1; }

    void MoveOnto(const QString& name)
    {
        QWidget* control = Control(name);
        QTest::mouseMove(control, control->rect().center());
    }

    std::unique_ptr<FormUnderTest> under_;
};

QTEST_MAIN_WRAPPER(TstHintBar, QTEST_QAPP_SETUP(TApplication))
#include "tst_hint_bar.moc"
