#pragma once

#include <optional>
#include <string>

namespace quellmar {

// The desktop's store for secrets (a password the user asked to keep). A
// store that does not answer keeps nothing: reads give nothing and writes
// report false, so the program asks the user again next time. A secret is
// never kept anywhere else instead.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // False when the secret could not be stored.
    virtual bool write(const std::string& name, const std::string& secret) = 0;
};

} // namespace quellmar
