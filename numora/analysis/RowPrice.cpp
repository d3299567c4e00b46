#include "numora/analysis/RowPrice.h"

#include "numora/analysis/AnalysisWindow.h"
#include "numora/draws/EuroText.h"

namespace numora {

std::optional<std::int64_t> RowPrice::ask(AnalysisWindow& window, std::string& setting) {
    if (!EuroText::parse(setting))
        setting = kDefault;
    const Wording& wording = window.wording();
    const std::string answer =
        window
            .askText(wording.translate("RowPrice", "Preis einer Reihe"),
                     wording.translate("RowPrice", "Was kostet eine Reihe (Euro)?"), setting)
            .value_or(setting);
    const std::optional<std::int64_t> cents = EuroText::parse(answer);
    if (!cents) {
        window.showError(Wording::arg(
            wording.translate("RowPrice", "\"%1\" ist kein Preis einer Reihe (zum Beispiel 2,20)"),
            {answer}));
        return std::nullopt;
    }
    setting = EuroText::format(*cents);
    return cents;
}

} // namespace numora
