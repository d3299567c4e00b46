#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

// The list of click-script templates that the script choice dialog offers:
// the files "*.qks" in the folder "Script" of the program folder.
class TemplateChoice {
public:
    static constexpr const char* kFolder = "Script";
    static constexpr const char* kFilter = "Quellmars Click Script|*.qks";
    static constexpr const char* kDefaultExtension = "QKS";

    explicit TemplateChoice(std::filesystem::path programmordner);

    const std::filesystem::path& folder() const { return folder_; }
    // Full paths of the entries named "*.qks" (the extension in any case)
    // that are no folders, in the order the file system gives them; none
    // when the folder is missing.
    std::vector<std::filesystem::path> templates() const;
    // The text the dialog shows: the remembered choice, or else the last
    // template listed, or else the folder itself.
    std::string initialText(const std::string& remembered,
                            const std::vector<std::filesystem::path>& listed) const;

private:
    std::filesystem::path folder_;
};

} // namespace numora
