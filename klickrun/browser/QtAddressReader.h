#pragma once

#include "klickrun/script/AddressReader.h"

namespace klickrun {

// Reads an address as the browser gets it: the program loads every typed
// address through QUrl::fromUserInput, so the same parser in the same mode
// decides the host for the site binding.
class QtAddressReader : public AddressReader {
public:
    std::optional<Parts> read(std::string_view address) const override;
    // One for the whole program.
    static const QtAddressReader& instance();
};

} // namespace klickrun
