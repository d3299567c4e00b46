#pragma once

#include <optional>

class QKeyEvent;

namespace klickrun {

// The virtual-key code that a key line records for a key message: the code
// of the key itself, not of the character it typed with shift.
class KeyEventCode {
public:
    // Nothing for a key that has no code (a dead key, AltGr).
    static std::optional<int> virtualKey(const QKeyEvent& event);
};

} // namespace klickrun
