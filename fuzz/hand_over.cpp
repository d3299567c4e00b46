// The hand-over file (a password another program leaves for Klickrun): read
// where it stays, and taken.
#include "FuzzScratch.h"
#include "platform/secrets/PrivateHandOver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write("handover", quellmar::fuzz::asText(data, size));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    quellmar::PrivateHandOver::readPrivate(file);
    quellmar::PrivateHandOver::receive(file);
    return 0;
}
