#pragma once

#include <filesystem>

namespace numora {

// Opens a file with the desktop's handler for its kind, as the shell's "open"
// verb does: the user prints the list from there. Whether the handler starts
// is not reported.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const std::filesystem::path& file) = 0;
};

} // namespace numora
