#include "ui/decimal_separator.h"
#include "ui/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Texts are written with "d" for the locale's decimal separator and "o" for
// the other one of "," and "."; the tests run under both kinds of locale.
QString WithSeparators(const char* pattern)
{
    const QChar separator = DecimalSeparator();
    const QChar other = separator == u',' ? QChar(u'.') : QChar(u',');
    QString text = QString::fromUtf8(pattern);
    text.replace(u'd', separator);
    text.replace(u'o', other);
    return text;
}

struct Accepted {
    const char* text;
    double value;
};

class ParseNumberAccepts : public testing::TestWithParam<Accepted> { };

TEST_P(ParseNumberAccepts, ReadsTheValue)
{
    const QString text = WithSeparators(GetParam().text);
    EXPECT_DOUBLE_EQ(ParseNumber(text), GetParam().value) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grammar, ParseNumberAccepts,
    testing::Values(Accepted {"5", 5}, Accepted {" 5 ", 5}, Accepted {"   -12  ", -12},
        Accepted {"+1", 1}, Accepted {"1d5", 1.5}, Accepted {"d5", 0.5}, Accepted {"7d", 7},
        Accepted {"-2d5E-1", -0.25}, Accepted {"1e3", 1000}, Accepted {"1E+2", 100},
        Accepted {"1e", 1}, Accepted {"1e-", 1}, Accepted {"d", 0}, Accepted {"-d", 0},
        Accepted {"+de7", 0}, Accepted {"0046d510", 46.51}, Accepted {"0d001e310", 1e307},
        Accepted {"123456789012345678901234567890", 1.2345678901234568e29}, Accepted {"1e-999", 0},
        Accepted {"-1e-999", 0}, Accepted {"0e99999999999999999999", 0}));

class ParseNumberRejects : public testing::TestWithParam<const char*> { };

TEST_P(ParseNumberRejects, ThrowsConvertErrorNamingTheText)
{
    const QString text = WithSeparators(GetParam());
    try {
        ParseNumber(text);
        FAIL() << "accepted " << text.toStdString();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + text.toStdString() + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Grammar, ParseNumberRejects,
    testing::Values("", " ", "-", "+", " - ", "--1", "+-1", "e5", "d e5", "1d2d3", "1o5", "abc",
        "1x", "x1", "1 2", "\t5", "5\t", "1e5e", "1e2d5", "1e999", "-1e999",
        "1e99999999999999999999", "\xd0\xb0\xd0\xb1\xd0\xb2"));

TEST(ParseNumber, MessageKeepsTheTextAsTyped)
{
    try {
        ParseNumber(QStringLiteral(" -x "));
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "' -x ' is not a valid floating point value");
    }
}

TEST(ParseNumber, UnderflowKeepsTheSign)
{
    EXPECT_TRUE(std::signbit(ParseNumber(WithSeparators("-1e-999"))));
    EXPECT_FALSE(std::signbit(ParseNumber(WithSeparators("1e-999"))));
}

} // namespace
