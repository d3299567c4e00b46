// The draw file, as older copies and other programs write it: read record by
// record, the damaged ones skipped and noted.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "numora/draws/DrawFileReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write("Numora.dat", quellmar::fuzz::asText(data, size));
    try {
        numora::DrawFileReader valid(file);
        while (valid.next()) {
        }
        numora::DrawFileReader every(file);
        while (every.nextRecord()) {
        }
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
