/*
 * Declares the switch commands as static handlers with the common Step(RunContext&, const
 * std::string&) signature; each one ignores its line argument, consumes its line and returns Done.
 */
#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// The switches: KEINABBRUCH .. RIGHTBUTTONOFF. They take no argument and see
// no placeholders.
class SwitchCommands {
public:
    static Step KEINABBRUCH(RunContext& run, const std::string& line);
    static Step MAUSABBRUCH(RunContext& run, const std::string& line);
    static Step READYON(RunContext& run, const std::string& line);
    static Step READYOFF(RunContext& run, const std::string& line);
    // The presentation pair changes both panel widths and the bottom bar, and clears Mausabbruch.
    static Step PRAESENTATIONON(RunContext& run, const std::string& line);
    static Step PRAESENTATIONOFF(RunContext& run, const std::string& line);
    static Step ENTWURFON(RunContext& run, const std::string& line);
    static Step ENTWURFOFF(RunContext& run, const std::string& line);
    static Step INFRONTON(RunContext& run, const std::string& line);
    static Step INFRONTOFF(RunContext& run, const std::string& line);
    static Step TESTON(RunContext& run, const std::string& line);
    static Step TESTOFF(RunContext& run, const std::string& line);
    // MEMOON/OFF show or hide the script editor, MEMO2ON/OFF the source view; neither pair touches
    // Switches.
    static Step MEMOON(RunContext& run, const std::string& line);
    static Step MEMOOFF(RunContext& run, const std::string& line);
    static Step MEMO2ON(RunContext& run, const std::string& line);
    static Step MEMO2OFF(RunContext& run, const std::string& line);
    // The POPUP and RIGHTBUTTON pairs, like the ABBRUCH pair, are published to the toggle buttons.
    static Step POPUPON(RunContext& run, const std::string& line);
    static Step POPUPOFF(RunContext& run, const std::string& line);
    static Step RIGHTBUTTONON(RunContext& run, const std::string& line);
    static Step RIGHTBUTTONOFF(RunContext& run, const std::string& line);
};

} // namespace klickrun
