// Klickrun's address list (Adressen.txt): loaded, a favourite added, saved.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "klickrun/host/AddressList.h"

#include <cstdint>

// Each input is written as the address list file in the scratch folder, loaded, given one
// favourite and saved beside it; only IoError is caught, so any other exception ends the run as a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write(klickrun::AddressList::kFileName, quellmar::fuzz::asText(data, size));
    try {
        klickrun::AddressList list(scratch.folder());
        list.load(file);
        list.addFavourite("http://127.0.0.1/");
        list.save(scratch.folder() / "saved.txt");
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
