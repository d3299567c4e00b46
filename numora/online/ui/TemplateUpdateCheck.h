#pragma once

#include <filesystem>
#include <string>

namespace numora {

// Fetches the newer version of a template from the scripts address and puts
// it in place when the server's copy is newer (see TemplateUpdate). Blocks
// with the window's events flowing, at most `timeoutMs`; every failure is
// ignored.
class TemplateUpdateCheck {
public:
    explicit TemplateUpdateCheck(std::string scriptsAddress, int timeoutMs = 10000);
    // True when the local template was replaced.
    bool run(const std::filesystem::path& localTemplate) const;

private:
    std::string scriptsAddress_;
    int timeoutMs_;
};

} // namespace numora
