#pragma once

#include "common/RegistryValue.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

// The keys and values of the current user's hive held in memory: what the
// store file holds once it is read, and what is written back. Key paths and
// value names are matched without regard to ASCII case and keep the spelling
// they were first given; values keep the order in which they were added.
class RegistryHive {
public:
    struct Key {
        std::string path; // below the root, without leading backslash; "" is the root
        RegistryNamedValues values;
        bool operator==(const Key&) const = default;
    };

    static constexpr std::size_t kMaxDepth = 512;

    // "\SOFTWARE\\Quellmar\" becomes "SOFTWARE\Quellmar". Throws std::invalid_argument
    // for a line break, which the store file cannot hold in a key path, and for
    // a path of more than kMaxDepth levels.
    static std::string normalisedKey(std::string_view key);

    // Each returns whether the hive changed.
    bool createKey(std::string_view key);
    bool setValue(std::string_view key, const std::string& name, const RegistryValue& value);
    bool deleteValue(std::string_view key, std::string_view name);

    bool keyExists(std::string_view key) const;
    // nullptr when the key or the value is absent.
    const RegistryValue* value(std::string_view key, std::string_view name) const;
    std::vector<std::string> valueNames(std::string_view key) const;
    std::vector<std::string> subKeys(std::string_view key) const;

    // Every key, parents before their children.
    std::vector<const Key*> keys() const;

    bool operator==(const RegistryHive&) const = default;

private:
    const Key* find(std::string_view key) const;
    Key& obtain(const std::string& normalised, bool& created);

    std::map<std::string, Key> keys_; // by the path in lower case
};

} // namespace quellmar
