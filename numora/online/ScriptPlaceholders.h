#pragma once

#include "numora/slip/TTippSchein.h"

#include <string>
#include <utility>
#include <vector>

namespace numora {

// Fills a click-script template with the slip: "[Zk_r]" becomes number cell k
// of row r, "[CHANCEr]" the row's n° CHANCE cell, "[MELDUNGFERTIG]" the
// request to check the slip, and "[MI]", "[SA]", "[MISA]" (the draw days to
// play) "NEIN", since the submission offers no choice of draw days.
//
// The replacements run one after another in a fixed order, each replacing
// every occurrence with exact case; a later one sees what the earlier ones
// left, so the order is part of the result ("[MISA]" is not touched by the
// "[MI]" pass because "[MI]" needs its closing bracket).
class ScriptPlaceholders {
public:
    static constexpr const char* kMeldungFertig =
        "Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!";
    static constexpr const char* kDrawDay = "NEIN";

    // The (placeholder, text) pairs in the order they are applied.
    static std::vector<std::pair<std::string, std::string>> replacements(const TTippSchein& slip);
    static std::string fill(std::string text, const TTippSchein& slip);
    // Replaces every occurrence of `from` (not empty) in `text`, left to right,
    // never looking into text it has just put in.
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
};

} // namespace numora
