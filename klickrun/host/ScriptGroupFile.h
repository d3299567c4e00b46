#pragma once

#include "klickrun/host/ScriptGroup.h"

#include <filesystem>

namespace klickrun {

// A script group (".qsg"): the automat's six slots as twelve plain lines,
// identified by their position only (no header, no version):
//   lines 1..6   the script file of slot 1..6 (may be empty)
//   lines 7..12  the interval of slot 1..6 in minutes
// Written in the ANSI code page with CR LF line ends.
class ScriptGroupFile {
public:
    static constexpr const char* kSaveFilter = "Quellmars Script Gruppe|*.qsg";
    // The load dialog shows the script filter's name over group files.
    static constexpr const char* kLoadFilter = "Quellamrs Klick Script|*.qsg";
    static constexpr const char* kDefaultExtension = "qsg";
    static constexpr int kLines = 2 * ScriptGroup::kSlots;

    // Replaces `file` with the twelve lines of `group`. Throws quellmar::IoError
    // naming the file.
    static void write(const std::filesystem::path& file, const ScriptGroup& group);

    // `current` with the file's lines laid over it in order. A file of fewer
    // than twelve lines changes only the first fields; lines after the twelfth
    // are ignored. An interval line that is no whole number keeps the field's
    // value, a number is held in the up-downs' range. Throws quellmar::IoError
    // naming the file when it cannot be read.
    static ScriptGroup read(const std::filesystem::path& file, const ScriptGroup& current);
};

} // namespace klickrun
