#pragma once

#include "klickrun/script/NumberFormat.h"
#include "klickrun/script/ScriptVariables.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace klickrun {

// What Klickrun's command line asks for, read when the main window is first
// shown. Parameters are compared exactly (case-sensitive):
//   (none)                          Nothing
//   /AUTOMAT [ignored ...]          Automat: start the scheduler with its stored slots
//   /EDIT file [ignored ...]        Edit: load the script into the editor, run nothing
//                                   (how the desktop opens a script file)
//   START file [Z1 [T1 [Z2 [T2]]]]  Script, when `file` exists
//   x.QKS [Z1 [T1 [Z2 [T2]]]]       Script, when the first parameter holds ".QKS"
//                                   (upper case) and exists
//   anything else [T1 [Z1 [T2 [Z2]]]]  Presets only: the variables are preset, no script runs
// Numbers are read with the system's decimal separator; one that cannot be
// read gives 0. Only the parameters given are preset.
struct CommandLine {
    enum class Kind { Nothing, Automat, Script, Presets, Edit };

    // A value for each variable that the command line names; the others stay as they are.
    struct Presets {
        std::optional<std::string> TEXT1;
        std::optional<double> ZAHL1;
        std::optional<std::string> TEXT2;
        std::optional<double> ZAHL2;

        void applyTo(ScriptVariables& variables) const;
        friend bool operator==(const Presets&, const Presets&) = default;
    };

    // Resolves a parameter to an existing file (the program may ignore letter
    // case); nothing when there is no such file.
    using ExistingFile = std::function<std::optional<std::filesystem::path>(const std::string&)>;

    static constexpr const char* kAutomat = "/AUTOMAT";
    static constexpr const char* kEdit = "/EDIT";
    static constexpr const char* kStart = "START";
    static constexpr const char* kScriptMark = ".QKS";

    Kind kind = Kind::Nothing;
    // The script to load and run (Kind::Script), as `existingFile` resolved it,
    // or to load into the editor (Kind::Edit; as given when it does not exist,
    // so that loading it names the file).
    std::filesystem::path script;
    // For a script, TEXT2 is laid out for the portal's password.
    Presets presets;

    // `args` without the program's own name.
    static CommandLine parse(const std::vector<std::string>& args, const ExistingFile& existingFile,
                             char decimalSeparator);

    // The password handed over through a private channel rather than on the
    // command line (Numora starts a script this way): it becomes TEXT2 of a
    // script start, over a TEXT2 given as a parameter. Nothing changes for
    // other forms or without a handed-over text.
    // One trailing line end (LF or CR LF), which a password file usually
    // ends with, is not part of the password.
    void takePrivateText2(std::optional<std::string> text);
    // The positions in `args` that may hold TEXT2 in any of the forms above
    // (which form applies depends on files that may appear later), so the
    // program can wipe them from its command line, which every user of the
    // machine can read.
    static std::vector<std::size_t> possibleText2Positions(const std::vector<std::string>& args);
    static std::string withoutLineEnd(std::string password);
};

} // namespace klickrun
