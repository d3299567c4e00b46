#include "numora/shell/LanguageTexts.h"

namespace numora {

LanguageTexts::LanguageTexts(BaseList baseList, std::vector<std::string> pairs)
    : baseList_(std::move(baseList)), pairs_(std::move(pairs)) {}

std::optional<ComponentTexts> LanguageTexts::next(const std::string& owner,
                                                  const std::string& name) {
    const std::optional<std::size_t> entry = baseList_.find(start_, owner, name);
    if (!entry)
        return std::nullopt;
    start_ = *entry;
    return ComponentTexts{line(2 * *entry), line(2 * *entry + 1)};
}

bool LanguageTexts::restartAt(const std::string& owner) {
    const std::optional<std::size_t> first = baseList_.firstEntryOf(owner);
    if (first)
        start_ = *first;
    return first.has_value();
}

const std::string& LanguageTexts::line(std::size_t n) const {
    static const std::string empty;
    // An out-of-range line returns a shared static empty string, so the returned reference stays
    // valid.
    return n < pairs_.size() ? pairs_[n] : empty;
}

} // namespace numora
