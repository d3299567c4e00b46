// The body the draw server sends for one date: split into lines, each read
// as a draw.
#include "FuzzScratch.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawResponse.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int day = numora::DayCount::fromCivil(2026, 8, 22);
    for (std::string_view line : numora::DrawResponse::lines(quellmar::fuzz::asText(data, size)))
        numora::DrawResponse::parseLine(line, day);
    return 0;
}
