#include "cli/cycle_output.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "cli/cycle_figures.h"
#include "cli/json_output.h"
#include "cli/shown_state.h"

namespace cli {

namespace {

constexpr std::string_view kUndefined = "-";
constexpr std::string_view kColumnGap = "  ";

using Row = std::vector<std::string>;

void AppendJsonValue(std::string& out, const std::optional<double>& value)
{
    if (value)
        AppendNumber(out, *value);
    else
        out += "null";
}

// "name":value pairs, each preceded by a comma unless it opens the object.
void AppendJsonMembers(std::string& out, std::span<const ShownQuantity> quantities, bool first)
{
    for (const ShownQuantity& quantity : quantities) {
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, quantity.name);
        out += ':';
        AppendJsonValue(out, quantity.value);
    }
}

std::string Cell(const std::optional<double>& value)
{
    std::string text;
    if (value)
        AppendNumber(text, *value);
    else
        text = kUndefined;
    return text;
}

// Rows with every column as wide as its widest cell, numbers right-aligned,
// the first and the last column left-aligned, no blanks at a line's end.
void AppendColumns(std::string& out, const std::vector<Row>& rows)
{
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += kColumnGap;
            const std::size_t padding = widths[i] - row[i].size();
            const bool left = i == 0 || i + 1 == widths.size();
            if (!left)
                line.append(padding, ' ');
            line += row[i];
            if (left)
                line.append(padding, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
}

std::string Header(const ShownQuantity& quantity)
{
    return std::string(quantity.name) + " [" + std::string(quantity.unit) + "]";
}

void AppendStatesTable(std::string& out, const cycle::CycleResult& result)
{
    const std::vector<ShownCycleState> states = ShownCycleStates(result);
    if (states.empty())
        return;
    std::vector<Row> rows;
    Row header = {"state"};
    for (const ShownQuantity& quantity : states.front().quantities)
        header.push_back(Header(quantity));
    header.push_back("");
    rows.push_back(header);
    for (const ShownCycleState& state : states) {
        Row row = {std::string(state.number)};
        for (const ShownQuantity& quantity : state.quantities)
            row.push_back(Cell(quantity.value));
        row.emplace_back(state.label);
        rows.push_back(row);
    }
    AppendColumns(out, rows);
}

void AppendPlantTable(std::string& out, const cycle::CycleResult& result)
{
    std::vector<Row> rows;
    for (const ShownQuantity& figure : PlantFigures(result))
        rows.push_back({std::string(figure.name), Cell(figure.value), std::string(figure.unit)});
    AppendColumns(out, rows);
}

void AppendStagesTable(std::string& out, const cycle::CycleResult& result)
{
    std::vector<std::array<ShownQuantity, kCompressorFigureCount>> figures;
    Row header = {""};
    for (const cycle::Compressor& compressor : result.compressors) {
        figures.push_back(ShownCompressorFigures(compressor));
        header.push_back(compressor.name);
    }
    if (figures.empty())
        return;
    std::vector<Row> rows = {header};
    for (std::size_t i = 0; i < kCompressorFigureCount; ++i) {
        Row row = {std::string(figures.front()[i].name)};
        for (const auto& shown : figures)
            row.push_back(Cell(shown[i].value));
        row.emplace_back(figures.front()[i].unit);
        rows.push_back(row);
    }
    AppendColumns(out, rows);
}

} // namespace

void AppendCycleJson(std::string& out, std::string_view model, const cycle::CycleResult& result)
{
    out += "{\"model\":";
    AppendJsonString(out, model);
    out += ",\"stages\":";
    out += std::to_string(result.stages);
    out += ",\"states\":[";
    bool firstState = true;
    for (const ShownCycleState& state : ShownCycleStates(result)) {
        if (!firstState)
            out += ',';
        firstState = false;
        out += "{\"number\":";
        AppendJsonString(out, state.number);
        out += ",\"label\":";
        AppendJsonString(out, state.label);
        AppendJsonMembers(out, state.quantities, false);
        out += '}';
    }
    out += "],\"figures\":{";
    AppendJsonMembers(out, PlantFigures(result), true);
    if (result.stages == 2) {
        for (std::size_t i = 0; i < kStageKeys.size() && i < result.compressors.size(); ++i) {
            out += ',';
            AppendJsonString(out, kStageKeys[i]);
            out += ":{";
            AppendJsonMembers(out, ShownCompressorFigures(result.compressors[i]), true);
            out += '}';
        }
    }
    out += "}}";
}

void AppendCycleTable(std::string& out, std::string_view model, const cycle::CycleResult& result)
{
    out += result.stages == 2 ? "two-stage" : "single-stage";
    out += " cycle (";
    out += model;
    out += " model)\n";
    AppendStatesTable(out, result);
    out += '\n';
    AppendPlantTable(out, result);
    if (result.stages == 2) {
        out += '\n';
        AppendStagesTable(out, result);
    }
}

} // namespace cli
