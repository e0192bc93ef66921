#include "cli/batch.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <exception>
#include <span>
#include <vector>

#include "cli/json_output.h"
#include "cli/state_request.h"
#include "cli/text_output.h"

namespace cli {

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

void AppendError(std::string& out, bool json, std::string_view message)
{
    if (json)
        AppendErrorJson(out, message);
    else
        AppendErrorLine(out, message);
    out += '\n';
}

// Output gathered in one string and written once it fills a block; the
// string keeps its capacity, so lines cost no allocations.
class BlockWriter {
public:
    explicit BlockWriter(std::FILE* file)
        : file_(file)
    {
        text_.reserve(2 * kBlockSize);
    }
    ~BlockWriter() { Flush(); }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    std::string& Text() { return text_; }
    void FlushIfFull()
    {
        if (text_.size() >= kBlockSize)
            Flush();
    }
    void Flush()
    {
        std::fwrite(text_.data(), 1, text_.size(), file_);
        std::fflush(file_);
        text_.clear();
    }

private:
    std::FILE* file_;
    std::string text_;
};

// What one read(2) gives: up to a block, less when the input pauses, 0 at
// its end or after an error (failed set).
std::size_t ReadBlock(int in, std::vector<char>& block, bool& failed)
{
    for (;;) {
        const ssize_t count = read(in, block.data(), block.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR) {
            failed = true;
            return 0;
        }
    }
}

} // namespace

LineOutcome ProcessLine(
    std::string_view line, const thermo::PropertyModel& model, bool json, std::string& out)
{
    std::array<std::string_view, 2> tokens;
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        if (count < tokens.size())
            tokens[count] = line.substr(i, end - i);
        ++count;
        i = end;
    }
    if (count == 0)
        return LineOutcome::Blank;
    try {
        if (count != tokens.size())
            throw WrongCount(count);
        const StateRequest request = ParseRequest(tokens);
        const thermo::State state = model.Update(request.pair, request.first, request.second);
        if (json)
            AppendStateJson(out, model.Name(), state);
        else
            AppendStateLine(out, state);
        out += '\n';
        return LineOutcome::Done;
    } catch (const std::exception& error) {
        AppendError(out, json, error.what());
        return LineOutcome::Failed;
    }
}

bool RunBatch(int in, std::FILE* out, const thermo::PropertyModel& model, bool json)
{
    BlockWriter writer(out);
    std::vector<char> block(kBlockSize);
    std::string pending; // the start of a line that crosses a block boundary
    bool overlong = false;
    bool allDone = true;
    const auto finish = [&](std::string_view line) {
        if (overlong) {
            AppendError(writer.Text(), json,
                "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
            allDone = false;
        } else if (ProcessLine(line, model, json, writer.Text()) == LineOutcome::Failed) {
            allDone = false;
        }
        overlong = false;
        writer.FlushIfFull();
    };
    const auto keep = [&](std::string_view piece) {
        if (overlong)
            return;
        if (pending.size() + piece.size() > kMaxLineLength) {
            overlong = true;
            pending.clear();
            return;
        }
        pending += piece;
    };

    std::size_t count = 0;
    bool failed = false;
    while ((count = ReadBlock(in, block, failed)) > 0) {
        std::string_view rest(block.data(), count);
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            const std::string_view piece = rest.substr(0, newline);
            if (pending.empty() && !overlong) {
                overlong = piece.size() > kMaxLineLength;
                finish(piece);
            } else {
                keep(piece);
                finish(pending);
                pending.clear();
            }
            rest.remove_prefix(newline + 1);
        }
        keep(rest);
        // Input that comes slower than a block at a time (a person, a pipe from
        // a slow producer) gets its results as soon as it pauses.
        if (count < block.size())
            writer.Flush();
    }
    if (!pending.empty() || overlong)
        finish(pending);
    if (failed) {
        AppendError(writer.Text(), json, "standard input could not be read to its end");
        allDone = false;
    }
    return allDone;
}

} // namespace cli
