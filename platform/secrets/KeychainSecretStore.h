#pragma once

#include "platform/secrets/SecretStore.h"

namespace quellmar {

// The Secret Service of the desktop session (GNOME Keyring, KWallet, ...)
// through QtKeychain, with no fallback to a plain file. Each call waits for
// the service's answer in a local event loop, at most `timeoutMs`.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(std::string service, int timeoutMs = 10000);
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& secret) override;

private:
    std::string service_;
    int timeoutMs_;
};

} // namespace quellmar
