// The operator's history file (";"-separated with a header), as the import
// reads it: draws alone, and draws with the payouts of their ranks.
#include "FuzzScratch.h"
#include "common/FormatError.h"
#include "common/TextFile.h"
#include "numora/draws/OperatorHistoryImport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = quellmar::TextFile::decode(quellmar::fuzz::asText(data, size));
    const std::filesystem::path name = "loto.csv";
    try {
        numora::OperatorHistoryImport::parse(text, name);
    } catch (const quellmar::FormatError&) {
    }
    try {
        numora::OperatorHistoryImport::parseHistory(text, name);
    } catch (const quellmar::FormatError&) {
    }
    return 0;
}
