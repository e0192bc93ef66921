#pragma once
// Temporary files standing in for the standard streams of r717-props.
#include <unistd.h>

#include <cstdio>
#include <string>

namespace cli_test {

class TempStream {
public:
    TempStream()
        : file_(std::tmpfile())
    { }
    ~TempStream()
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    TempStream(const TempStream&) = delete;
    TempStream& operator=(const TempStream&) = delete;

    std::FILE* File() const { return file_; }
    // The descriptor, positioned at the start of text written to it.
    int DescriptorWith(const std::string& text)
    {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
        lseek(fileno(file_), 0, SEEK_SET);
        return fileno(file_);
    }
    std::string Contents()
    {
        std::fflush(file_);
        std::string text;
        std::rewind(file_);
        char block[4096];
        for (std::size_t count; (count = std::fread(block, 1, sizeof block, file_)) > 0;)
            text.append(block, count);
        return text;
    }

private:
    std::FILE* file_;
};

} // namespace cli_test
