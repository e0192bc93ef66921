// ParseNumber against an independent reading of the grammar (reference_number.h)
// on random texts from fixed seeds: every text the grammar accepts reads as the
// C library's value, bit for bit; every other text, and every overflow, fails
// with the one message naming the text. Runs under a comma and a full-stop
// locale.
#include "reference_number.h"

#include "ui/decimal_separator.h"
#include "ui/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

namespace {

// Characters a user can type or paste: the grammar's own, the other
// separator, control characters, letters Latin and Cyrillic.
const QString kAlphabet = QStringLiteral("0123456789012345,.+-eE  \t\x01\x7fax\u0431\u00e9");

class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : random_(seed)
    { }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }

    QString Characters(int length)
    {
        QString text;
        for (int i = 0; i < length; ++i)
            text += kAlphabet[Below(int(kAlphabet.size()))];
        return text;
    }

    QString Digits(int length)
    {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'0' + Below(10));
        return text;
    }

    // A text built along the grammar, each part present or not at random, so
    // that edge forms ("d", "-de", "1e+", "  7  ") come often.
    QString Shaped(QChar separator, int maxDigits)
    {
        QString text(Below(3), u' ');
        if (!OneIn(3))
            text += OneIn(2) ? u'-' : u'+';
        text += Digits(Below(maxDigits));
        if (OneIn(2))
            text += separator + Digits(Below(maxDigits));
        if (OneIn(2)) {
            text += OneIn(2) ? u'e' : u'E';
            if (OneIn(2))
                text += OneIn(2) ? u'-' : u'+';
            // Exponents up to 25 digits: overflow, underflow and the
            // saturation of a huge exponent.
            text += Digits(OneIn(8) ? Below(26) : Below(4));
        }
        return text + QString(Below(3), u' ');
    }

    // One insertion, deletion or replacement of a character of the alphabet.
    QString Mutated(QString text)
    {
        const int at = Below(int(text.size()) + 1);
        const QChar c = kAlphabet[Below(int(kAlphabet.size()))];
        switch (Below(3)) {
        case 0:
            return text.insert(at, c);
        case 1:
            return at < text.size() ? text.remove(at, 1) : text;
        default:
            return at < text.size() ? text.replace(at, 1, c) : text + c;
        }
    }

private:
    std::mt19937_64 random_;
};

enum class Shape { kCharacters, kGrammar, kMutatedGrammar, kLongDigits };

struct FuzzCase {
    const char* name;
    Shape shape;
    std::uint64_t seed;
    int texts;
};

std::ostream& operator<<(std::ostream& out, const FuzzCase& c)
{
    return out << c.name;
}

QString Draw(Generator& g, Shape shape, QChar separator)
{
    switch (shape) {
    case Shape::kCharacters:
        return g.Characters(g.Below(12));
    case Shape::kGrammar:
        return g.Shaped(separator, 6);
    case Shape::kMutatedGrammar:
        return g.Mutated(g.Shaped(separator, 6));
    case Shape::kLongDigits:
        return g.Shaped(separator, 400);
    }
    return {};
}

// Compares one text; returns a description of the first disagreement or an
// empty string.
std::string Disagreement(const QString& text, QChar separator)
{
    const std::optional<double> expected = ReferenceNumber(text, separator);
    try {
        const double value = ParseNumber(text);
        if (!expected)
            return "accepted, the reference rejects it";
        if (value != *expected || std::signbit(value) != std::signbit(*expected))
            return "read " + std::to_string(value) + ", the reference reads "
                + std::to_string(*expected);
    } catch (const EConvertError& error) {
        if (expected)
            return "rejected, the reference reads " + std::to_string(*expected);
        const std::string message
            = "'" + text.toStdString() + "' is not a valid floating point value";
        if (error.what() != message)
            return std::string("wrong message: ") + error.what();
    }
    return {};
}

class ParseNumberFuzz : public testing::TestWithParam<FuzzCase> { };

TEST_P(ParseNumberFuzz, AgreesWithTheReferenceGrammar)
{
    const FuzzCase& c = GetParam();
    const QChar separator = DecimalSeparator();
    Generator g(c.seed);
    int accepted = 0;
    for (int i = 0; i < c.texts; ++i) {
        const QString text = Draw(g, c.shape, separator);
        const std::string problem = Disagreement(text, separator);
        ASSERT_TRUE(problem.empty())
            << "text #" << i << " \"" << text.toStdString() << "\": " << problem;
        accepted += ReferenceNumber(text, separator).has_value();
    }
    // Both verdicts must have been exercised for the comparison to mean
    // anything.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, c.texts);
}

INSTANTIATE_TEST_SUITE_P(Random, ParseNumberFuzz,
    testing::Values(FuzzCase {"characters", Shape::kCharacters, 0x5eed0001, 200000},
        FuzzCase {"grammar", Shape::kGrammar, 0x5eed0002, 200000},
        FuzzCase {"mutated_grammar", Shape::kMutatedGrammar, 0x5eed0003, 200000},
        FuzzCase {"long_digits", Shape::kLongDigits, 0x5eed0004, 20000}),
    [](const testing::TestParamInfo<FuzzCase>& info) { return std::string(info.param.name); });

} // namespace
