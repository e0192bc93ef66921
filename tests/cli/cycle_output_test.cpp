// The output of "r717-props cycle": the JSON object's keys, order and units,
// null for undefined and non-finite values, numbers to 10 significant
// digits, and the aligned tables. The cycles are made by hand in SI units,
// so that every shown value is a conversion done here: Pa / 1e5 = bar,
// K - 273.15 = degC, J / 1000 = kJ, W / 1000 = kW.
#include "cli/cycle_output.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

cycle::CycleState MadeState(const char* number, const char* label, double p, double T, double h,
    std::optional<double> s, std::optional<double> x)
{
    cycle::CycleState state;
    state.number = number;
    state.label = label;
    state.p = p;
    state.T = T;
    state.h = h;
    state.s = s;
    state.x = x;
    return state;
}

cycle::Compressor MadeCompressor(const char* name, double mass_flow, double power,
    double hourly_volume, double ratio, double T_discharge)
{
    cycle::Compressor compressor;
    compressor.name = name;
    compressor.mass_flow = mass_flow;
    compressor.power = power;
    compressor.suction_volume_flow_hourly = hourly_volume;
    compressor.pressure_ratio = ratio;
    compressor.discharge_temperature = T_discharge;
    return compressor;
}

// A single-stage cycle; state 3 lacks its entropy, as the classic model
// gives a liquid. The cop 1/3 shows the ten digits.
cycle::CycleResult SingleStage()
{
    cycle::CycleResult r;
    r.stages = 1;
    r.states = {MadeState("1", "compressor suction", 2.9e5, 268.15, 1.4625e6, 5800, std::nullopt),
        MadeState("2s", "isentropic discharge", 1.35e6, 380.65, 1.69e6, 5800, std::nullopt),
        MadeState("2", "compressor discharge", 1.35e6, 410.65, 1.7675e6, 6000, std::nullopt),
        MadeState("3", "condenser outlet", 1.35e6, 305.15, 3.5e5, std::nullopt, 0),
        MadeState("4", "evaporator inlet", 2.9e5, 263.15, 3.5e5, 1580, 0.15)};
    r.compressors = {MadeCompressor("compressor", 0.09, 3e5, 138.75, 4.5, 410.65)};
    r.q0 = 1.1125e6;
    r.w = 3.05e5;
    r.qk = 1.4175e6;
    r.cop = 1.0 / 3;
    r.capacity = 1e5;
    r.power = 3e5;
    r.heat_rejected = 4e5;
    r.pressure_ratio = 4.5;
    r.discharge_temperature = 410.65;
    r.evaporator_inlet_quality = 0.15;
    return r;
}

// Two stages at pm = 4 bar (tm = -2 degC); the high stage's pressure ratio
// is not a number, which must show as null.
cycle::CycleResult TwoStage()
{
    cycle::CycleResult r = SingleStage();
    r.stages = 2;
    r.intermediate_pressure = 4e5;
    r.intermediate_temperature = 271.15;
    r.compressors = {
        MadeCompressor("low stage", 0.08, 1.75e5, 280.5, 3.25, 353.15),
        MadeCompressor(
            "high stage", 0.1, 1.25e5, 120.25, std::numeric_limits<double>::quiet_NaN(), 380.15),
    };
    return r;
}

TEST(CycleJson, HasModelStagesStatesAndFiguresWithNullWhereUndefined)
{
    std::string out;
    cli::AppendCycleJson(out, "classic", SingleStage());
    EXPECT_EQ(out,
        R"({"model":"classic","stages":1,"states":[)"
        R"({"number":"1","label":"compressor suction","p":2.9,"t":-5,"h":1462.5,"s":5.8,"x":null},)"
        R"({"number":"2s","label":"isentropic discharge","p":13.5,"t":107.5,"h":1690,"s":5.8,"x":null},)"
        R"({"number":"2","label":"compressor discharge","p":13.5,"t":137.5,"h":1767.5,"s":6,"x":null},)"
        R"({"number":"3","label":"condenser outlet","p":13.5,"t":32,"h":350,"s":null,"x":0},)"
        R"({"number":"4","label":"evaporator inlet","p":2.9,"t":-10,"h":350,"s":1.58,"x":0.15}],)"
        R"("figures":{"cop":0.3333333333,"q0":100,"power":300,"qk":400,"mass_flow":0.09,)"
        R"("suction_volume":138.75,"q0_specific":1112.5,"w":305,"qk_specific":1417.5,)"
        R"("pressure_ratio":4.5,"discharge_t":137.5,"x4":0.15}})");
}

TEST(CycleJson, GivesTwoStagesTheIntermediateLevelAndEachCompressor)
{
    std::string out;
    cli::AppendCycleJson(out, "reference", TwoStage());
    EXPECT_EQ(out.rfind(R"({"model":"reference","stages":2,"states":[)", 0), 0u) << out;
    // The plant's mass flow and suction volume are the low stage's, through
    // the evaporator.
    const std::string figures = out.substr(out.find(R"("figures":)"));
    EXPECT_EQ(figures,
        R"("figures":{"cop":0.3333333333,"q0":100,"power":300,"qk":400,"mass_flow":0.08,)"
        R"("suction_volume":280.5,"q0_specific":1112.5,"w":305,"qk_specific":1417.5,)"
        R"("pressure_ratio":4.5,"discharge_t":137.5,"x4":0.15,"pm":4,"tm":-2,)"
        R"("low_stage":{"mass_flow":0.08,"power":175,"suction_volume":280.5,)"
        R"("pressure_ratio":3.25,"discharge_t":80},)"
        R"("high_stage":{"mass_flow":0.1,"power":125,"suction_volume":120.25,)"
        R"("pressure_ratio":null,"discharge_t":107}}})");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Where each word of the line ends, for checking that columns line up.
std::vector<std::size_t> WordEnds(const std::string& line)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' '))
            ends.push_back(i + 1);
    }
    return ends;
}

