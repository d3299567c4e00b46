#include "klickrun/script/DataFileCommands.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

constexpr std::size_t kSaveDatenLength = 10; // "SAVEDATEN:"
// The data may hold what a portal shows only to its user: files of the
// script's own are the user's alone.
constexpr unsigned kPrivateFileMode = 0600;

// Runs `write`; an error names the file as the script wrote it, not the
// temporary file the replacement goes through.
template <typename Write> void writeNamed(RunContext& run, const std::string& name, Write write) {
    if (name.empty())
        throw quellmar::IoError("\"\"", "the script names no file to write");
    try {
        write(run.resolve(name));
    } catch (const quellmar::IoError& error) {
        throw quellmar::IoError(run.resolve(name), error.reason());
    }
    run.host.publisher.label("Daten gespeichert :" + name);
}

} // namespace

Step DataFileCommands::SAVEDATEN(RunContext& run, const std::string& line) {
    const std::string name = ScriptText::dropChars(line, kSaveDatenLength);
    const ScriptVariables& v = run.variables();
    // A handed-over password is never written: its line stays empty.
    const TextOrigins& origins = run.state.origins;
    const std::vector<std::string> lines = {
        origins.TEXT1.handedOver ? std::string() : v.TEXT1, run.numbers.format(v.ZAHL1),
        origins.TEXT2.handedOver ? std::string() : v.TEXT2, run.numbers.format(v.ZAHL2)};
    writeNamed(run, name, [&](const std::filesystem::path& file) {
        quellmar::TextFile::writeLines(file, lines, kPrivateFileMode);
    });
    run.lines().removeFront();
    return Step::Done;
}

Step DataFileCommands::ADDDATENZEILE(RunContext& run, const std::string& line) {
    const std::string argument = ScriptText::afterFirst(line, ':');
    const std::size_t semicolon = argument.find(';');
    if (semicolon == std::string::npos)
        throw quellmar::IoError(argument, "no \";\" between the file name and the line to add");
    const std::string name = argument.substr(0, semicolon);
    const std::string text =
        run.lineOrigin().handedOver ? std::string() : argument.substr(semicolon + 1);
    writeNamed(run, name, [&](const std::filesystem::path& file) {
        quellmar::TextFile::appendLine(file, text, kPrivateFileMode);
    });
    run.lines().removeFront();
    return Step::Done;
}

} // namespace klickrun
