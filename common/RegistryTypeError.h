#pragma once

#include "common/RegistryValue.h"

#include <stdexcept>
#include <string>

namespace quellmar {

// A stored value read as another type than it has. Readers that restore many
// values in a row (the settings of a window) stop at it; the message names the
// key, the value and both types.
class RegistryTypeError : public std::runtime_error {
public:
    RegistryTypeError(const std::string& key, const std::string& name, RegistryType expected,
                      RegistryType actual)
        : std::runtime_error("registry value \"" + name + "\" under \"" + key + "\" is " +
                             registryTypeName(actual) + ", not " + registryTypeName(expected)),
          key_(key), name_(name), expected_(expected), actual_(actual) {}

    const std::string& key() const { return key_; }
    const std::string& name() const { return name_; }
    RegistryType expected() const { return expected_; }
    RegistryType actual() const { return actual_; }

private:
    std::string key_;
    std::string name_;
    RegistryType expected_;
    RegistryType actual_;
};

} // namespace quellmar
