/*
 * Places the tip file and the click script in folder_, the folder Tipps under the program folder,
 * and creates that folder before each write. Names come from day counts: the script is named after
 * the given day as yyyymmdd, and the tip file gets TippDatei's proposed name for the end date plus
 * kTipFileDaysAhead.
 */
#include "numora/online/SubmissionFiles.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/slip/TippDatei.h"

#include <cstdio>
#include <system_error>

namespace numora {

SubmissionFiles::SubmissionFiles(std::filesystem::path programmordner)
    : folder_(std::move(programmordner) / kFolder) {}

std::string SubmissionFiles::dateName(int dayCount) {
    const CivilDate date = DayCount::toCivil(dayCount);
    char name[16];
    // The year takes four digits and the month and day two each, all zero-padded. Sixteen bytes
    // hold these eight digits and the terminator.
    std::snprintf(name, sizeof name, "%04d%02d%02d", date.year, date.month, date.day);
    return name;
}

std::filesystem::path SubmissionFiles::tipFile(int enddatum) const {
    // The name is taken from the day kTipFileDaysAhead (7) days after the end date.
    return folder_ / TippDatei::proposedFileName(enddatum + kTipFileDaysAhead);
}

std::filesystem::path SubmissionFiles::scriptFile(int today) const {
    return folder_ / (dateName(today) + ".qks");
}

std::filesystem::path SubmissionFiles::writeTipFile(const TTippSchein& slip, int enddatum) const {
    createFolder();
    const std::filesystem::path file = tipFile(enddatum);
    // Errors from TippDatei::save pass on to the caller unchanged.
    TippDatei::save(file, slip);
    return file;
}

std::filesystem::path SubmissionFiles::writeScript(const std::string& text, int today) const {
    createFolder();
    const std::filesystem::path file = scriptFile(today);
    quellmar::TextFile::writeLines(file, quellmar::TextFile::splitLines(text));
    return file;
}

void SubmissionFiles::createFolder() const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        throw quellmar::IoError(folder_, error.message());
    // This also throws when the path exists but is not a folder.
    if (!std::filesystem::is_directory(folder_))
        throw quellmar::IoError(folder_, "this is no folder");
}

} // namespace numora
