#pragma once

#include "klickrun/script/ScriptVariables.h"

#include <string>

namespace klickrun {

// What the run shows to the user and to other programs.
class Publisher {
public:
    virtual ~Publisher() = default;

    // A command set a variable; `text` is its value as the data-exchange item shows it.
    virtual void variableChanged(Variable variable, const std::string& text) = 0;
    // The status panel `Status`.
    virtual void status(const std::string& text) = 0;
    // The label `Label1` inside the status panel.
    virtual void label(const std::string& text) = 0;
    virtual void caption(const std::string& text) = 0;
    virtual void applicationTitle(const std::string& text) = 0;
    // A run began (Execute disabled, Button5 "STOPP") or ended (Execute enabled, "TEST").
    virtual void runStateChanged(bool active) = 0;
    // Mausabbruch, Linkshaender or PopupSperre changed: the toggle buttons follow.
    virtual void switchesChanged() = 0;
};

} // namespace klickrun
