#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace numora {

class AnalysisWindow;

// The price of one row, the stake the back-tests count in euros: a setting
// ("Reihenpreis"), shown as the preset of a question at the start of each
// back-test. A price the user set holds for every draw; without one each draw
// costs what a row cost in its day: 2,00 € up to 04.03.2017, 2,20 € from
// 06.03.2017.
class RowPrice {
public:
    // No price set: the price of each draw's day.
    static constexpr const char* kDefault = "";
    // The question's caption in German, by which numora-cli, whose wording
    // is German, knows the question.
    static constexpr const char* kCaption = "Preis einer Reihe";

    struct Price {
        // The price the user set, or nothing.
        std::optional<std::int64_t> cents;
        // What a row in the draw of `day` costs.
        std::int64_t on(int day) const { return cents ? *cents : ofDay(day); }
    };

    // Asks with `setting` as the preset; a cancelled box keeps it. The
    // answer becomes the setting; an empty answer sets no price. A text that
    // is no price is shown as an error and gives nothing.
    static std::optional<Price> ask(AnalysisWindow& window, std::string& setting);
    // What a row cost in the draw of `day`.
    static std::int64_t ofDay(int day);
};

} // namespace numora
