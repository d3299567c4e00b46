#pragma once

#include "klickrun/script/Page.h"
#include "klickrun/script/SiteBinding.h"

#include <optional>
#include <string>
#include <vector>

namespace klickrun {

// Keeps the handed-over password (and every copy of it) on the sites the
// script opens itself, where the browser acts: the address of a line, each
// request that leaves the browser and the document that gets the keys.
class PasswordGuard {
public:
    // `copies`: the values that are the password (RunContext::passwordCopies).
    PasswordGuard(const SiteBinding& sites, std::vector<std::string> copies)
        : sites_(sites), copies_(std::move(copies)) {}

    // The message that refuses the password to `target`.
    std::string refusal(const std::string& target) const;
    // A request to `address` outside the script's sites whose address holds
    // the password in any form a server could read: its refusal.
    std::optional<std::string> refusalOfRequest(const std::string& address) const;
    // Before a key of a line that carries the password: throws when the
    // focused element lies in a document of another site.
    void checkFocus(const Page& page) const;

private:
    const SiteBinding& sites_;
    std::vector<std::string> copies_;
};

} // namespace klickrun
