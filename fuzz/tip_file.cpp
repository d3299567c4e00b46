// A tip file (.qlt) that users pass around: read, parsed and laid into a slip.
#include "FuzzScratch.h"
#include "common/FormatError.h"
#include "common/IoError.h"
#include "numora/slip/TTippSchein.h"
#include "numora/slip/TippDatei.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write("20260822.qlt", quellmar::fuzz::asText(data, size));
    try {
        const numora::TippDatei::Rows rows = numora::TippDatei::read(file);
        numora::TTippSchein slip;
        numora::TippDatei::apply(slip, rows);
        numora::TippDatei::lines(slip);
    } catch (const quellmar::IoError&) {
    } catch (const quellmar::FormatError&) {
    }
    return 0;
}
