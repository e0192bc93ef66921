#include "form_under_test.h"

#include "ui/application.h"
#include "ui/copy_values.h"
#include "ui/hints.h"
#include "ui/parse_number.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The unit each field's value is in, as the table should write it.
const std::map<int, QString> kUnitOfField {
    {1, u"bar"_s},
    {2, u"°C"_s},
    {3, u"kJ/kg"_s},
    {4, u"m³/kg"_s},
    {5, u"Pa·s"_s},
    {6, u"W/(m·K)"_s},
    {7, u"bar"_s},
    {8, u"°C"_s},
    {9, u"kJ/kg"_s},
    {10, u"kJ/(kg·K)"_s},
    {11, u"m³/kg"_s},
    {12, u"Pa·s"_s},
    {13, u"W/(m·K)"_s},
    {14, u"kJ/kg"_s},
    {15, u"m³/kg"_s},
    {16, u"Pa·s"_s},
    {17, u"W/(m·K)"_s},
};

// Keys typed into fields, by the fields' numbers.
using Entries = QList<std::pair<int, QString>>;

// The copied text as lines of tab-separated cells.
QList<QStringList> Cells(const QString& text)
{
    QList<QStringList> lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        lines << line.split(u'\t');
    return lines;
}

// The field of the group whose label reads `label`, null when there is none.
const NumberEdit* FieldLabelled(const QGroupBox& group, const QString& label)
{
    for (const QLabel* candidate : group.findChildren<QLabel*>()) {
        if (candidate->text() == label) {
            const QString number = candidate->objectName().mid(5);
            return group.findChild<NumberEdit*>(u"Edit"_s + number);
        }
    }
    return nullptr;
}

} // namespace

class TstCopyValues : public FormTestCase {
    Q_OBJECT

private:
    TForm1& Form() { return *under_->form; }

    void TypeAll(const Entries& entries)
    {
        for (const auto& [number, keys] : entries)
            under_->Type(under_->Field(number), keys);
    }

private slots:
    // Every field with a value gives one row under its group's heading, its
    // text exactly as the field shows it (the locale's separator), reading
    // back as the same number, with the unit of its hint; empty fields and
    // groups are left out. The item and its shortcut copy the same table.
    void copiesTheFieldsWithValues_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<QList<int>>("copied");
        const QList<int> both {1, 2, 3, 4, 5, 6, 14, 15, 16, 17, 7, 8, 9, 10, 11, 12, 13};
        const Entries saturationAndVapour {
            {1, u"5"_s}, {7, u"5"_s}, {8, form_test::Localised(u"50d5"_s)}};
        QTest::newRow("both groups, menu item") << saturationAndVapour << false << both;
        QTest::newRow("both groups, Ctrl+Shift+C") << saturationAndVapour << true << both;
        QTest::newRow("saturation by temperature only")
            << Entries {{2, u"-10"_s}} << false << QList<int> {1, 2, 3, 4, 5, 6, 14, 15, 16, 17};
        QTest::newRow("vapour pressure alone") << Entries {{7, u"3"_s}} << false << QList<int> {7};
    }

    void copiesTheFieldsWithValues()
    {
        QFETCH(Entries, entries);
        QFETCH(bool, byShortcut);
        QFETCH(QList<int>, copied);
        TypeAll(entries);
        QGuiApplication::clipboard()->clear();
        if (byShortcut)
            QTest::keyClick(&under_->Field(1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Form().CopyValues1->trigger();

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        const QGroupBox* group = nullptr;
        QList<int> found;
        for (const QStringList& cells : Cells(data->text())) {
            QCOMPARE(cells.size(), 3);
            if (cells[1].isEmpty()) {
                QVERIFY(cells[2].isEmpty());
                group = cells[0] == Form().GroupBox1->title() ? Form().GroupBox1 : Form().GroupBox2;
                QCOMPARE(cells[0], group->title());
                continue;
            }
            QVERIFY2(group != nullptr, qPrintable(cells[0]));
            const NumberEdit* field = FieldLabelled(*group, cells[0]);
            QVERIFY2(field != nullptr, qPrintable(cells[0]));
            const int number = field->objectName().mid(4).toInt();
            found << number;
            QCOMPARE(cells[1], field->text());
            QCOMPARE(ParseNumber(cells[1]), ParseNumber(field->text()));
            QCOMPARE(cells[2], kUnitOfField.at(number));
        }
        QCOMPARE(found, copied);
        QVERIFY(data->html().contains(u"<table>"_s));
        QCOMPARE(data->html().count(u"<tr>"_s), Cells(data->text()).size());
        QCOMPARE(under_->beeps, 0);
        QVERIFY(under_->errors.isEmpty());
    }

    // With no value in either group nothing is copied: the clipboard keeps
    // what it held, and the beep tells the user.
    void nothingComputedCopiesNothing()
    {
        QGuiApplication::clipboard()->setText(u"earlier"_s);
        Form().CopyValues1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"earlier"_s);
        QCOMPARE(under_->beeps, 1);
        QVERIFY(under_->errors.isEmpty());
    }

    // The table helper alone: blank values leave their rows out, a group's
    // heading comes once before its first row, and texts reach the HTML
    // escaped.
    void tableOfRows()
    {
        const QList<ValueGroup> groups {
            {u"A & B"_s,
                {{u"x"_s, u" "_s, u"bar"_s}, {u"y"_s, u"1,5"_s, u"°C"_s},
                    {u"z <1>"_s, u"2"_s, u"kJ/kg"_s}}},
            {u"C"_s, {{u"w"_s, QString(), u"bar"_s}}},
        };
        const QList<FigureRow> rows = ValueTableRows(groups);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].caption, u"A & B"_s);
        QVERIFY(rows[0].value.isEmpty() && rows[0].unit.isEmpty());
        QCOMPARE(rows[1].value, u"1,5"_s);
        QCOMPARE(rows[2].caption, u"z <1>"_s);
        const std::unique_ptr<QMimeData> data(ValueTableMimeData(groups));
        QCOMPARE(Cells(data->text()),
            QList<QStringList>({{u"A & B"_s, QString(), QString()}, {u"y"_s, u"1,5"_s, u"°C"_s},
                {u"z <1>"_s, u"2"_s, u"kJ/kg"_s}}));
        QVERIFY(data->html().contains(u"A &amp; B"_s));
        QVERIFY(data->html().contains(u"z &lt;1&gt;"_s));
        QVERIFY(ValueTableRows({{u"C"_s, {{u"w"_s, QString(), u"bar"_s}}}}).isEmpty());
    }

    // Every hint of the window names a unit the table knows.
    void everyHintHasAUnit()
    {
        for (const auto& [number, unit] : kUnitOfField)
            QCOMPARE(UnitOfHint(Hint(under_->Field(number))), unit);
    }
};

#include "moc_form_under_test.cpp"

QTEST_MAIN_WRAPPER(TstCopyValues, QTEST_QAPP_SETUP(TApplication))
#include "tst_copy_values.moc"
