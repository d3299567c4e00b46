#pragma once

#include "numora/texts/Wording.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The lottery operator's published history: one ZIP archive per era of the
// game, each holding one CSV file. The addresses are settings (the operator
// publishes no contract for them); the eras' first days are facts.
class DrawArchiveAddresses {
public:
    struct Era {
        // The first draw day of the era.
        int firstDay;
        const char* defaultAddress;
        // The CSV member the operator's archive holds.
        const char* member;
    };
    static constexpr std::size_t kEras = 4;
    using Addresses = std::array<std::string, kEras>;

    // Newest era first, the order of the settings and of the command line.
    static const std::array<Era, kEras>& eras();
    static Addresses defaults();

    // Why `address` cannot serve as an archive address, as a sentence for the
    // user; nothing when it can. Only https, except plain http to this very
    // machine (a mirror of one's own, tests).
    static std::optional<std::string> problem(std::string_view address,
                                              const Wording& wording = Wording());
    static bool usable(std::string_view address) { return !problem(address); }
    static bool isLoopbackAddress(std::string_view address);
};

} // namespace numora
