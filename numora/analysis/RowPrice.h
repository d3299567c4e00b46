#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace numora {

class AnalysisWindow;

// The price of one row, the stake the back-tests count in euros: a setting
// ("Reihenpreis", 2,20 € unless changed), shown as the preset of a question
// at the start of each back-test.
class RowPrice {
public:
    static constexpr const char* kDefault = "2,20";
    // The question's caption in German, by which numora-cli, whose wording
    // is German, knows the question.
    static constexpr const char* kCaption = "Preis einer Reihe";

    // Asks with `setting` as the preset; a cancelled box keeps it. The
    // answer becomes the setting. A text that is no price is shown as an
    // error and gives nothing.
    static std::optional<std::int64_t> ask(AnalysisWindow& window, std::string& setting);
};

} // namespace numora
