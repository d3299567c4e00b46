#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// The drop-down list of the address box `Address`: the built-in entries,
// replaced at start by the lines of "Adressen.txt" when that file exists,
// grown by "Favorit speichern" and written back to the file at close.
class AddressList {
public:
    static constexpr const char* kFileName = "Adressen.txt";
    // The address box's text at start; no page is loaded until a script or the user navigates.
    static constexpr const char* kInitialAddress = "about:blank";
    // Pages that come with the program and lie in its folder, so that no
    // built-in entry leads to another's site.
    static constexpr const char* kHomePageFile = "Klickrun.html";
    static constexpr const char* kSamplePageFile = "Demo.html";

    // The two built-in entries: the home page and the sample page in `programFolder`.
    explicit AddressList(const std::filesystem::path& programFolder);

    const std::vector<std::string>& entries() const { return entries_; }

    // The file's lines replace the list (empty lines are skipped). A missing
    // file leaves the list and gives false. Throws quellmar::IoError naming
    // the file when it exists and cannot be read.
    bool load(const std::filesystem::path& file);
    // One address per line, CR LF, Windows-1252, replacing the file
    // atomically. Throws quellmar::IoError naming the file.
    void save(const std::filesystem::path& file) const;

    // Appends `text` unless it is empty or an entry equal to it ignoring
    // (ASCII) letter case exists; true when it was appended.
    bool addFavourite(std::string_view text);

    // The file URL of `fileName` in `folder`, with characters outside a URL's
    // unreserved set percent-encoded.
    static std::string fileUrl(const std::filesystem::path& folder, std::string_view fileName);

private:
    std::vector<std::string> entries_;
};

} // namespace klickrun
