#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quellmar {

// The texts of the data-exchange items and the checks of a client's call.
// A call names a topic, which must be the program's current one, and an item.
// Names are compared without regard to letter case, as DDE clients expect.
class DataExchangeItems {
public:
    enum class Refusal { UnknownTopic, UnknownItem };
    // The largest text a client may poke into an item, in bytes of UTF-8.
    static constexpr std::size_t kLargestText = 1024 * 1024;

    DataExchangeItems(const std::vector<std::string>& names, std::function<std::string()> topic);

    std::string topic() const { return topic_(); }
    const std::vector<std::string>& names() const { return names_; }

    // Why a call on `topic` and `item` is refused, or nothing when it may go on.
    std::optional<Refusal> check(const std::string& topic, const std::string& item) const;
    // The item's name as the program spells it, or nothing for an unknown item.
    std::optional<std::string> find(const std::string& item) const;
    // The text of a known item; an unknown item has none.
    std::string text(const std::string& item) const;
    // False for an unknown item.
    bool setText(const std::string& item, std::string text);

private:
    std::optional<std::size_t> indexOf(const std::string& item) const;

    std::vector<std::string> names_;
    std::vector<std::string> texts_;
    std::function<std::string()> topic_;
};

} // namespace quellmar
