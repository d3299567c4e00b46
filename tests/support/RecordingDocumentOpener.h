#pragma once

#include "numora/printing/DocumentOpener.h"

#include <filesystem>
#include <vector>

namespace testsupport {

// A document opener that only remembers which files it was asked to open.
class RecordingDocumentOpener : public numora::DocumentOpener {
public:
    explicit RecordingDocumentOpener(std::vector<std::filesystem::path>& opened)
        : opened_(opened) {}
    void open(const std::filesystem::path& file) override { opened_.push_back(file); }

private:
    std::vector<std::filesystem::path>& opened_;
};

} // namespace testsupport
