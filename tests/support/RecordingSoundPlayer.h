#pragma once

#include "platform/sound/SoundPlayer.h"

#include <filesystem>
#include <vector>

namespace testsupport {

// A sound player that only remembers what it was asked to play.
class RecordingSoundPlayer : public quellmar::SoundPlayer {
public:
    explicit RecordingSoundPlayer(std::vector<std::filesystem::path>& played) : played_(played) {}
    void play(const std::filesystem::path& waveFile) override { played_.push_back(waveFile); }

private:
    std::vector<std::filesystem::path>& played_;
};

} // namespace testsupport
