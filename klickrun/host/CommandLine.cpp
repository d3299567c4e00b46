/*
 * Turns the program's parameters into a CommandLine. parse checks the first parameter in a fixed
 * order: automat, edit, START with an existing file, then a parameter holding the script mark;
 * anything else falls back to presets. The script forms and bare presets both go through
 * presetsFrom, which fills up to four slots in an order that depends on the form, reading numbers
 * with the given decimal separator. takePrivateText2 is meant for after parse, and replaces TEXT2
 * only when the result is a script start.
 */
#include "klickrun/host/CommandLine.h"

#include <cstddef>

namespace klickrun {

namespace {

// The four variables a parameter can preset; the order arrays map a parameter's position to one of
// them.
enum class Slot { Text1, Zahl1, Text2, Zahl2 };

// A script's values come as ZAHL1, TEXT1, ZAHL2, TEXT2; bare presets as TEXT1, ZAHL1, TEXT2, ZAHL2.
constexpr Slot kScriptOrder[] = {Slot::Zahl1, Slot::Text1, Slot::Zahl2, Slot::Text2};
constexpr Slot kPresetOrder[] = {Slot::Text1, Slot::Zahl1, Slot::Text2, Slot::Zahl2};

void preset(CommandLine::Presets& presets, Slot slot, const std::string& text,
            const NumberFormat& format) {
    // Parsed for every slot, text ones included, where the number goes unused; a text that
    // NumberFormat cannot read presets 0 rather than leaving the slot unset.
    const double number = format.parse(text).value_or(0);
    switch (slot) {
    case Slot::Text1:
        presets.TEXT1 = text;
        break;
    case Slot::Zahl1:
        presets.ZAHL1 = number;
        break;
    case Slot::Text2:
        presets.TEXT2 = text;
        break;
    case Slot::Zahl2:
        presets.ZAHL2 = number;
        break;
    }
}

CommandLine::Presets presetsFrom(const std::vector<std::string>& args, std::size_t first,
                                 const Slot (&order)[4], char decimalSeparator) {
    const NumberFormat format(decimalSeparator);
    CommandLine::Presets presets;
    // Stops after four values or at the end of args, so extra parameters are ignored and missing
    // ones leave their slots unset; e.g. {"START","f","3"} with first 2 sets only ZAHL1.
    for (std::size_t i = 0; i < 4 && first + i < args.size(); ++i)
        preset(presets, order[i], args[first + i], format);
    return presets;
}

CommandLine scriptCommand(const std::filesystem::path& file, const std::vector<std::string>& args,
                          std::size_t firstValue, char decimalSeparator) {
    CommandLine result;
    result.kind = CommandLine::Kind::Script;
    result.script = file;
    result.presets = presetsFrom(args, firstValue, kScriptOrder, decimalSeparator);
    return result;
}

} // namespace

void CommandLine::Presets::applyTo(ScriptVariables& variables) const {
    // Only slots the command line set overwrite; the rest keep the variables' current values.
    if (TEXT1)
        variables.TEXT1 = *TEXT1;
    if (ZAHL1)
        variables.ZAHL1 = *ZAHL1;
    if (TEXT2)
        variables.TEXT2 = *TEXT2;
    if (ZAHL2)
        variables.ZAHL2 = *ZAHL2;
}

void CommandLine::takePrivateText2(std::optional<std::string> text) {
    // Other kinds ignore a given text, so a presets-only start never takes the private password.
    if (kind == Kind::Script && text)
        presets.TEXT2 = withoutLineEnd(std::move(*text));
}

// START file Z1 T1 Z2 T2, x.QKS Z1 T1 Z2 T2 and T1 Z1 T2 Z2.
std::vector<std::size_t> CommandLine::possibleText2Positions(const std::vector<std::string>& args) {
    // /AUTOMAT and /EDIT take no values, so there is nothing to wipe.
    if (args.empty() || args.front() == kAutomat || args.front() == kEdit)
        return {};
    std::vector<std::size_t> positions;
    // Index 2 holds TEXT2 of bare presets, 4 that of the x.QKS form and 5 that of the START form;
    // only indexes inside args are returned, e.g. three parameters give {2}.
    for (const std::size_t position : {std::size_t{2}, std::size_t{4}, std::size_t{5}})
        if (position < args.size())
            positions.push_back(position);
    return positions;
}

std::string CommandLine::withoutLineEnd(std::string password) {
    // LF is removed before CR, so "pw\r\n", "pw\n" and "pw\r" all give "pw", while "pw\n\n" loses
    // only one LF.
    if (password.ends_with('\n'))
        password.pop_back();
    if (password.ends_with('\r'))
        password.pop_back();
    return password;
}

CommandLine CommandLine::parse(const std::vector<std::string>& args,
                               const ExistingFile& existingFile, char decimalSeparator) {
    CommandLine result;
    if (args.empty())
        return result;
    if (args[0] == kAutomat) {
        result.kind = Kind::Automat;
        return result;
    }
    if (args[0] == kEdit) {
        if (args.size() > 1) {
            result.kind = Kind::Edit;
            // Falls back to the parameter as given when it cannot be resolved, so loading can
            // still name the file.
            result.script = existingFile(args[1]).value_or(std::filesystem::path(args[1]));
        }
        return result;
    }
    // START with a missing or unknown file falls through; as "START" holds no ".QKS" it ends as
    // presets with "START" as TEXT1.
    if (args[0] == kStart && args.size() > 1)
        if (const auto file = existingFile(args[1]))
            return scriptCommand(*file, args, 2, decimalSeparator);
    // Case-sensitive, so "x.qks" is no script; a name holding ".QKS" that does not resolve also
    // ends as presets.
    if (args[0].find(kScriptMark) != std::string::npos)
        if (const auto file = existingFile(args[0]))
            return scriptCommand(*file, args, 1, decimalSeparator);
    result.kind = Kind::Presets;
    // Starts at position 0, so the first parameter itself becomes TEXT1.
    result.presets = presetsFrom(args, 0, kPresetOrder, decimalSeparator);
    return result;
}

} // namespace klickrun
