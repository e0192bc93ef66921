#include "chart/number_format.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct MaskCase {
    const char* mask;
    double value;
    char16_t decimal;
    char16_t group;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const MaskCase& c)
{
    return out << "FormatFloat(\"" << c.mask << "\", " << c.value << ") -> \"" << c.expected << '"';
}

class FormatFloatTable : public testing::TestWithParam<MaskCase> { };

TEST_P(FormatFloatTable, WritesExpectedText)
{
    const MaskCase& c = GetParam();
    const QString text
        = FormatFloat(QString::fromUtf8(c.mask), c.value, QChar(c.decimal), QChar(c.group));
    EXPECT_EQ(text.toStdString(), c.expected);
}

constexpr char16_t kNbsp = u'\u00A0';

INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatTable,
    testing::Values(
        // Grouping by thousands, with English and with Russian separators.
        MaskCase {"#,##0.###", 1234567.891, u'.', u',', "1,234,567.891"},
        MaskCase {"#,##0.###", 1234567.891, u',', kNbsp, "1\u00A0234\u00A0567,891"},
        MaskCase {"#,##0.###", 999, u'.', u',', "999"},
        MaskCase {"#,##0.###", 1000, u'.', u',', "1,000"},
        MaskCase {"#,##0.###", 100000, u'.', u',', "100,000"},
        MaskCase {"##0.###", 1234567.891, u'.', u',', "1234567.891"},
        // Rounding to the mask's decimals, halves away from zero.
        MaskCase {"#,##0.###", 0.12345, u'.', u',', "0.123"},
        MaskCase {"#,##0.###", 2.0005, u'.', u',', "2.001"},
        MaskCase {"#,##0.###", -2.0005, u'.', u',', "-2.001"},
        MaskCase {"0.##", 0.125, u'.', u',', "0.13"}, MaskCase {"0.##", 1.005, u'.', u',', "1.01"},
        MaskCase {"#,##0", 2.5, u'.', u',', "3"}, MaskCase {"#,##0", 999.5, u'.', u',', "1,000"},
        MaskCase {"#,##0.###", 9999.9996, u'.', u',', "10,000"},
        MaskCase {"0.###", 0.0004, u'.', u',', "0"},
        MaskCase {"0.###", 0.0005, u'.', u',', "0.001"},
        // Trailing optional zeros go, required ones stay.
        MaskCase {"#,##0.###", 1.5, u'.', u',', "1.5"},
        MaskCase {"#,##0.###", 20, u'.', u',', "20"}, MaskCase {"0.00", 1.5, u'.', u',', "1.50"},
        MaskCase {"0.0#", 2, u',', u' ', "2,0"}, MaskCase {"000", 7, u'.', u',', "007"},
        MaskCase {"#.##", 0.5, u'.', u',', ".5"},
        // Negative values; a value that rounds to zero has no minus.
        MaskCase {"#,##0.###", -1234.5, u'.', u',', "-1,234.5"},
        MaskCase {"#,##0.###", -0.0004, u'.', u',', "0"},
        MaskCase {"#,##0.###", -0.0, u'.', u',', "0"},
        MaskCase {"##0.## %", -5.555, u',', kNbsp, "-5,56 %"},
        // Zero.
        MaskCase {"#,##0.###", 0, u'.', u',', "0"}, MaskCase {"0.00", 0, u',', kNbsp, "0,00"},
        // The percent mask copies its literal characters.
        MaskCase {"##0.## %", 12.345, u'.', u',', "12.35 %"},
        MaskCase {"##0.## %", 12.345, u',', kNbsp, "12,35 %"},
        MaskCase {"##0.## %", 100, u',', kNbsp, "100 %"},
        MaskCase {"p = 0.0 bar", 8.56, u',', kNbsp, "p = 8,6 bar"},
        // Large values.
        MaskCase {"#,##0.###", 1e15, u'.', u',', "1,000,000,000,000,000"},
        MaskCase {"#,##0.###", 1.5e20, u',', kNbsp,
            "150\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000"},
        MaskCase {"0", 123456789012345678.0, u'.', u',', "123456789012345680"},
        // Values the chart should never pass still give a word, not a crash.
        MaskCase {"#,##0.###", std::numeric_limits<double>::quiet_NaN(), u'.', u',', "NaN"},
        MaskCase {"#,##0.###", -std::numeric_limits<double>::infinity(), u'.', u',', "-Inf"},
        // An empty mask writes the shortest text of the value.
        MaskCase {"", 0.1, u',', kNbsp, "0,1"}));

TEST(FormatFloat, LocaleFormUsesTheSystemSeparators)
{
    const QLocale locale = QLocale::system();
    const QString expected = QStringLiteral("1") + locale.groupSeparator() + QStringLiteral("234")
        + locale.decimalPoint() + QStringLiteral("5");
    EXPECT_EQ(
        FormatFloat(QStringLiteral("#,##0.###"), 1234.5).toStdString(), expected.toStdString());
}

} // namespace
