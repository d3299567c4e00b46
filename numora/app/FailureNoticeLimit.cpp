#include "numora/app/FailureNoticeLimit.h"

#include "common/AtomicFile.h"
#include "numora/draws/DayCount.h"

#include <fstream>
#include <iterator>

namespace numora {

FailureNoticeLimit::FailureNoticeLimit(std::filesystem::path programmordner)
    : file_(std::move(programmordner) / kDateiname) {}

// The file holds the day told, a line end, and the failure's text.
bool FailureNoticeLimit::admit(const std::string& failure, int today) const {
    const std::string record = DayCount::format(today) + "\n" + failure;
    std::ifstream in(file_, std::ios::binary);
    const std::string told((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (told == record)
        return false;
    // A record that cannot be written tells the failure every time: better
    // twice than never.
    try {
        quellmar::AtomicFile::write(file_, record);
    } catch (const std::exception&) {
    }
    return true;
}

void FailureNoticeLimit::clear() const {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

} // namespace numora
