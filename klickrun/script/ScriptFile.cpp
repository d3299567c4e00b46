#include "klickrun/script/ScriptFile.h"

#include "common/TextFile.h"

namespace klickrun {

std::vector<std::string> ScriptFile::read(const std::filesystem::path& file) {
    return quellmar::TextFile::readLines(file);
}

void ScriptFile::write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    quellmar::TextFile::writeLines(file, lines);
}

} // namespace klickrun
