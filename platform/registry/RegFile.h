#pragma once

#include "platform/registry/RegistryHive.h"

#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

// The regedit export format of the store file:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Quellmar\Numora]
//   "Chekcbox1"=dword:00000001
//   "Edit1"="12"                      backslash and quote escaped as \\ and \"
//   "DateTimePicker2"=hex:00,00,00,00,00,66,e3,40
//
// regedit writes such files in UTF-16LE with a byte-order mark; here they are
// written in UTF-8 with a byte-order mark, so that a text holding bytes that
// are not UTF-8 cannot make a reader take the whole file for Windows-1252.
// Reading accepts both, and UTF-8 without the mark. A text with a line break
// cannot stand between quotes and is written as hex(1): (REG_SZ in UTF-16LE),
// as regedit does for such values. Lines end with CR LF.
class RegFile {
public:
    static constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
    static constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

    struct Parsed {
        RegistryHive hive;
        // "line 7: ..." for every line that could not be read; the line's
        // entry is left out of the hive.
        std::vector<std::string> problems;
    };

    // `bytes` is the file's content in any of the encodings above.
    static Parsed parse(std::string_view bytes);
    static std::string format(const RegistryHive& hive);
};

} // namespace quellmar
