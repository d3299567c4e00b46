#include "klickrun/script/KeyboardCommands.h"

#include "common/ConversionError.h"
#include "klickrun/script/CommandFields.h"
#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/PasswordGuard.h"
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

// The virtual-key code, or the key-scan value of the field's first character;
// nothing when the keyboard layout has no key for that character (the
// system's "no key" value, whose event types nothing).
std::optional<int> keyOf(RunContext& run, const std::string& field) {
    if (const std::optional<int> code = NumberFormat::parseInt(field))
        return code;
    if (field.empty())
        throw quellmar::ConversionError(field, "key");
    return run.host.screen.keyScan(ScriptText::firstChars(field, 1));
}

// A line that carries the password types only into a document of the
// script's sites: a frame of another site that takes the focus gets no key.
void checkFocus(RunContext& run) {
    if (run.lineOrigin().handedOver)
        PasswordGuard(run.sites, {}).checkFocus(run.host.page);
}

// One character typed as a user would: modifiers down, key down and up, modifiers up.
void typeCharacter(RunContext& run, int scan) {
    const int shiftState = (scan >> 8) & 0xFF;
    const int key = scan & 0xFF;
    checkFocus(run);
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
    // A character the layout cannot type is no error: the line is done.
    if (const std::optional<int> key = keyOf(run, fields.second)) {
        checkFocus(run);
        run.TasteSenden(message, *key);
    }
    run.lines().removeFront();
    return Step::Done;
}

Step KeyboardCommands::EINFUEGEN(RunContext& run, const std::string& line) {
    std::string text = ScriptText::afterFirst(line, ':');
    while (!text.empty()) {
        const std::string character = ScriptText::firstChars(text, 1);
        if (const std::optional<int> scan = run.host.screen.keyScan(character))
            typeCharacter(run, *scan);
        text.erase(0, character.size());
    }
    run.lines().removeFront();
    return Step::Done;
}

} // namespace klickrun
