#include "klickrun/script/KeyboardCommands.h"

#include "common/ConversionError.h"
#include "klickrun/script/CommandFields.h"
#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/RunContext.h"
#include "klickrun/script/ScriptText.h"

#include <array>
#include <optional>

namespace klickrun {

namespace {

constexpr int kKeyDown = 256;
constexpr int kKeyUp = 257;

struct Modifier {
    int shiftBit;
    int keyCode;
};
// Shift, control and alt as the high byte of a key-scan value names them.
constexpr std::array<Modifier, 3> kModifiers = {{{1, 0x10}, {2, 0x11}, {4, 0x12}}};

char32_t firstCodePoint(const std::string& text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80 || text.size() < 2)
        return lead;
    if ((lead & 0xE0) == 0xC0)
        return ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
    if ((lead & 0xF0) == 0xE0 && text.size() >= 3)
        return ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return U'?';
}

std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> result;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 1;
        while (pos + length < text.size() &&
               (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80)
            ++length;
        result.push_back(firstCodePoint(text.substr(pos, length)));
        pos += length;
    }
    return result;
}

int keyOf(RunContext& run, const std::string& field) {
    if (const std::optional<int> code = NumberFormat::parseInt(field))
        return *code;
    if (field.empty())
        throw quellmar::ConversionError(field, "key");
    const std::optional<int> scan = run.host.screen.keyScan(firstCodePoint(field));
    if (!scan)
        throw quellmar::ConversionError(field, "key of this keyboard layout");
    return *scan;
}

// One character typed as a user would: modifiers down, key down and up, modifiers up.
void typeCharacter(RunContext& run, int scan) {
    const int shiftState = (scan >> 8) & 0xFF;
    const int key = scan & 0xFF;
    for (const Modifier& m : kModifiers)
        if (shiftState & m.shiftBit)
            run.TasteSenden(kKeyDown, m.keyCode);
    run.TasteSenden(kKeyDown, key);
    run.TasteSenden(kKeyUp, key);
    for (const Modifier& m : kModifiers)
        if (shiftState & m.shiftBit)
            run.TasteSenden(kKeyUp, m.keyCode);
}

} // namespace

Step KeyboardCommands::EINGABE(RunContext& run, const std::string& line) {
    const CommandFields fields = CommandFields::splitThree(line);
    const int message = NumberFormat::parseIntOrThrow(fields.first);
    run.TasteSenden(message, keyOf(run, fields.second));
    run.lines().removeFront();
    return Step::Done;
}

Step KeyboardCommands::EINFUEGEN(RunContext& run, const std::string& line) {
    for (char32_t character : codePoints(ScriptText::afterFirst(line, ':')))
        if (const std::optional<int> scan = run.host.screen.keyScan(character))
            typeCharacter(run, *scan);
    run.lines().removeFront();
    return Step::Done;
}

} // namespace klickrun
