#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// Whether an address that leaves the browser carries the password: as it
// stands, percent-encoded (once or more, with "+" for a blank as forms
// send it) or in another letter case (a host name arrives in lower case).
class PasswordInAddress {
public:
    static bool holds(std::string_view address, const std::vector<std::string>& secrets);
    // The address with every "%XX" decoded, once.
    static std::string percentDecoded(std::string_view address);
};

} // namespace klickrun
