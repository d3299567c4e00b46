/*
 * Builds the ordered list of placeholders from a slip and applies the list to a script text, one
 * pass per pair.
 */
#include "numora/online/ScriptPlaceholders.h"

namespace numora {

std::vector<std::pair<std::string, std::string>>
ScriptPlaceholders::replacements(const TTippSchein& slip) {
    std::vector<std::pair<std::string, std::string>> result;
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const std::string row = std::to_string(r + 1);
        // k covers only the cells before the chance cell, and numbering starts at 1. Row index 2
        // with k 0 gives "[Z1_3]".
        for (int k = 0; k < TTippSchein::kChanceCell; ++k)
            result.emplace_back("[Z" + std::to_string(k + 1) + "_" + row + "]", slip.cell(r, k));
        result.emplace_back("[CHANCE" + row + "]", slip.cell(r, TTippSchein::kChanceCell));
    }
    result.emplace_back("[MELDUNGFERTIG]", kMeldungFertig);
    // "[MI]" twice, as the program always did; the second pass finds nothing.
    for (const char* day : {"[MI]", "[SA]", "[MI]", "[MISA]"})
        result.emplace_back(day, kDrawDay);
    return result;
}

std::string ScriptPlaceholders::fill(std::string text, const TTippSchein& slip) {
    for (const auto& [placeholder, replacement] : replacements(slip))
        replaceAll(text, placeholder, replacement);
    return text;
}

void ScriptPlaceholders::replaceAll(std::string& text, const std::string& from,
                                    const std::string& to) {
    // An empty pattern would match at every position, so the text is left as it is.
    if (from.empty())
        return;
    std::string result;
    std::size_t start = 0;
    // Each search resumes after the last match in the input, and the output is built in a separate
    // string. Inserted text is therefore never searched: replacing "a" with "aa" in "aXa" gives
    // "aaXaa".
    for (std::size_t found = text.find(from); found != std::string::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

} // namespace numora
