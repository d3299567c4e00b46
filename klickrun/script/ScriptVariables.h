#pragma once

#include <string>

namespace klickrun {

enum class Variable { TEXT1, TEXT2, ZAHL1, ZAHL2 };

// The variable's name, as scripts and the data-exchange items write it.
constexpr const char* variableName(Variable variable) {
    switch (variable) {
    case Variable::TEXT1:
        return "TEXT1";
    case Variable::TEXT2:
        return "TEXT2";
    case Variable::ZAHL1:
        return "ZAHL1";
    case Variable::ZAHL2:
        return "ZAHL2";
    }
    return "";
}

// The four script variables.
struct ScriptVariables {
    std::string TEXT1;
    std::string TEXT2;
    double ZAHL1 = 0;
    double ZAHL2 = 0;
};

} // namespace klickrun
