#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace klickrun {

// Reads an address as the browser will load it, so that a check of the
// script's text and the browser agree on the host (a "\" or an "@" read one
// way by the check and another by the browser would let a line through to
// a site it was never meant for).
class AddressReader {
public:
    struct Parts {
        // Both in lower case.
        std::string scheme;
        std::string host;
        // A user name (text before an "@") stands before the host.
        bool userInfo = false;
    };

    virtual ~AddressReader() = default;
    // Nothing when the browser would find no host in it.
    virtual std::optional<Parts> read(std::string_view address) const = 0;
};

} // namespace klickrun
