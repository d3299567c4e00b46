#pragma once

#include <cstdint>
#include <vector>

namespace quellmar {

// The X server's keyboard mapping as XGetKeyboardMapping returns it: for each
// key code from `firstKeycode` on, `keysymsPerKeycode` key symbols (group 1
// plain and shifted, group 2 plain and shifted, then further levels); 0 is
// "no symbol".
struct KeyboardMapping {
    int firstKeycode = 8;
    int keysymsPerKeycode = 0;
    std::vector<std::uint32_t> keysyms;
};

} // namespace quellmar
