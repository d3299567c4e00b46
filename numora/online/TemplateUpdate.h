#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The check for a newer version of a chosen template on the product's web
// server, made when the script choice dialog is confirmed. A template is
// driven with the user's portal login, so it is only ever replaced by one
// that came over HTTPS from the configured scripts address, is of a sensible
// size, and is newer than the local file; anything else leaves it alone.
class TemplateUpdate {
public:
    static constexpr std::size_t kLargestTemplate = 1024 * 1024;
    using Time = std::chrono::system_clock::time_point;

    // The address of the template's newer version: the scripts address, a
    // "/", the template's file name and ".txt". Nothing when the scripts
    // address is empty or not an https:// address.
    static std::optional<std::string> address(const std::string& scriptsAddress,
                                              const std::filesystem::path& localTemplate);
    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"); nothing when unreadable.
    static std::optional<Time> parseHttpDate(std::string_view text);
    // Whether the received body replaces the local template: it exists, is
    // older than the server's copy, and the body is not empty and not too large.
    static bool shouldReplace(const std::filesystem::path& localTemplate, Time lastModified,
                              std::size_t bodySize);
    // Replaces the template atomically; false when that fails.
    static bool replace(const std::filesystem::path& localTemplate, std::string_view body);
};

} // namespace numora
