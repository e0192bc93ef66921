// FormatSignificant on random doubles from fixed seeds, extremes included:
// the text has the shape of a plain or scientific number with the locale's
// separator, reads back (by the independent reading of reference_number.h) to
// within half a unit of the n-th significant digit, has at most n significant
// digits, and never names a non-number. The one text that cannot read back is
// that of a value next to the largest double whose rounding lies above it
// (1.7977E308 with 5 digits). Runs under a comma and a full-stop locale.
#include "reference_number.h"

#include "ui/decimal_separator.h"
#include "ui/format_significant.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

namespace {

using Limits = std::numeric_limits<double>;

enum class Source { kBitPatterns, kLogUniform, kHalves, kPowerEdges };

struct FuzzCase {
    const char* name;
    Source source;
    std::uint64_t seed;
    int values;
};

std::ostream& operator<<(std::ostream& out, const FuzzCase& c)
{
    return out << c.name;
}

constexpr double kExtremes[] = {Limits::max(), Limits::min(), Limits::denorm_min(), 0.0, -0.0, 1e-4,
    1e5, 99999.5, 9.99995, 0.000999995, 1e308, 1e-308};

class Draw {
public:
    explicit Draw(std::uint64_t seed)
        : random_(seed)
    { }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Mostly the program's 4 and 5 digits, sometimes any from 1 to 17.
    int Digits() { return Below(4) == 0 ? 1 + Below(17) : 4 + Below(2); }

    double Value(Source source, int n)
    {
        const double sign = Below(2) ? -1.0 : 1.0;
        switch (source) {
        case Source::kBitPatterns: {
            double x;
            do
                x = std::bit_cast<double>(random_());
            while (!std::isfinite(x));
            return x;
        }
        case Source::kLogUniform:
            return sign
                * std::pow(10.0, std::uniform_real_distribution<double>(-325, 308.25)(random_));
        case Source::kHalves: {
            // An n-digit integer and a half at the next digit, scaled by a
            // power of ten: the rounding decision sits on the fifth.
            double digits = 1 + Below(9);
            for (int i = 1; i < n; ++i)
                digits = digits * 10 + Below(10);
            return sign * (digits + 0.5) * std::pow(10.0, Below(40) - 20 - n);
        }
        case Source::kPowerEdges: {
            // Powers of ten and their neighbours a few ulps away, where the
            // notation and the digit count change.
            double x = std::pow(10.0, Below(40) - 20);
            for (int steps = Below(7) - 3; steps != 0; steps += steps < 0 ? 1 : -1)
                x = std::nextafter(x, steps < 0 ? 0.0 : Limits::infinity());
            return Below(8) == 0 ? sign * kExtremes[Below(std::size(kExtremes))] : sign * x;
        }
        }
        return 0;
    }

private:
    std::mt19937_64 random_;
};

// Decimal exponent k with 10^k <= |x| < 10^(k+1), in extended precision.
int DecimalExponent(double x)
{
    const long double magnitude = std::fabs(static_cast<long double>(x));
    int k = static_cast<int>(std::floor(std::log10(magnitude)));
    while (std::pow(10.0L, k) > magnitude)
        --k;
    while (std::pow(10.0L, k + 1) <= magnitude)
        ++k;
    return k;
}

// Digits, the locale's separator with digits after it, "E" with an exponent
// without "+" or leading zeros.
const QRegularExpression& Shape()
{
    static const QRegularExpression shape(
        QStringLiteral("\\A-?[0-9]+(?:%1[0-9]+)?(?:E-?[1-9][0-9]*)?\\z")
            .arg(QRegularExpression::escape(QString(DecimalSeparator()))));
    return shape;
}

long double Extended(QString text, QChar separator)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text.replace(separator, u'.').toStdString().c_str(), nullptr, cLocale);
}

int SignificantDigits(QString text, QChar separator)
{
    text = text.section(u'E', 0, 0);
    text.remove(u'-').remove(separator);
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    while (text.endsWith(u'0'))
        text.chop(1);
    return int(text.size());
}

// The first property of the text that fails, or an empty string.
std::string Problem(double x, int n, QChar separator)
{
    const QString text = FormatSignificant(x, n);
    if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        return "names a non-number";
    if (!Shape().match(text).hasMatch())
        return "is not a plain or scientific number";
    if (SignificantDigits(text, separator) > n)
        return "has more than n significant digits";
    // The text's value in extended precision, whose range holds the values
    // next to the largest double that round above it.
    const long double written = Extended(text, separator);
    if (!ReferenceNumber(text, separator) && std::fabs(written) <= Limits::max())
        return "does not read back";
    if (x == 0)
        return text == u"0" ? std::string() : "zero is not written 0";
    // Half a unit of the n-th digit, and the binary rounding of the value
    // (the digits rounded are those of its shortest text).
    const long double half = 0.5L * std::pow(10.0L, DecimalExponent(x) - n + 1);
    const long double ulp = std::fabs(std::nextafter(x, 0.0) - x);
    const long double error = std::fabs(written - x);
    if (error > half * (1 + 1e-15L) + ulp)
        return "reads back " + std::to_string(double(error / half)) + " half units away";
    return {};
}

class FormatSignificantFuzz : public testing::TestWithParam<FuzzCase> { };

TEST_P(FormatSignificantFuzz, TextReadsBackWithinHalfAUnit)
{
    const FuzzCase& c = GetParam();
    const QChar separator = DecimalSeparator();
    Draw draw(c.seed);
    for (int i = 0; i < c.values; ++i) {
        const int n = draw.Digits();
        const double x = draw.Value(c.source, n);
        const std::string problem = Problem(x, n, separator);
        ASSERT_TRUE(problem.empty())
            << "FormatSignificant(" << std::hexfloat << x << std::defaultfloat << " = " << x << ", "
            << n << ") = \"" << FormatSignificant(x, n).toStdString() << "\" " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Random, FormatSignificantFuzz,
    testing::Values(FuzzCase {"bit_patterns", Source::kBitPatterns, 0xf5a0001, 100000},
        FuzzCase {"log_uniform", Source::kLogUniform, 0xf5a0002, 100000},
        FuzzCase {"halves", Source::kHalves, 0xf5a0003, 100000},
        FuzzCase {"power_edges", Source::kPowerEdges, 0xf5a0004, 100000}),
    [](const testing::TestParamInfo<FuzzCase>& info) { return std::string(info.param.name); });

} // namespace
