#include "numora/draws/DamagedRecordsMessage.h"

#include <gtest/gtest.h>

using numora::DamagedRecordsMessage;
using numora::DrawFileReader;

namespace {

std::vector<DrawFileReader::Damaged> atPositions(std::initializer_list<std::size_t> positions) {
    std::vector<DrawFileReader::Damaged> damaged;
    for (std::size_t position : positions)
        damaged.push_back({position, {}});
    return damaged;
}

} // namespace

TEST(DamagedRecordsMessage, NamesTheFileTheCountAndTheFirstRecordNumbers) {
    const struct {
        std::vector<DrawFileReader::Damaged> damaged;
        std::optional<std::string> text;
    } cases[] = {
        {{}, std::nullopt},
        {atPositions({0}), "Die Ziehungsdatei /p/Numora.dat enthält einen beschädigten Datensatz "
                           "(Nr. 1). Er wird übergangen; die übrigen Ziehungen werden verwendet."},
        {atPositions({2, 9}),
         "Die Ziehungsdatei /p/Numora.dat enthält 2 beschädigte Datensätze (Nr. 3, 10). Sie "
         "werden übergangen; die übrigen Ziehungen werden verwendet."},
        {atPositions({0, 1, 2, 3, 4, 5, 6}),
         "Die Ziehungsdatei /p/Numora.dat enthält 7 beschädigte Datensätze (Nr. 1, 2, 3, 4, 5, "
         "…). Sie werden übergangen; die übrigen Ziehungen werden verwendet."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DamagedRecordsMessage::text("/p/Numora.dat", c.damaged), c.text);
}