TEST(CycleTable, ShowsTheStatesInAlignedColumnsWithDashesWhereUndefined)
{
    std::string out;
    cli::AppendCycleTable(out, "classic", SingleStage());
    const std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "single-stage cycle (classic model)");
    EXPECT_EQ(Words(lines[1]),
        (std::vector<std::string> {"state", "p", "[bar]", "t", "[degC]", "h", "[kJ/kg]", "s",
            "[kJ/(kg", "K)]", "x", "[-]"}));
    const std::vector<std::vector<std::string>> rows
        = {{"1", "2.9", "-5", "1462.5", "5.8", "-", "compressor", "suction"},
            {"2s", "13.5", "107.5", "1690", "5.8", "-", "isentropic", "discharge"},
            {"2", "13.5", "137.5", "1767.5", "6", "-", "compressor", "discharge"},
            {"3", "13.5", "32", "350", "-", "0", "condenser", "outlet"},
            {"4", "2.9", "-10", "350", "1.58", "0.15", "evaporator", "inlet"}};
    // The five values end where their headings end; the labels start together.
    std::vector<std::size_t> headingEnds = WordEnds(lines[1]);
    headingEnds.erase(headingEnds.begin() + 8); // "[kJ/(kg" inside the heading of s
    const std::size_t labelStart = lines[2].find("compressor suction");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& line = lines[2 + i];
        EXPECT_EQ(Words(line), rows[i]) << line;
        const std::vector<std::size_t> ends = WordEnds(line);
        for (std::size_t column = 1; column <= 5; ++column)
            EXPECT_EQ(ends[column], headingEnds[2 * column]) << line;
        EXPECT_EQ(line.find(rows[i][6]), labelStart) << line;
    }
}

TEST(CycleTable, ShowsTheFiguresWithTheirUnitsInColumns)
{
    std::string out;
    cli::AppendCycleTable(out, "classic", SingleStage());
    const std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 1u + 1u + 5u + 1u + 12u);
    EXPECT_EQ(lines[7], "");
    const std::vector<std::vector<std::string>> figures
        = {{"cop", "0.3333333333", "-"}, {"q0", "100", "kW"}, {"power", "300", "kW"},
            {"qk", "400", "kW"}, {"mass_flow", "0.09", "kg/s"},
            {"suction_volume", "138.75", "m3/h"}, {"q0_specific", "1112.5", "kJ/kg"},
            {"w", "305", "kJ/kg"}, {"qk_specific", "1417.5", "kJ/kg"},
            {"pressure_ratio", "4.5", "-"}, {"discharge_t", "137.5", "degC"}, {"x4", "0.15", "-"}};
    const std::size_t valueEnd = WordEnds(lines[8])[1];
    const std::size_t unitStart = lines[8].rfind(' ') + 1;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string& line = lines[8 + i];
        EXPECT_EQ(Words(line), figures[i]) << line;
        EXPECT_EQ(WordEnds(line)[1], valueEnd) << line;
        EXPECT_EQ(line.rfind(' ') + 1, unitStart) << line;
    }
}

TEST(CycleTable, SetsTheTwoCompressorsSideBySide)
{
    std::string out;
    cli::AppendCycleTable(out, "reference", TwoStage());
    const std::vector<std::string> lines = Lines(out);
    EXPECT_EQ(lines[0], "two-stage cycle (reference model)");
    const std::vector<std::string> plant(lines.begin() + 8, lines.begin() + 22);
    EXPECT_EQ(Words(plant[12]), (std::vector<std::string> {"pm", "4", "bar"}));
    EXPECT_EQ(Words(plant[13]), (std::vector<std::string> {"tm", "-2", "degC"}));
    ASSERT_EQ(lines.size(), 22u + 1u + 6u);
    EXPECT_EQ(lines[22], "");
    const std::vector<std::vector<std::string>> stages
        = {{"low", "stage", "high", "stage"}, {"mass_flow", "0.08", "0.1", "kg/s"},
            {"power", "175", "125", "kW"}, {"suction_volume", "280.5", "120.25", "m3/h"},
            {"pressure_ratio", "3.25", "-", "-"}, {"discharge_t", "80", "107", "degC"}};
    const std::vector<std::size_t> headingEnds = WordEnds(lines[23]);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const std::string& line = lines[23 + i];
        EXPECT_EQ(Words(line), stages[i]) << line;
        if (i == 0)
            continue;
        EXPECT_EQ(WordEnds(line)[1], headingEnds[1]) << line;
        EXPECT_EQ(WordEnds(line)[2], headingEnds[3]) << line;
    }
}

} // namespace
