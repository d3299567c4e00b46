#pragma once

#include <filesystem>
#include <string>

namespace numora {

// An update that fails in the same way run after run (the operator's server
// down for a day) is told once a day, not at every run. The last failure
// told is kept in a small file of the program folder.
class FailureNoticeLimit {
public:
    static constexpr const char* kDateiname = "Aktualisierungsfehler.txt";

    explicit FailureNoticeLimit(std::filesystem::path programmordner);

    // True when `failure` was not told yet on `today`; it then counts as told.
    bool admit(const std::string& failure, int today) const;
    // After an update that worked: the next failure is told again.
    void clear() const;

private:
    std::filesystem::path file_;
};

} // namespace numora
