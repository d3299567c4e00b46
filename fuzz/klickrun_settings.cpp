// Klickrun's settings as the shared settings file holds them: the file read
// by the store, the values taken as the program starts.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "platform/registry/FileRegistryStore.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    scratch.clear();
    const std::filesystem::path file =
        scratch.write("HKCU.reg", quellmar::fuzz::asText(data, size));
    try {
        quellmar::FileRegistryStore store(file);
        klickrun::SurfwerkSettings::load(store, scratch.folder(),
                                         [](const std::filesystem::path&) { return true; });
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
