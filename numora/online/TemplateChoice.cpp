/*
 * Lists the click-script templates in the program folder's "Script" subfolder and picks the text
 * the choice dialog starts with. The constructor fixes the folder path, and both methods only read
 * it.
 */
#include "numora/online/TemplateChoice.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace numora {

namespace {

// The extension is lowercased byte by byte before the comparison, so "A.QKS" and "b.Qks" both
// match.
bool hasScriptExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".qks";
}

} // namespace

TemplateChoice::TemplateChoice(std::filesystem::path programmordner)
    : folder_(std::move(programmordner) / kFolder) {}

std::vector<std::filesystem::path> TemplateChoice::templates() const {
    std::vector<std::filesystem::path> result;
    std::error_code error;
    // Passing the error code makes a missing or unreadable folder end the loop instead of
    // throwing, so the result is then empty. An error while advancing stops the listing with the
    // entries found so far.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (hasScriptExtension(entry->path()) && !entry->is_directory(typeError))
            result.push_back(entry->path());
    }
    return result;
}

std::string TemplateChoice::initialText(const std::string& remembered,
                                        const std::vector<std::filesystem::path>& listed) const {
    if (!remembered.empty())
        return remembered;
    if (listed.empty())
        return folder_.string();
    return listed.back().string();
}

} // namespace numora
