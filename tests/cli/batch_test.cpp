// The batch mode: one result line per non-blank input line, in order, errors
// as lines of their own, the run's outcome, and lines across the read
// blocks. The classic model stands behind it, as it needs no solver.
#include "cli/batch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/json_output.h"
#include "cli/text_output.h"
#include "tests/cli/cli_stream.h"
#include "thermo/classic_model.h"

namespace {

using cli::LineOutcome;

const thermo::ClassicModel kClassic;

struct LineCase {
    const char* name;
    std::string line;
    bool json;
    LineOutcome outcome;
    std::string output; // empty: the state of the line, as the formatter writes it
};

class OneLine : public testing::TestWithParam<LineCase> { };

TEST_P(OneLine, GivesOneResultLineOrNothingForBlanks)
{
    const LineCase& c = GetParam();
    std::string out;
    EXPECT_EQ(cli::ProcessLine(c.line, kClassic, c.json, out), c.outcome);
    if (c.outcome != LineOutcome::Done) {
        EXPECT_EQ(out, c.output);
        return;
    }
    // 8 bar, x = 1 in either spelling of the line.
    const thermo::State state = kClassic.Update(thermo::InputPair::PX, 8e5, 1);
    std::string expected;
    if (c.json)
        cli::AppendStateJson(expected, "classic", state);
    else
        cli::AppendStateLine(expected, state);
    EXPECT_EQ(out, expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, OneLine,
    testing::Values(LineCase {"json_state", "p=8 x=1", true, LineOutcome::Done, ""},
        LineCase {"text_state_blanks_around", " \tx=1   p=8\r", false, LineOutcome::Done, ""},
        LineCase {"blanks_only", " \t\r\f", true, LineOutcome::Blank, ""},
        LineCase {"empty", "", false, LineOutcome::Blank, ""},
        LineCase {"one_value", "p=8", true, LineOutcome::Failed,
            "{\"error\":\"give two values, e.g. p=8 t=20 (got 1)\"}\n"},
        LineCase {"four_values", "p=8 t=20 x=1 h=3", false, LineOutcome::Failed,
            "error: give two values, e.g. p=8 t=20 (got 4)\n"},
        LineCase {"quote_in_name", "\"p=8 t=20", true, LineOutcome::Failed,
            "{\"error\":\"unknown name '\\\"p' (use p, t, h, s or x)\"}\n"},
        LineCase {"liquid_for_classic", "p=10 t=20", false, LineOutcome::Failed,
            "error: p = 10 bar, t = 20 degC: p is above the saturation pressure at t "
            "(a liquid state); the classic model covers saturation by p (0.5-100 bar) or t "
            "(-46.51-124.95 degC) and superheated vapour by p and t (up to 226.85 degC); "
            "use the reference model for other states\n"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct BatchRun {
    bool allDone;
    std::string output;
};

BatchRun RunBatchOn(const std::string& input, bool json)
{
    cli_test::TempStream in;
    cli_test::TempStream out;
    const bool allDone = cli::RunBatch(in.DescriptorWith(input), out.File(), kClassic, json);
    return {allDone, out.Contents()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string Processed(const std::string& line, bool json)
{
    std::string out;
    cli::ProcessLine(line, kClassic, json, out);
    return out.substr(0, out.size() - 1);
}

// Good and bad lines mixed, a blank line, a CRLF line end and a last line
// without its line break: each non-blank line gives its own result in order.
TEST(Batch, AnswersEveryLineInOrderAndFailsWhenOneLineFails)
{
    const std::vector<std::string> lines
        = {"p=8 x=1", "", "q=1 t=2\r", "  t=20 p=1  ", "p=8 h=1500", "t=0 x=0.5", "x=0 t=0"};
    std::string input;
    for (const std::string& line : lines)
        input += line + "\n";
    input.pop_back();
    for (const bool json : {true, false}) {
        const BatchRun run = RunBatchOn(input, json);
        EXPECT_FALSE(run.allDone);
        std::vector<std::string> expected;
        for (const std::string& line : lines) {
            if (!line.empty())
                expected.push_back(Processed(line, json));
        }
        EXPECT_EQ(Lines(run.output), expected);
        EXPECT_EQ(run.output.back(), '\n');
        const std::string failed = json ? "{\"error\":" : "error: ";
        for (const std::size_t bad : {1u, 3u, 4u})
            EXPECT_EQ(Lines(run.output)[bad].rfind(failed, 0), 0u) << Lines(run.output)[bad];
    }
}

TEST(Batch, SucceedsWhenEveryLineIsAState)
{
    const BatchRun run = RunBatchOn("p=1 t=20\n\n\nx=1 t=-10\n", true);
    EXPECT_TRUE(run.allDone);
    EXPECT_EQ(Lines(run.output).size(), 2u);
}

TEST(Batch, SucceedsWithNothingOnEmptyInput)
{
    const BatchRun run = RunBatchOn("", true);
    EXPECT_TRUE(run.allDone);
    EXPECT_EQ(run.output, "");
}

// Lines of varying length past 64 KiB of input, so that lines cross a read
// block's end; the results match the lines one by one. Every state is
// superheated: at most 5 bar (4 degC saturated) and at least 20 degC.
TEST(Batch, ReadsLinesAcrossBlockBoundaries)
{
    std::string input;
    std::vector<std::string> expected;
    for (int i = 0; input.size() < 150000; ++i) {
        const std::string line = std::string(i % 37, ' ') + "p=" + std::to_string(1 + i % 5)
            + " t=" + std::to_string(20 + i % 50);
        input += line + "\n";
        expected.push_back(Processed(line, false));
    }
    const BatchRun run = RunBatchOn(input, false);
    EXPECT_TRUE(run.allDone);
    EXPECT_EQ(Lines(run.output), expected);
}

// A line past the limit is one failed line, whether it fits in one read
// block or spans two; the lines around it are answered.
TEST(Batch, RefusesAnOverlongLineAndGoesOn)
{
    for (const std::size_t offset : {0u, 65000u}) {
        const std::string filler(offset, '\n');
        const std::string longLine = "p=8 t=20" + std::string(cli::kMaxLineLength, ' ') + "x";
        const BatchRun run = RunBatchOn(filler + "p=8 x=1\n" + longLine + "\np=8 x=0\n", true);
        EXPECT_FALSE(run.allDone);
        const std::vector<std::string> lines = Lines(run.output);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], Processed("p=8 x=1", true));
        EXPECT_EQ(lines[1], "{\"error\":\"the line is longer than 4096 characters\"}");
        EXPECT_EQ(lines[2], Processed("p=8 x=0", true));
    }
}

// A program that feeds states one at a time through a pipe and waits for
// each answer gets it while the input stays open. The wait for the answer is
// bounded so that a missing one fails instead of hanging.
TEST(Batch, AnswersALineWhileTheInputStaysOpen)
{
    int input[2];
    int output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    std::FILE* out = fdopen(output[1], "w");
    ASSERT_NE(out, nullptr);
    std::thread batch([&] {
        cli::RunBatch(input[0], out, kClassic, true);
        std::fclose(out);
    });
    const std::string line = "p=8 x=1\n";
    ASSERT_EQ(write(input[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::string answer;
    pollfd ready {output[0], POLLIN, 0};
    while (answer.find('\n') == std::string::npos && poll(&ready, 1, 20000) == 1) {
        char block[512];
        const ssize_t count = read(output[0], block, sizeof block);
        if (count <= 0)
            break;
        answer.append(block, static_cast<std::size_t>(count));
    }
    close(input[1]);
    batch.join();
    close(input[0]);
    close(output[0]);
    EXPECT_EQ(answer, Processed("p=8 x=1", true) + "\n");
}

} // namespace
