#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quellmar {

using RegistryBinary = std::vector<std::uint8_t>;

// One typed value of the per-user store. The alternatives are in the order of
// RegistryType, so value.index() is its type.
using RegistryValue = std::variant<std::uint32_t, std::string, RegistryBinary>;

// Values of one key, in the order they are to be written.
using RegistryNamedValues = std::vector<std::pair<std::string, RegistryValue>>;

// REG_DWORD, REG_SZ and REG_BINARY: the only kinds both programs write.
enum class RegistryType { Dword = 0, String = 1, Binary = 2 };

inline RegistryType registryTypeOf(const RegistryValue& value) {
    return static_cast<RegistryType>(value.index());
}

inline const char* registryTypeName(RegistryType type) {
    switch (type) {
    case RegistryType::Dword:
        return "REG_DWORD";
    case RegistryType::String:
        return "REG_SZ";
    case RegistryType::Binary:
        return "REG_BINARY";
    }
    return "unknown";
}

} // namespace quellmar
