#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// TEXT2 carries the portal's password. Whatever Klickrun shows or writes for
// people (labels, the status, message boxes, the element lists and dumps)
// shows it as dots, one per character, so a glance at the screen or a file
// does not give it away. Values that other programs or the page need stay
// as they are.
class SecretMask {
public:
    // U+2022, which the ANSI code page of the written files holds too.
    static constexpr std::string_view kDot = "\xE2\x80\xA2";

    SecretMask() = default;
    explicit SecretMask(std::string secret) : secret_(std::move(secret)) {}

    // One dot per character of the secret; empty for an empty secret.
    std::string dots() const;
    // The text with every occurrence of the secret as its dots.
    std::string hide(std::string_view text) const;
    // The text with every occurrence of the secret as `replacement` (a
    // placeholder that puts the value back when a script line runs).
    std::string replace(std::string_view text, std::string_view replacement) const;

    // The text with every occurrence of each of `secrets` (the password and
    // its copies) as its dots, or as `replacement` when one is given. The
    // longer secrets go first, so a copy inside another leaves no part in clear.
    static std::string hideEach(std::string_view text, std::vector<std::string> secrets);
    static std::string replaceEach(std::string_view text, std::vector<std::string> secrets,
                                   std::string_view replacement);

private:
    std::string secret_;
};

} // namespace klickrun
