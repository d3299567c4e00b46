#pragma once

#include <optional>
#include <string>

namespace quellmar {

// What came of a private hand-over: none was offered, the secret was taken,
// or the file was refused, with the reason naming the file.
struct HandOverReceipt {
    enum class Outcome { NotOffered, Taken, Refused };

    Outcome outcome = Outcome::NotOffered;
    std::string secret;
    std::string refusal;

    std::optional<std::string> taken() const {
        return outcome == Outcome::Taken ? std::optional<std::string>(secret) : std::nullopt;
    }
    bool refused() const { return outcome == Outcome::Refused; }
};

} // namespace quellmar
