#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Writing the variables and log lines to the files a script names. Writing is
// the job of these commands; a failed write stops the run with an error that
// names the file, and a file is always replaced whole, never left half-written.
class DataFileCommands {
public:
    static Step SAVEDATEN(RunContext& run, const std::string& line);
    static Step ADDDATENZEILE(RunContext& run, const std::string& line);
};

} // namespace klickrun
