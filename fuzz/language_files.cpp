// The language files: the base list, a language's caption and hint pairs and
// its message table, in any encoding their marks (or none) say. The input
// holds the three files one after the other, parted by kPart.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/texts/MessageTable.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kPart = "\n#####\n";

std::array<std::string_view, 3> parts(std::string_view input) {
    std::array<std::string_view, 3> files{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::size_t end = i + 1 < files.size() ? input.find(kPart) : std::string_view::npos;
        files[i] = input.substr(0, end);
        input =
            end == std::string_view::npos ? std::string_view() : input.substr(end + kPart.size());
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const auto [base, pairs, messages] = parts(quellmar::fuzz::asText(data, size));
    scratch.write("Land/Numora.txt", base);
    const std::filesystem::path language = scratch.write("land/Numora_en.txt", pairs);
    scratch.write("land/Numora_en.txt.meld", messages);
    try {
        numora::LanguageFiles::Loaded loaded =
            numora::LanguageFiles::load(scratch.folder(), language);
        if (loaded.messages) {
            numora::MessageTable table;
            table.replace(*loaded.messages);
            for (int n = 0; n < 200; ++n)
                table.Meldung(n);
        }
        if (loaded.texts) {
            // The walk the windows make: every entry of the base list in order.
            const numora::BaseList list = numora::BaseList::fromLines(
                numora::LanguageFiles::readLines(scratch.folder() / "Land/Numora.txt"));
            for (const numora::BaseListEntry& entry : list.entries()) {
                loaded.texts->restartAt(entry.owner);
                loaded.texts->next(entry.owner, entry.name);
            }
        }
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
