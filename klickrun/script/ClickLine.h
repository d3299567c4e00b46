#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// delay ";" X ";" Y [";" anything]: waits until `delay` seconds have passed
// since the previous click line (or the start), then clicks at (X, Y). A
// negative X clicks nothing (recorded key events carry it). Any other line
// without a ";" is never consumed.
class ClickLine {
public:
    static Step run(RunContext& run, const std::string& line);
};

} // namespace klickrun
