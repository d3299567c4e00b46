/*
 * Records each call as the program and its space-joined arguments before answering. A missing
 * program gives a value-initialized Result, and a missing manager gives exit code 1 with a bus
 * error. Otherwise the second argument is the verb: is-enabled reports `enabled`, enable and
 * disable change it, and refuseEnable makes enable fail without changing it.
 */
#pragma once

#include "platform/process/ProgramRunner.h"

#include <string>
#include <vector>

namespace testsupport {

// systemctl --user as it answers with a user manager, without one, or not
// installed at all; it remembers every call.
class FakeSystemctl : public quellmar::ProgramRunner {
public:
    bool installed = true;
    bool manager = true;
    bool enabled = false;
    bool refuseEnable = false;
    std::vector<std::string> calls;

    Result run(const std::string& program, const std::vector<std::string>& arguments) override {
        std::string call = program;
        for (const std::string& argument : arguments)
            call += " " + argument;
        calls.push_back(call);
        if (!installed)
            return {};
        if (!manager)
            return {true, 1, "", "Failed to connect to bus: No medium found\n"};
        // at(1) throws std::out_of_range when there are fewer than two arguments.
        const std::string& verb = arguments.at(1);
        if (verb == "is-enabled")
            return {true, enabled ? 0 : 1, enabled ? "enabled\n" : "disabled\n", ""};
        // Checked before the enable branch below, so a refused enable leaves `enabled` unchanged.
        if (verb == "enable" && refuseEnable)
            return {true, 1, "",
                    "Failed to enable unit: Unit file numora-update.timer does not exist.\n"};
        if (verb == "enable")
            enabled = true;
        if (verb == "disable")
            enabled = false;
        return {true, 0, "", ""};
    }
};

} // namespace testsupport
