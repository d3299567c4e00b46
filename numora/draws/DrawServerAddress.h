#pragma once

#include "numora/texts/Wording.h"

#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The base address of the draw server that the internet update asks: the
// scheme http or https, a host name or IP address, an optional port, and an
// optional path that the update's own path follows. A query, a fragment or a
// user name would be cut off or sent along with every request, so they make
// the address unusable, as do blanks and control characters.
class DrawServerAddress {
public:
    // Without a setting the update asks a server on this machine
    // (tools/draw_server.py serves the operator's history there), never a host
    // that someone else runs.
    static constexpr const char* kDefault = "http://127.0.0.1:8080";

    // Why `address` cannot serve the update, as a sentence for the user;
    // nothing when it can.
    static std::optional<std::string> problem(std::string_view address,
                                              const Wording& wording = Wording());
    static bool usable(std::string_view address) { return !problem(address); }
};

} // namespace numora
