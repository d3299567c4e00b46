// The settings file in the regedit export format, as both programs share it.
#include "FuzzScratch.h"
#include "platform/registry/RegFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quellmar::RegFile::Parsed parsed =
        quellmar::RegFile::parse(quellmar::fuzz::asText(data, size));
    // What was read is written back as the next save would.
    quellmar::RegFile::format(parsed.hive);
    return 0;
}
