// Klickrun's numbers: what a page or a script gives as ZAHL1/ZAHL2, with a
// decimal comma and a decimal point, and whole numbers.
#include "FuzzScratch.h"
#include "klickrun/script/NumberFormat.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quellmar::fuzz::asText(data, size);
    for (char separator : {',', '.'}) {
        const klickrun::NumberFormat numbers(separator);
        if (const std::optional<double> value = numbers.parse(text))
            numbers.format(*value);
    }
    klickrun::NumberFormat::parseInt(text);
    return 0;
}
