#pragma once

#include "klickrun/script/Command.h"

namespace klickrun {

// The commands that set TEXT1, TEXT2, ZAHL1 and ZAHL2 from the script or the user.
class VariableCommands {
public:
    static Step SETTEXT1(RunContext& run, const std::string& line);
    static Step SETTEXT2(RunContext& run, const std::string& line);
    static Step SETZAHL1(RunContext& run, const std::string& line);
    static Step SETZAHL2(RunContext& run, const std::string& line);
    static Step INPUTBOX_T1(RunContext& run, const std::string& line);
    static Step INPUTBOX_T2(RunContext& run, const std::string& line);
    static Step INPUTBOX_Z1(RunContext& run, const std::string& line);
    static Step INPUTBOX_Z2(RunContext& run, const std::string& line);

    // SETZAHL1='s reading of a value: the first "." goes (a thousands
    // separator); without a "," the rest is an integer expression.
    static double readSetValue(RunContext& run, std::string value);
};

} // namespace klickrun
