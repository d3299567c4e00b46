#pragma once

#include "numora/slip/TTippSchein.h"

#include <filesystem>
#include <string>

namespace numora {

// The files a submission leaves in the folder "Tipps" of the program folder:
// the slip as a tip file (the format of TippDatei) named after the draw day it is meant for, and the
// filled click script named after the day it was made. Both are text files
// in Windows-1252 with CR LF, and a second submission replaces them.
class SubmissionFiles {
public:
    static constexpr const char* kFolder = "Tipps";
    // The tip file is named after the end date plus one week.
    static constexpr int kTipFileDaysAhead = 7;

    explicit SubmissionFiles(std::filesystem::path programmordner);

    const std::filesystem::path& folder() const { return folder_; }
    // "yyyymmdd" of a day count.
    static std::string dateName(int dayCount);
    std::filesystem::path tipFile(int enddatum) const;
    std::filesystem::path scriptFile(int today) const;

    // Each creates the folder when missing and throws IoError naming the
    // file or folder that cannot be written.
    std::filesystem::path writeTipFile(const TTippSchein& slip, int enddatum) const;
    std::filesystem::path writeScript(const std::string& text, int today) const;

private:
    void createFolder() const;

    std::filesystem::path folder_;
};

} // namespace numora
