#pragma once

#include "platform/process/ProgramRunner.h"

#include <chrono>

namespace quellmar {

// ProgramRunner through QProcess; a program that does not end within
// `limit` is killed and counts as not run.
class QtProgramRunner : public ProgramRunner {
public:
    explicit QtProgramRunner(std::chrono::milliseconds limit = std::chrono::seconds(30))
        : limit_(limit) {}

    Result run(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    std::chrono::milliseconds limit_;
};

} // namespace quellmar
