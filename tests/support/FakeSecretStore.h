#pragma once

#include "platform/secrets/SecretStore.h"

#include <map>
#include <string>

namespace testsupport {

// The secret store in memory; `answers` false stands for a desktop without a
// Secret Service: nothing is kept and nothing is found.
class FakeSecretStore : public quellmar::SecretStore {
public:
    bool answers = true;
    std::map<std::string, std::string> secrets;

    std::optional<std::string> read(const std::string& name) override {
        const auto found = secrets.find(name);
        if (!answers || found == secrets.end())
            return std::nullopt;
        return found->second;
    }
    bool write(const std::string& name, const std::string& secret) override {
        if (!answers)
            return false;
        secrets[name] = secret;
        return true;
    }
};

} // namespace testsupport
