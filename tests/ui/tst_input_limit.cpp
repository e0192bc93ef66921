// The saturation inputs: the user brings them to 7 characters at most by
// typing, pasting or dropping, while the program's write of the partner value
// shows whole; a drop from elsewhere is taken as the user's input, so the
// pair never disagrees.
#include "form_under_test.h"

#include "model/saturation.h"
#include "ui/application.h"
#include "ui/parse_number.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

enum class Entry { Shortcut, ContextMenu, Drop };

// Puts text into the field at its start, or at the caret, the way the user
// would by the given means.
void Enter(NumberEdit& field, const QString& text, Entry entry)
{
    switch (entry) {
    case Entry::Shortcut:
        QGuiApplication::clipboard()->setText(text);
        field.setFocus();
        QTest::keySequence(&field, QKeySequence::Paste);
        break;
    case Entry::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        field.setFocus();
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Entry::Drop: {
        QMimeData mime;
        mime.setText(text);
        const QPoint start(1, field.height() / 2);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(start, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDragMoveEvent move(start, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &move);
        QDropEvent drop(QPointF(start), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

double Celsius(const NumberEdit& field)
{
    return ParseNumber(field.text());
}

double SaturationCelsius(double bar)
{
    return SaturationTemperature(bar * 100000) - 273.15;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class TstInputLimit : public FormTestCase {
    Q_OBJECT

private slots:
    // Saturation temperatures between about -0.1 and +0.01 degC take up to
    // ten characters with four significant digits.
    void partnerValueShownWhole_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("4.28") << u"4d28"_s << u"-0d08889"_s;
        QTest::newRow("4.29424") << u"4d29424"_s << u"1d895E-5"_s;
        QTest::newRow("4.29423") << u"4d29423"_s << u"-4d341E-5"_s;
        QTest::newRow("4.2942") << u"4d2942"_s << u"-0d0002305"_s;
    }

    void partnerValueShownWhole()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        under_->Type(under_->Field(1), Localised(pressure));
        QCOMPARE(under_->Field(2).text(), Localised(temperature));
        QCOMPARE(under_->Field(2).Color(), QColor(255, 255, 255));
    }

    void typingStopsAtSevenCharacters_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pressure") << 1 << u"12d345678"_s << u"12d3456"_s;
        QTest::newRow("temperature") << 2 << u"-1d2345678"_s << u"-1d2345"_s;
    }

    void typingStopsAtSevenCharacters()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        under_->Type(under_->Field(field), Localised(keys));
        QCOMPARE(under_->Field(field).text(), Localised(kept));
        QCOMPARE(under_->beeps, 0);
    }

    void enteredTextStopsAtSevenCharacters_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::newRow("paste shortcut") << Entry::Shortcut;
        QTest::newRow("context menu paste") << Entry::ContextMenu;
        QTest::newRow("drop") << Entry::Drop;
    }

    void enteredTextStopsAtSevenCharacters()
    {
        QFETCH(Entry, entry);
        NumberEdit& pressure = under_->Field(1);
        Enter(pressure, u"123456789"_s, entry);
        QCOMPARE(pressure.text(), u"1234567"_s);
        Enter(pressure, u"9"_s, entry);
        QCOMPARE(pressure.text(), u"1234567"_s);
    }

    // A written text longer than the limit stands: a typed or pasted
    // character that would lengthen it is refused, a deletion shortens it by
    // one and cuts nothing else.
    void longWrittenTextIsNeverCutByTheUser()
    {
        NumberEdit& pressure = under_->Field(1);
        NumberEdit& temperature = under_->Field(2);
        under_->Type(pressure, Localised(u"4d2942"_s));
        const QString written = temperature.text();
        QCOMPARE(written.size(), 10);
        temperature.setFocus();
        temperature.end(false);
        QTest::keyClicks(&temperature, u"1"_s);
        Enter(temperature, u"1"_s, Entry::Shortcut);
        QCOMPARE(temperature.text(), written);
        QTest::keyClick(&temperature, Qt::Key_Backspace);
        QCOMPARE(temperature.text(), written.chopped(1));
    }

    // With the partner written by the program, a text dropped at the start
    // of a saturation input while another field has the focus, or none, is
    // the user's input: the partner is emptied and computed anew.
    void dropKeepsThePairAgreeing_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("clearFocus");
        QTest::newRow("onto the pressure, temperature focused") << 1 << 2 << u"20"_s << false;
        QTest::newRow("onto the pressure, nothing focused") << 1 << 2 << u"20"_s << true;
        QTest::newRow("onto the temperature, pressure focused") << 2 << 1 << u"8"_s << false;
        QTest::newRow("onto the temperature, nothing focused") << 2 << 1 << u"8"_s << true;
    }

    void dropKeepsThePairAgreeing()
    {
        QFETCH(int, target);
        QFETCH(int, typed);
        QFETCH(QString, keys);
        QFETCH(bool, clearFocus);
        NumberEdit& dropTarget = under_->Field(target);
        under_->Type(under_->Field(typed), keys);
        const QString before = dropTarget.text();
        QVERIFY(!before.isEmpty());
        if (clearFocus)
            under_->Field(typed).clearFocus();

        Enter(dropTarget, u"1"_s, Entry::Drop);
        QCOMPARE(dropTarget.text(), u"1"_s + before);
        QVERIFY(dropTarget.hasFocus());
        const NumberEdit& pressure = under_->Field(1);
        const NumberEdit& temperature = under_->Field(2);
        // Four significant digits of the written temperature, or five of the
        // written pressure: within 0.01 K either way at these states.
        QVERIFY2(
            std::abs(Celsius(temperature) - SaturationCelsius(ParseNumber(pressure.text()))) < 0.01,
            qPrintable(pressure.text() + u" bar, "_s + temperature.text() + u" degC"_s));
        for (int output : kSaturationOutputs)
            QVERIFY(!under_->Field(output).text().isEmpty());
    }
};

QTEST_MAIN_WRAPPER(TstInputLimit, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_input_limit.moc"
