#pragma once

#include "common/IoError.h"
#include "common/TextFile.h"
#include "klickrun/app/DryRunHost.h"
#include "klickrun/script/Interpreter.h"
#include "klickrun/script/ScriptFile.h"
#include "klickrun/script/SearchCommands.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace klickrun::testing {

using Lines = std::vector<std::string>;

// An interpreter on the dry-run host, with a decimal comma and a fresh
// current folder; scripts are started from the command line.
class EngineFixture : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DryRunHost host{"<body>Willkommen</body>"};
    Interpreter engine{host.host(), EngineSettings{',', folder.path()}};

    void start(const Lines& lines, const std::string& name = "Skript.qks") {
        ScriptFile::write(folder / name, lines);
        engine.startFromCommandLine(folder / name);
    }
    // One tick after the interval the interpreter asked for.
    TickResult tick() {
        host.advance(std::chrono::milliseconds(engine.timer().intervalMs));
        return engine.Timer1Timer();
    }
    // Ticks until the run ends, the timer stops or `limit` ticks passed.
    int runToEnd(int limit = 1000) {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            if (!engine.timer().enabled && host.navigationPending) {
                host.navigationPending = false;
                engine.onDocumentComplete();
            }
            if (!engine.timer().enabled)
                return ticks;
            const TickResult result = tick();
            if (result == TickResult::Ended || result == TickResult::Quit)
                return ticks;
        }
        return limit;
    }
    Lines remaining() const { return engine.state().Scriptzeilen.toVector(); }
    bool logged(const std::string& entry) const {
        return std::find(host.log.begin(), host.log.end(), entry) != host.log.end();
    }
};

} // namespace klickrun::testing
