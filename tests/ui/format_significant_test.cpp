#include "ui/format_significant.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct SignificantCase {
    double x;
    int n;
    char16_t decimal;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const SignificantCase& c)
{
    return out << "FormatSignificant(" << c.x << ", " << c.n << ", '" << char(c.decimal) << "') -> "
               << c.expected;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

class FormatSignificantTable : public testing::TestWithParam<SignificantCase> { };

TEST_P(FormatSignificantTable, WritesExpectedText)
{
    const SignificantCase& c = GetParam();
    EXPECT_EQ(FormatSignificant(c.x, c.n, QChar(c.decimal)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatSignificantTable,
    testing::Values(
        // The worked examples, n = 5 and n = 4, with a comma.
        SignificantCase {1413.7, 5, u',', "1413,7"}, SignificantCase {0.5, 5, u',', "0,5"},
        SignificantCase {0.00152346, 5, u',', "0,0015235"},
        SignificantCase {0.000152346, 5, u',', "0,00015235"},
        SignificantCase {0.0000098765, 5, u',', "9,8765E-6"},
        SignificantCase {0.000012345, 5, u',', "1,2345E-5"},
        SignificantCase {123456, 5, u',', "1,2346E5"}, SignificantCase {100, 5, u',', "100"},
        SignificantCase {124.9516, 4, u',', "125"}, SignificantCase {-46.5162, 4, u',', "-46,52"},
        // The same with a full stop.
        SignificantCase {1413.7, 5, u'.', "1413.7"},
        SignificantCase {0.000152346, 5, u'.', "0.00015235"},
        SignificantCase {0.0000098765, 5, u'.', "9.8765E-6"},
        SignificantCase {-46.5162, 4, u'.', "-46.52"},
        // Zero and negative values.
        SignificantCase {0.0, 5, u',', "0"}, SignificantCase {-0.0, 4, u',', "0"},
        SignificantCase {-0.00152346, 5, u',', "-0,0015235"},
        SignificantCase {-123456, 5, u'.', "-1.2346E5"}, SignificantCase {-0.5, 5, u'.', "-0.5"},
        // Limits of plain notation: E = n stays plain, E = -3 too.
        SignificantCase {12345, 5, u',', "12345"}, SignificantCase {123450, 5, u',', "1,2345E5"},
        SignificantCase {1234, 4, u',', "1234"}, SignificantCase {12345, 4, u',', "1,235E4"},
        SignificantCase {0.0001, 5, u',', "0,0001"}, SignificantCase {0.00001, 5, u',', "1E-5"},
        // Rounding on the digits the user reads, halves up.
        SignificantCase {1.00005, 5, u',', "1,0001"}, SignificantCase {1.00004, 5, u',', "1"},
        SignificantCase {2.5, 1, u',', "3"}, SignificantCase {0.125, 2, u'.', "0.13"},
        SignificantCase {99999.4, 5, u',', "99999"},
        // Rounding that crosses a power of ten.
        SignificantCase {9.99996, 5, u',', "10"}, SignificantCase {99999.5, 5, u',', "1E5"},
        SignificantCase {-9999.95, 5, u',', "-10000"},
        SignificantCase {0.000999995, 5, u',', "0,001"},
        SignificantCase {0.0000999995, 5, u',', "0,0001"},
        // Very large and very small magnitudes, denormals included.
        SignificantCase {1e300, 5, u',', "1E300"},
        SignificantCase {1.23456789e300, 5, u',', "1,2346E300"},
        SignificantCase {std::numeric_limits<double>::max(), 5, u',', "1,7977E308"},
        SignificantCase {1e-300, 5, u',', "1E-300"},
        // The smallest denormal reads back from "5e-324", its shortest text.
        SignificantCase {std::numeric_limits<double>::denorm_min(), 5, u',', "5E-324"},
        SignificantCase {2.2250738585072009e-308, 5, u'.', "2.2251E-308"},
        // Values the program never passes still give a word, not a crash.
        SignificantCase {std::nan(""), 5, u',', "NaN"}, SignificantCase {kInf, 5, u',', "Inf"},
        SignificantCase {-kInf, 4, u'.', "-Inf"}));

TEST(FormatSignificant, OneArgumentFormWritesTheLocaleSeparator)
{
    const QString expected
        = QStringLiteral("1413") + QLocale::system().decimalPoint() + QStringLiteral("7");
    EXPECT_EQ(FormatSignificant(1413.7, 5).toStdString(), expected.toStdString());
}

} // namespace
