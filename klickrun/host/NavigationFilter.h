#pragma once

#include <array>
#include <string_view>

namespace klickrun {

// The address filter of the pop-up blocker: while `PopupSperre` is on, a
// navigation whose address holds one of the blocked words is cancelled
// ("URL geblockt").
class NavigationFilter {
public:
    // Lower case; matched anywhere in the lower-cased address. "doubleclick"
    // is the advertising server, "paidmail" the paid-mail sites.
    static constexpr std::array<std::string_view, 9> kBlockedWords = {
        "twitter",     "facebook", "google",      "ads.",    "banner",
        "heias_image", "heias",    "doubleclick", "paidmail"};

    // True when the address, in lower case (ASCII letters), holds a blocked word.
    static bool isBlocked(std::string_view address);
};

} // namespace klickrun
