// A zip archive from the network or the disk: its directory and every member.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "numora/draws/ZipArchive.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const numora::ZipArchive zip(std::string(quellmar::fuzz::asText(data, size)), "fuzz.zip");
        zip.entryCount();
        for (const std::string& name : zip.memberNames()) {
            try {
                zip.read(name);
            } catch (const quellmar::IoError&) {
            }
        }
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
