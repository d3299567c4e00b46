#pragma once

#include <string>

namespace klickrun {

enum class Variable { TEXT1, TEXT2, ZAHL1, ZAHL2 };

// The four script variables.
struct ScriptVariables {
    std::string TEXT1;
    std::string TEXT2;
    double ZAHL1 = 0;
    double ZAHL2 = 0;
};

} // namespace klickrun
