#pragma once

#include "common/RegistryTypeError.h"
#include "common/RegistryValue.h"

#include <optional>
#include <string>
#include <vector>

namespace quellmar {

// The per-user store of typed values under keys that stands in for the current
// user's registry hive; both programs share it.
//
// Keys are paths below the hive's root such as "\SOFTWARE\Quellmar\Numora";
// a leading backslash is optional. Key paths and value names are matched
// without regard to ASCII case, as the registry does, and keep the spelling of
// their first writer. The value named "" is the key's default value.
//
// Reading: an absent key or value reads as std::nullopt; reading a value as
// another type than it has throws RegistryTypeError, so a reader can tell a
// wrong-typed value from an absent one. Writing: a failure that ends the
// operation (the store cannot be read or replaced) throws IoError; reads throw
// IoError only when the store exists and cannot be read at all.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // Creates the key and the keys above it when they are missing.
    virtual void createKey(const std::string& key) = 0;
    virtual bool keyExists(const std::string& key) const = 0;
    virtual std::optional<RegistryValue> value(const std::string& key,
                                               const std::string& name) const = 0;
    // Writes the values in one step (the key is created when missing): another
    // program sees either none or all of them.
    virtual void setValues(const std::string& key, const RegistryNamedValues& values) = 0;
    // False when there was no such value.
    virtual bool deleteValue(const std::string& key, const std::string& name) = 0;
    // Value names and the names of the direct subkeys, in stored order.
    virtual std::vector<std::string> valueNames(const std::string& key) const = 0;
    virtual std::vector<std::string> subKeys(const std::string& key) const = 0;

    void setValue(const std::string& key, const std::string& name, RegistryValue value) {
        setValues(key, {{name, std::move(value)}});
    }
    std::optional<std::uint32_t> readDword(const std::string& key, const std::string& name) const {
        return readAs<std::uint32_t>(key, name, RegistryType::Dword);
    }
    std::optional<std::string> readString(const std::string& key, const std::string& name) const {
        return readAs<std::string>(key, name, RegistryType::String);
    }
    std::optional<RegistryBinary> readBinary(const std::string& key,
                                             const std::string& name) const {
        return readAs<RegistryBinary>(key, name, RegistryType::Binary);
    }

private:
    template <class T>
    std::optional<T> readAs(const std::string& key, const std::string& name,
                            RegistryType expected) const {
        std::optional<RegistryValue> stored = value(key, name);
        if (!stored)
            return std::nullopt;
        if (T* typed = std::get_if<T>(&*stored))
            return std::move(*typed);
        throw RegistryTypeError(key, name, expected, registryTypeOf(*stored));
    }
};

} // namespace quellmar
