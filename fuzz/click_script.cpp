// A click script (.qks) as users trade them: read from its file and run on
// the dry-run host, which records instead of clicking, opens no window and
// touches no network. The run is stopped after a bounded number of ticks.
#include "FuzzScratch.h"
#include "klickrun/app/DryRunHost.h"
#include "klickrun/script/Interpreter.h"
#include "klickrun/script/ScriptText.h"

#include <cstdint>

namespace {

constexpr int kMostTicks = 300;

// The script's data files land in the scratch folder: an input whose file
// commands could name a place outside it is not run.
bool staysInScratch(std::string_view script) {
    const std::string upper = klickrun::ScriptText::upper(script);
    if (upper.find("DATEN") == std::string::npos)
        return true;
    return script.find_first_of("/\\") == std::string_view::npos &&
           script.find("..") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script = quellmar::fuzz::asText(data, size);
    if (!staysInScratch(script))
        return 0;
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    scratch.clear();
    const std::filesystem::path file = scratch.write("Skript.qks", script);
    klickrun::DryRunHost host(
        "<body><form name=\"f\"><input name=\"q\" value=\"Willkommen\"></form></body>");
    host.inputAnswers = {std::string("42"), std::nullopt, std::string("abc")};
    klickrun::EngineSettings settings;
    settings.decimalSeparator = ',';
    settings.currentFolder = scratch.folder();
    klickrun::Interpreter engine(host.host(), settings);
    engine.startFromCommandLine(file);
    for (int ticks = 0; ticks < kMostTicks; ++ticks) {
        if (!engine.timer().enabled && host.navigationPending) {
            host.navigationPending = false;
            engine.onDocumentComplete();
        }
        if (!engine.timer().enabled)
            break;
        host.advance(std::chrono::milliseconds(engine.timer().intervalMs));
        const klickrun::TickResult result = engine.Timer1Timer();
        if (result == klickrun::TickResult::Ended || result == klickrun::TickResult::Quit)
            break;
    }
    return 0;
}
