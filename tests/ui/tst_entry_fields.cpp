#include "form_under_test.h"

#include "model/saturation.h"
#include "ui/application.h"

#include <QClipboard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// A number as the user types it; the key filter turns "." into the separator.
QString Keys(double value)
{
    return QString::number(value, 'f', 6);
}

double SaturationPressureBar(double celsius)
{
    return SaturationPressure(celsius + 273.15) / 100000;
}

double SaturationTemperatureCelsius(double bar)
{
    return SaturationTemperature(bar * 100000) - 273.15;
}

} // namespace

class TstEntryFields : public FormTestCase {
    Q_OBJECT

private slots:
    void keyFilter_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart"); // -1: caret left at the end
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        const auto row = [](const char* name, int field, const char* before, int start, int length,
                             const char* keys, const char* after, int beeps) {
            QTest::newRow(name) << field << QString::fromUtf8(before) << start << length
                                << QString::fromUtf8(keys) << Localised(QString::fromUtf8(after))
                                << beeps;
        };
        row("point becomes the separator", 1, "", -1, 0, "1.5", "1d5", 0);
        row("comma becomes the separator", 7, "", -1, 0, "1,5", "1d5", 0);
        row("lone separator", 8, "", -1, 0, ",", "d", 0);
        row("second separator refused", 2, "", -1, 0, "1.5,2", "1d52", 1);
        row("separator refused though selected", 8, "1.5", 0, 3, ".", "1d5", 1);
        row("letters, space, plus refused", 8, "", -1, 0, "a1 +b", "1", 4);
        row("exponent refused", 7, "", -1, 0, "1e5", "15", 1);
        row("minus refused for saturation pressure", 1, "", -1, 0, "-5", "5", 1);
        row("minus refused for vapour pressure", 7, "", -1, 0, "-5", "5", 1);
        row("minus first in saturation temperature", 2, "", -1, 0, "-5", "-5", 0);
        row("minus first in vapour temperature", 8, "", -1, 0, "-5", "-5", 0);
        row("second minus refused", 8, "", -1, 0, "--5", "-5", 1);
        row("minus after a digit refused", 2, "", -1, 0, "5-", "5", 1);
        row("minus in front of digits", 8, "12", 0, 0, "-", "-12", 0);
        row("minus refused with the caret inside", 2, "12", 1, 0, "-", "12", 1);
        row("minus refused when the text has one", 8, "-5", 0, 0, "-", "-5", 1);
        row("minus replaces a selection from the start", 2, "12", 0, 2, "-", "-", 0);
        row("minus refused for a selection further on", 8, "123", 1, 2, "-", "123", 1);
        row("saturation fields take seven characters", 1, "", -1, 0, "12345678", "1234567", 0);
    }

    void keyFilter()
    {
        QFETCH(int, field);
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        NumberEdit& edit = under_->Field(field);
        under_->Type(edit, before);
        if (selectionStart >= 0)
            edit.setSelection(selectionStart, selectionLength);
        under_->Type(edit, keys);
        QCOMPARE(edit.text(), after);
        QCOMPARE(under_->beeps, beeps);
    }

    // Keys that are not plain characters: control characters are refused,
    // navigation, Delete and the editing shortcuts reach the field.
    void controlKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << u"12"_s << 1;
        QTest::newRow("keypad Enter")
            << QKeySequence(Qt::KeypadModifier | Qt::Key_Enter) << u"12"_s << 1;
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << u"12"_s << 1;
        QTest::newRow("Ctrl+B") << QKeySequence(Qt::CTRL | Qt::Key_B) << u"12"_s << 1;
        QTest::newRow("Ctrl+Backspace")
            << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << u"12"_s << 1;
        QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << u"1"_s << 0;
        QTest::newRow("Home, Delete")
            << QKeySequence(QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_Delete))
            << u"2"_s << 0;
        QTest::newRow("Left") << QKeySequence(Qt::Key_Left) << u"12"_s << 0;
        QTest::newRow("select all, digit")
            << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_5)) << u"5"_s << 0;
    }

    void controlKeys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        NumberEdit& edit = under_->Field(8);
        under_->Type(edit, u"12"_s);
        under_->Field(9).setText(u"x"_s);
        QTest::keySequence(&edit, keys);
        QCOMPARE(edit.text(), after);
        QCOMPARE(under_->beeps, beeps);
        // The change handling ran exactly when the text changed.
        QCOMPARE(under_->Field(9).text().isEmpty(), after != u"12");
    }

    // Pasted text is not filtered; what the grammar refuses is reported.
    void pasteIsNotFiltered()
    {
        QGuiApplication::clipboard()->setText(u"x1"_s);
        NumberEdit& edit = under_->Field(7);
        edit.setFocus();
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(edit.text(), u"x1"_s);
        QCOMPARE(under_->beeps, 0);
        QCOMPARE(under_->errors, QStringList {u"'x1' is not a valid floating point value."_s});
    }

    // Each input alone, its partner empty.
    void ranges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QColor>("color");
        const auto row = [](const char* name, int field, const char* keys, const QColor& color) {
            QTest::newRow(name) << field << QString::fromUtf8(keys) << color;
        };
        row("p 100", 1, "100", kWhite);
        row("p 100.01", 1, "100.01", kRed);
        row("p 0.5", 1, "0.5", kWhite);
        row("p 0.49", 1, "0.49", kRed);
        row("p 0", 1, "0", kRed);
        row("p lone separator reads 0", 1, ".", kRed);
        row("t -46.51", 2, "-46.51", kWhite);
        row("t 124.95", 2, "124.95", kWhite);
        row("t -46.52", 2, "-46.52", kRed);
        row("t 124.96", 2, "124.96", kRed);
        row("t lone minus", 2, "-", kWhite);
        row("t lone separator", 2, ".", kWhite);
        row("t minus and separator", 2, "-.", kWhite);
        row("vapour p 100", 7, "100", kWhite);
        row("vapour p 100.01", 7, "100.01", kRed);
        row("vapour p 0.5", 7, "0.5", kWhite);
        row("vapour p 0.49", 7, "0.49", kRed);
        row("vapour t 226.85", 8, "226.85", kWhite);
        row("vapour t 226.86", 8, "226.86", kRed);
        row("vapour t -46.51", 8, "-46.51", kWhite);
        row("vapour t -46.52", 8, "-46.52", kRed);
        row("vapour t lone minus", 8, "-", kWhite);
        row("vapour t lone separator", 8, ",", kWhite);
    }

    void ranges()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QColor, color);
        under_->Type(under_->Field(field), keys);
        QCOMPARE(under_->Field(field).Color(), color);
        QVERIFY(under_->errors.isEmpty());
    }

    // The vapour pressure is bounded by the saturation pressure at the
    // entered temperature, also at both ends of the saturation range: there a
    // fixed 100 bar would let a liquid state through.
    void vaporPressureBound_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QColor>("color");
        const auto row = [](const char* name, const char* t, const QString& p, const QColor& c) {
            QTest::newRow(name) << QString::fromUtf8(t) << p << c;
        };
        row("20 degC, above", "20", Keys(SaturationPressureBar(20) * 1.001), kRed);
        row("20 degC, below", "20", Keys(SaturationPressureBar(20) * 0.999), kWhite);
        row("20 degC, 0.5 bar", "20", u"0.5"_s, kWhite);
        row("20 degC, 0.49 bar", "20", u"0.49"_s, kRed);
        row("lone separator is 0 degC, above", ".", Keys(SaturationPressureBar(0) * 1.001), kRed);
        row("lone separator is 0 degC, below", ".", Keys(SaturationPressureBar(0) * 0.999), kWhite);
        row("-46.51 degC, liquid at 50 bar", "-46.51", u"50"_s, kRed);
        row("-46.51 degC, above", "-46.51", Keys(SaturationPressureBar(-46.51) * 1.0001), kRed);
        row("-46.51 degC, 0.5 bar", "-46.51", u"0.5"_s, kWhite);
        row("124.95 degC, above", "124.95", Keys(SaturationPressureBar(124.95) * 1.00001), kRed);
        row("124.95 degC, below", "124.95", Keys(SaturationPressureBar(124.95) * 0.9999), kWhite);
        row("130 degC, 100 bar", "130", u"100"_s, kWhite);
        row("130 degC, 100.01 bar", "130", u"100.01"_s, kRed);
        row("rejected temperature bounds nothing", "230", u"99"_s, kWhite);
    }

    void vaporPressureBound()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, pressure);
        QFETCH(QColor, color);
        under_->Type(under_->Field(8), temperature);
        under_->Type(under_->Field(7), pressure);
        QCOMPARE(under_->Field(7).Color(), color);
        QVERIFY(under_->errors.isEmpty());
    }

    // The vapour temperature is bounded below by the saturation temperature
    // at an accepted pressure.
    void vaporTemperatureBound_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QColor>("color");
        const double tmin = SaturationTemperatureCelsius(2);
        QTest::newRow("2 bar, above") << u"2"_s << Keys(tmin + 0.001) << kWhite;
        QTest::newRow("2 bar, below") << u"2"_s << Keys(tmin - 0.001) << kRed;
        QTest::newRow("2 bar, 226.85") << u"2"_s << u"226.85"_s << kWhite;
        QTest::newRow("2 bar, 226.86") << u"2"_s << u"226.86"_s << kRed;
        QTest::newRow("rejected pressure, -46.51") << u"0"_s << u"-46.51"_s << kWhite;
        QTest::newRow("rejected pressure, -46.52") << u"0"_s << u"-46.52"_s << kRed;
    }

    void vaporTemperatureBound()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        QFETCH(QColor, color);
        under_->Type(under_->Field(7), pressure);
        under_->Type(under_->Field(8), temperature);
        QCOMPARE(under_->Field(8).Color(), color);
        QVERIFY(under_->errors.isEmpty());
    }

    // Typing into one saturation input empties the other; the values here are
    // rejected, so no calculation writes the partner back.
    void typingEmptiesTheSaturationPartner_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("partner");
        QTest::addColumn<QString>("partnerKeys");
        QTest::addColumn<QString>("keys");
        QTest::newRow("pressure empties temperature") << 1 << 2 << u"200"_s << u"0"_s;
        QTest::newRow("temperature empties pressure") << 2 << 1 << u"0"_s << u"200"_s;
    }

    void typingEmptiesTheSaturationPartner()
    {
        QFETCH(int, typed);
        QFETCH(int, partner);
        QFETCH(QString, partnerKeys);
        QFETCH(QString, keys);
        under_->Type(under_->Field(partner), partnerKeys);
        QCOMPARE(under_->Field(partner).Color(), kRed);
        under_->Type(under_->Field(typed), keys);
        QVERIFY(under_->Field(partner).text().isEmpty());
        // The emptied partner ran its own change handling: white again.
        QCOMPARE(under_->Field(partner).Color(), kWhite);
        QCOMPARE(under_->Field(typed).Color(), kRed);
    }

    // A program write runs the change handling at once, but the written field
    // has no focus and leaves its partner alone.
    void programWriteKeepsThePartner()
    {
        NumberEdit& pressure = under_->Field(1);
        NumberEdit& temperature = under_->Field(2);
        under_->Type(temperature, u"200"_s);
        pressure.setText(u"0"_s);
        QCOMPARE(pressure.Color(), kRed);
        QCOMPARE(temperature.text(), u"200"_s);
        QCOMPARE(temperature.Color(), kRed);
    }

    void vaporInputsNeverEmptyEachOther()
    {
        under_->Type(under_->Field(7), u"5"_s);
        under_->Type(under_->Field(8), u"100"_s);
        QCOMPARE(under_->Field(7).text(), u"5"_s);
        under_->Type(under_->Field(7), u"0"_s);
        QCOMPARE(under_->Field(8).text(), u"100"_s);
    }

    void identicalWriteRunsNothing()
    {
        NumberEdit& edit = under_->Field(1);
        under_->Type(edit, u"0"_s);
        under_->Field(3).setText(u"x"_s);
        QSignalSpy changes(&edit, &QLineEdit::textChanged);
        edit.setText(u"0"_s);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(under_->Field(3).text(), u"x"_s);
    }

    // Each change clears its own group's outputs and only those.
    void changeClearsItsGroupsOutputs_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("saturation");
        QTest::newRow("Edit1") << 1 << true;
        QTest::newRow("Edit2") << 2 << true;
        QTest::newRow("Edit7") << 7 << false;
        QTest::newRow("Edit8") << 8 << false;
    }

    void changeClearsItsGroupsOutputs()
    {
        QFETCH(int, field);
        QFETCH(bool, saturation);
        for (int output : kSaturationOutputs)
            under_->Field(output).setText(u"x"_s);
        for (int output : kVaporOutputs)
            under_->Field(output).setText(u"x"_s);
        under_->Type(under_->Field(field), u"1"_s);
        under_->Type(under_->Field(field), QString());
        QTest::keyClick(&under_->Field(field), Qt::Key_Backspace);
        QVERIFY(under_->Field(field).text().isEmpty());
        QCOMPARE(under_->Field(field).Color(), kWhite);
        for (int output : kSaturationOutputs)
            QCOMPARE(under_->Field(output).text().isEmpty(), saturation);
        for (int output : kVaporOutputs)
            QCOMPARE(under_->Field(output).text().isEmpty(), !saturation);
    }

    // "-" in the vapour temperature is left unread by its own handler; the
    // next change of the pressure reads it and fails. The pressure is still
    // judged by its own range, nothing is computed, and the window stays
    // usable.
    void loneMinusFailsInThePressureHandler()
    {
        NumberEdit& pressure = under_->Field(7);
        NumberEdit& temperature = under_->Field(8);
        under_->Type(pressure, u"0"_s);
        under_->Type(temperature, u"-"_s);
        QCOMPARE(pressure.Color(), kRed);
        QCOMPARE(temperature.Color(), kWhite);
        QVERIFY(under_->errors.isEmpty());

        under_->Type(pressure, u"5"_s);
        QCOMPARE(under_->errors, QStringList {u"'-' is not a valid floating point value."_s});
        QCOMPARE(pressure.text(), u"05"_s);
        QCOMPARE(pressure.Color(), kWhite);
        QVERIFY(under_->Field(9).text().isEmpty());

        temperature.selectAll();
        under_->Type(temperature, u"20"_s);
        QCOMPARE(temperature.text(), u"20"_s);
        QTest::keyClick(&pressure, Qt::Key_Backspace);
        QCOMPARE(pressure.Color(), kRed);
        under_->Type(pressure, u"5"_s);
        QCOMPARE(pressure.Color(), kWhite);
        QCOMPARE(under_->errors.size(), 1);
    }

    // A partner text that does not read as a number is reported and bounds
    // nothing: the changed field is still judged by its own range, and the
    // vapour command computes nothing while either text is unreadable.
    void unreadableVaporPartner_data()
    {
        QTest::addColumn<int>("unreadableField");
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("red");
        QTest::newRow("lone minus, 0.1 bar") << 8 << u"-"_s << false << u"0d1"_s << true;
        QTest::newRow("lone minus, 110 bar") << 8 << u"-"_s << false << u"110"_s << true;
        QTest::newRow("lone minus, 0 bar") << 8 << u"-"_s << false << u"0"_s << true;
        QTest::newRow("lone minus, 5 bar") << 8 << u"-"_s << false << u"5"_s << false;
        QTest::newRow("pasted text, 300 degC") << 7 << u"abc"_s << true << u"300"_s << true;
        QTest::newRow("pasted text, 30 degC") << 7 << u"abc"_s << true << u"30"_s << false;
    }

    void unreadableVaporPartner()
    {
        QFETCH(int, unreadableField);
        QFETCH(QString, unreadable);
        QFETCH(bool, pasted);
        QFETCH(QString, keys);
        QFETCH(bool, red);
        NumberEdit& partner = under_->Field(unreadableField);
        NumberEdit& changed = under_->Field(unreadableField == 8 ? 7 : 8);
        if (pasted) {
            QGuiApplication::clipboard()->setText(unreadable);
            partner.setFocus();
            QTest::keySequence(&partner, QKeySequence::Paste);
        } else {
            under_->Type(partner, unreadable);
        }
        under_->errors.clear();

        under_->Type(changed, Localised(keys));
        const QString report = u"'%1' is not a valid floating point value."_s.arg(unreadable);
        QCOMPARE(under_->errors, QStringList(keys.size(), report));
        QCOMPARE(changed.Color(), red ? kRed : kWhite);
        QCOMPARE(
            FieldTexts(*under_, kVaporOutputs), QStringList(std::size(kVaporOutputs), QString()));

        // Once the partner is mended, the judged entry bounds it as usual
        // and nothing out of range is ever computed.
        partner.selectAll();
        QTest::keyClick(&partner, Qt::Key_Backspace);
        under_->Type(partner, unreadableField == 8 ? u"-6"_s : u"1"_s);
        QCOMPARE(under_->errors.size(), keys.size());
        const bool computes = !red && !partner.IsRed();
        QCOMPARE(under_->Field(9).text().isEmpty(), !computes);
    }

    // A failing change handler ends inside the text-change signal: the field
    // still finishes its own work on the key, here moving the caret.
    void failedHandlerLetsTheFieldFinishTheKey()
    {
        NumberEdit& pressure = under_->Field(7);
        under_->Type(under_->Field(8), u"-"_s);
        QSignalSpy caret(&pressure, &QLineEdit::cursorPositionChanged);
        under_->Type(pressure, u"5"_s);
        QCOMPARE(under_->errors, QStringList {u"'-' is not a valid floating point value."_s});
        QCOMPARE(caret.count(), 1);
        QCOMPARE(pressure.cursorPosition(), 1);
    }
};

QTEST_MAIN_WRAPPER(TstEntryFields, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_entry_fields.moc"
