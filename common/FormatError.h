#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quellmar {

// A line of an input file that does not have the expected form. The message
// names the file, the line number (from 1) and what is wrong.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::filesystem::path& file, std::size_t line, const std::string& reason);

    const std::filesystem::path& file() const { return file_; }
    std::size_t line() const { return line_; }
    // What is wrong, without the file and the line.
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::size_t line_;
    std::string reason_;
};

} // namespace quellmar
