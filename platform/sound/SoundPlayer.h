#pragma once

#include <filesystem>

namespace quellmar {

// Plays a wave file without waiting for it. A missing file or a machine
// without a sound device plays nothing; a new sound replaces one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::filesystem::path& waveFile) = 0;
};

} // namespace quellmar
