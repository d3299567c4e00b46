/*
 * Builds the warning for a draw file with damaged records from the reader's list. It names at most
 * kNamedRecords of them and picks a singular or plural sentence for translation.
 */
#include "numora/draws/DamagedRecordsMessage.h"

namespace numora {

std::optional<std::string>
DamagedRecordsMessage::text(const std::filesystem::path& file,
                            const std::vector<DrawFileReader::Damaged>& damaged,
                            const Wording& wording) {
    if (damaged.empty())
        return std::nullopt;
    std::string numbers;
    // Positions count from 0 and the message counts from 1: seven records damaged at positions 0
    // to 6 give "1, 2, 3, 4, 5, …".
    for (std::size_t i = 0; i < damaged.size() && i < kNamedRecords; ++i)
        numbers += (i ? ", " : "") + std::to_string(damaged[i].position + 1);
    if (damaged.size() > kNamedRecords)
        numbers += ", …";
    // Whole sentences for one and for more records: languages bend them differently.
    if (damaged.size() == 1)
        return Wording::arg(wording.translate("DamagedRecordsMessage",
                                              "Die Ziehungsdatei %1 enthält einen beschädigten "
                                              "Datensatz (Nr. %2). Er wird übergangen; die "
                                              "übrigen Ziehungen werden verwendet."),
                            {file.string(), numbers});
    // Here %2 is the number of damaged records and %3 the list of record numbers, which may be cut
    // short.
    return Wording::arg(wording.translate("DamagedRecordsMessage",
                                          "Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze "
                                          "(Nr. %3). Sie werden übergangen; die übrigen Ziehungen "
                                          "werden verwendet."),
                        {file.string(), std::to_string(damaged.size()), numbers});
}

} // namespace numora
