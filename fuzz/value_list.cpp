// A value list (.qlw): its lines laid on the number boxes, and the pool the
// calculation builds from them.
#include "FuzzScratch.h"
#include "common/ConversionError.h"
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/generator/Zahlenwahl.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write("20260822.qlw", quellmar::fuzz::asText(data, size));
    try {
        numora::Zahlenwahl boxes;
        boxes.loadLines(quellmar::TextFile::readLines(file));
        boxes.saveLines();
        boxes.rebuildPool();
    } catch (const quellmar::IoError&) {
    } catch (const quellmar::ConversionError&) {
    }
    return 0;
}
