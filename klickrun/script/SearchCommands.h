#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// Searches in the HTML of the page body: SUCHE: branches on a text; the
// SUCHETEXT and SUCHEZAHL commands cut a value out of a window of the page
// between marker lines that follow them.
class SearchCommands {
public:
    static constexpr std::size_t kWindowLength = 2048;

    static Step SUCHE(RunContext& run, const std::string& line);
    static Step SUCHETEXT1(RunContext& run, const std::string& line);
    static Step SUCHETEXT2(RunContext& run, const std::string& line);
    static Step SUCHEZAHL1(RunContext& run, const std::string& line);
    static Step SUCHEZAHL2(RunContext& run, const std::string& line);
};

} // namespace klickrun
