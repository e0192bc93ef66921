// The output of r717-props: numbers with 10 significant digits and a full
// stop, JSON strings and objects, the table and the compact line.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/shown_state.h"
#include "cli/text_output.h"

namespace {

// printf's %.10g in the C locale, the reference for the number format.
std::string PrintfG10(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

class NumberText : public testing::TestWithParam<double> { };

TEST_P(NumberText, IsPrintfsTenSignificantDigits)
{
    std::string text;
    cli::AppendNumber(text, GetParam());
    EXPECT_EQ(text, PrintfG10(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, NumberText,
    testing::Values(8.0, 1.0 / 3, -2.0 / 3, 293.15 - 273.15, 1450.123456789, 0.1, 1e-5,
        9.9999999995e-6, 1.23456789012e11, 1e10, -1.5e-300, 123456.78901234,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()));

TEST(NumberText, WritesNegativeZeroAsZero)
{
    std::string text;
    cli::AppendNumber(text, -0.0);
    EXPECT_EQ(text, "0");
}

// Under a locale with a decimal comma printf writes "0,5"; ours stays "0.5".
TEST(NumberText, KeepsTheFullStopUnderACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        found = found || std::setlocale(LC_ALL, name) != nullptr;
    std::string text;
    cli::AppendNumber(text, 0.5);
    cli::AppendJsonString(text, "0.5");
    std::setlocale(LC_ALL, saved.c_str());
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(text, "0.5\"0.5\"");
}

struct Escape {
    std::string text;
    std::string json;
};

class JsonString : public testing::TestWithParam<Escape> { };

TEST_P(JsonString, EscapesQuotesBackslashesControlsAndBrokenUtf8)
{
    std::string out;
    cli::AppendJsonString(out, GetParam().text);
    EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Table, JsonString,
    testing::Values(Escape {"", R"("")"}, Escape {"plain text", R"("plain text")"},
        Escape {R"(unknown name '"p"')", R"("unknown name '\"p\"'")"},
        Escape {R"(C:\dir)", R"("C:\\dir")"}, Escape {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
        Escape {std::string("nul\0end", 7), R"("nul\u0000end")"},
        Escape {"\x1f\x7f", "\"\\u001f\x7f\""},
        Escape {"20 \xc2\xb0"
                "C, \xe2\x82\xac, \xf0\x9f\x98\x80",
            "\"20 \xc2\xb0"
            "C, \xe2\x82\xac, \xf0\x9f\x98\x80\""},
        Escape {"bad \xff byte", R"("bad \ufffd byte")"},
        Escape {"cut \xe2\x82", R"("cut \ufffd\ufffd")"},
        Escape {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
        Escape {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"}));

// A superheated state in SI units with the caloric derivatives missing, as
// the classic model gives it; the shown values are the SI ones converted by
// hand: 8e5 Pa = 8 bar, 393.15 K = 120 degC, 1.7e6 J/kg = 1700 kJ/kg.
thermo::State VapourState()
{
    thermo::State state;
    state.phase = thermo::Phase::Vapour;
    state.p = 8e5;
    state.T = 393.15;
    state.rho = 5.0;
    state.v = 0.2;
    state.h = 1.7e6;
    state.s = 5.5e3;
    state.u = 1.54e6;
    state.eta = 1.25e-5;
    state.lambda = 0.0325;
    return state;
}

TEST(StateJson, HasEveryKeyInOrderWithNullWhereUndefined)
{
    std::string out;
    cli::AppendStateJson(out, "classic", VapourState());
    EXPECT_EQ(out,
        R"({"model":"classic","phase":"vapour","p":8,"t":120,"rho":5,"v":0.2,"h":1700,)"
        R"("s":5.5,"u":1540,"cp":null,"cv":null,"w":null,"eta":1.25e-05,"lambda":0.0325,)"
        R"("x":null})");
}

TEST(StateJson, NamesEveryPhase)
{
    thermo::State state = VapourState();
    for (const auto& [phase, name] :
        std::vector<std::pair<thermo::Phase, std::string>> {{thermo::Phase::Liquid, "liquid"},
            {thermo::Phase::Vapour, "vapour"}, {thermo::Phase::TwoPhase, "two-phase"},
            {thermo::Phase::Supercritical, "supercritical"}}) {
        state.phase = phase;
        std::string out;
        cli::AppendStateJson(out, "reference", state);
        EXPECT_NE(out.find("\"phase\":\"" + name + "\""), std::string::npos) << out;
    }
}

TEST(StateJson, WritesNullForANonFiniteValue)
{
    thermo::State state = VapourState();
    state.w = std::numeric_limits<double>::quiet_NaN();
    state.cp = std::numeric_limits<double>::infinity();
    std::string out;
    cli::AppendStateJson(out, "classic", state);
    EXPECT_NE(out.find(R"("cp":null,"cv":null,"w":null)"), std::string::npos) << out;
    EXPECT_EQ(out.find("nan"), std::string::npos) << out;
    EXPECT_EQ(out.find("inf"), std::string::npos) << out;
}

TEST(ErrorJson, IsOneObjectWithTheEscapedMessage)
{
    std::string out;
    cli::AppendErrorJson(out, "unknown name 'q\"' \\ here");
    EXPECT_EQ(out, R"({"error":"unknown name 'q\"' \\ here"})");
}

TEST(StateTable, HasAHeadingAndOneAlignedRowPerQuantity)
{
    std::string out;
    cli::AppendStateTable(out, "classic", VapourState());
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "vapour (classic model)");
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    ASSERT_EQ(rows.size(), cli::kShownQuantityCount);
    // Values end in one column: the one of "8" in the pressure row.
    const std::size_t valueEnd = rows[0].find("8  bar") + 1;
    const std::vector<std::pair<std::string, std::string>> expected
        = {{"p", "8  bar"}, {"t", "120  degC"}, {"rho", "5  kg/m3"}, {"v", "0.2  m3/kg"},
            {"h", "1700  kJ/kg"}, {"s", "5.5  kJ/(kg K)"}, {"u", "1540  kJ/kg"},
            {"cp", "-  kJ/(kg K)"}, {"cv", "-  kJ/(kg K)"}, {"w", "-  m/s"},
            {"eta", "1.25e-05  Pa s"}, {"lambda", "0.0325  W/(m K)"}, {"x", "-  -"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        EXPECT_EQ(row.rfind(expected[i].first + " ", 0), 0u) << row;
        const std::size_t at = row.find(expected[i].second);
        ASSERT_NE(at, std::string::npos) << row;
        EXPECT_EQ(at + expected[i].second.find("  "), valueEnd) << row;
        EXPECT_EQ(at + expected[i].second.size(), row.size()) << row;
    }
}

TEST(StateLine, IsNameValuePairsInTheTablesUnits)
{
    std::string out;
    cli::AppendStateLine(out, VapourState());
    EXPECT_EQ(out,
        "phase=vapour p=8 t=120 rho=5 v=0.2 h=1700 s=5.5 u=1540 cp=- cv=- w=- "
        "eta=1.25e-05 lambda=0.0325 x=-");
}

TEST(ErrorLine, KeepsTheMessageOnOneLine)
{
    std::string out;
    cli::AppendErrorLine(out, "first\nsecond\r\nthird");
    EXPECT_EQ(out, "error: first second  third");
}

} // namespace
