/*
 * Keeps one text per item in a vector parallel to the item names, found by a linear search that
 * ignores ASCII letter case. The topic is fetched anew from the callback at each check, so a
 * change of the program's topic applies to the next call. check, find, text and setText all go
 * through indexOf, and among duplicate names the first match wins.
 */
#include "platform/dataexchange/DataExchangeItems.h"

#include <algorithm>

namespace quellmar {

namespace {

char lowerAscii(char c) {
    // Only A to Z are folded; the bytes of multibyte UTF-8 characters pass unchanged, so "Ä" and
    // "ä" differ.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

} // namespace

DataExchangeItems::DataExchangeItems(const std::vector<std::string>& names,
                                     std::function<std::string()> topic)
    : names_(names), texts_(names.size()), topic_(std::move(topic)) {}

std::optional<DataExchangeItems::Refusal> DataExchangeItems::check(const std::string& topic,
                                                                   const std::string& item) const {
    if (!equalIgnoringCase(topic, topic_()))
        return Refusal::UnknownTopic;
    if (!indexOf(item))
        return Refusal::UnknownItem;
    return std::nullopt;
}

std::optional<std::string> DataExchangeItems::find(const std::string& item) const {
    const std::optional<std::size_t> index = indexOf(item);
    if (!index)
        return std::nullopt;
    return names_[*index];
}

std::string DataExchangeItems::text(const std::string& item) const {
    const std::optional<std::size_t> index = indexOf(item);
    return index ? texts_[*index] : std::string();
}

bool DataExchangeItems::setText(const std::string& item, std::string text) {
    const std::optional<std::size_t> index = indexOf(item);
    if (!index)
        return false;
    texts_[*index] = std::move(text);
    return true;
}

std::optional<std::size_t> DataExchangeItems::indexOf(const std::string& item) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (equalIgnoringCase(names_[i], item))
            return i;
    return std::nullopt;
}

} // namespace quellmar
