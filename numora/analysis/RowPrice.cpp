/*
 * Holds the price of one lottery row in cents. ofDay picks the price by draw day: 220 from the
 * first nine-rank day on, 200 before it. ask shows the caller's setting as the preset and writes
 * the accepted answer back into it.
 */
#include "numora/analysis/RowPrice.h"

#include "numora/analysis/AnalysisWindow.h"
#include "numora/draws/EuroText.h"
#include "numora/draws/PrizeRanks.h"

namespace numora {

namespace {

constexpr std::int64_t kPriceBeforeNineRanks = 200;
constexpr std::int64_t kPriceWithNineRanks = 220;

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::int64_t RowPrice::ofDay(int day) {
    return day >= PrizeRanks::firstNineRankDay() ? kPriceWithNineRanks : kPriceBeforeNineRanks;
}

std::optional<RowPrice::Price> RowPrice::ask(AnalysisWindow& window, std::string& setting) {
    // A setting that does not parse as euros is replaced with kDefault before it is shown as the
    // preset.
    if (!EuroText::parse(setting))
        setting = kDefault;
    const Wording& wording = window.wording();
    const std::string answer =
        window
            .askText(wording.translate("RowPrice", "Preis einer Reihe"),
                     wording.translate("RowPrice", "Was kostet eine Reihe (Euro)?"), setting)
            .value_or(setting);
    // A blank answer resets the setting and returns a Price with no amount.
    if (blank(answer)) {
        setting = kDefault;
        return Price{};
    }
    const std::optional<std::int64_t> cents = EuroText::parse(answer);
    // On an unparsable answer the error is shown and the setting is kept unchanged.
    if (!cents) {
        window.showError(Wording::arg(
            wording.translate("RowPrice", "\"%1\" ist kein Preis einer Reihe (zum Beispiel 2,20)"),
            {answer}));
        return std::nullopt;
    }
    // The setting is stored in formatted form, so the next preset shows the normalized amount.
    setting = EuroText::format(*cents);
    return Price{cents};
}

} // namespace numora
