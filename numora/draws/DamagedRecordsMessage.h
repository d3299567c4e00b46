#pragma once

#include "numora/draws/DrawFileReader.h"
#include "numora/texts/Wording.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numora {

// The one message the window shows when it opens a draw file with damaged
// records: the file, how many, and the first few by record number (from 1,
// as numora-cli names them). Nothing when no record is damaged.
class DamagedRecordsMessage {
public:
    static constexpr std::size_t kNamedRecords = 5;

    static std::optional<std::string> text(const std::filesystem::path& file,
                                           const std::vector<DrawFileReader::Damaged>& damaged,
                                           const Wording& wording = Wording());
};

} // namespace numora
