#include "klickrun/script/DataFileCommands.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

namespace klickrun {

namespace {

constexpr std::size_t kSaveDatenLength = 10; // "SAVEDATEN:"
// The data may hold what a portal shows only to its user: the files are
// the user's alone (PrivateFile). Runs `write`; an error names the file as
// the script wrote it, not the temporary file the replacement goes through.
// A name made with the password gets its dots instead.
template <typename Write>
void writeNamed(RunContext& run, const std::string& written, Write write) {
    const std::string name = run.lineOrigin().handedOver ? run.hideSecrets(written) : written;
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
    // A handed-over password and its copies are never written: their lines stay empty.
    const TextOrigins& origins = run.state.origins;
    const auto unless = [](const TextOrigin& origin, std::string value) {
        return origin.handedOver ? std::string() : value;
    };
    const std::vector<std::string> lines = {
        unless(origins.TEXT1, v.TEXT1), unless(origins.ZAHL1, run.numbers.format(v.ZAHL1)),
        unless(origins.TEXT2, v.TEXT2), unless(origins.ZAHL2, run.numbers.format(v.ZAHL2))};
    writeNamed(run, name, [&](const std::filesystem::path& file) {
        quellmar::TextFile::writePrivateLines(file, lines);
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
        quellmar::TextFile::appendPrivateLine(file, text);
    });
    run.lines().removeFront();
    return Step::Done;
}

} // namespace klickrun
