#include "numora/draws/DamagedRecordsMessage.h"

namespace numora {

std::optional<std::string>
DamagedRecordsMessage::text(const std::filesystem::path& file,
                            const std::vector<DrawFileReader::Damaged>& damaged) {
    if (damaged.empty())
        return std::nullopt;
    std::string numbers;
    for (std::size_t i = 0; i < damaged.size() && i < kNamedRecords; ++i)
        numbers += (i ? ", " : "") + std::to_string(damaged[i].position + 1);
    if (damaged.size() > kNamedRecords)
        numbers += ", …";
    const bool one = damaged.size() == 1;
    return "Die Ziehungsdatei " + file.string() + " enthält " +
           (one ? std::string("einen beschädigten Datensatz")
                : std::to_string(damaged.size()) + " beschädigte Datensätze") +
           " (Nr. " + numbers + "). " + (one ? "Er wird" : "Sie werden") +
           " übergangen; die übrigen Ziehungen werden verwendet.";
}

} // namespace numora
