#pragma once

#include "platform/sound/SoundPlayer.h"

#include <memory>

class QSoundEffect;

namespace quellmar {

// The sound player on Qt Multimedia. Loading and playing happen in Qt's audio
// backend, so play() returns at once.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void play(const std::filesystem::path& waveFile) override;

private:
    std::unique_ptr<QSoundEffect> effect_;
    // A sound was asked for while its file was still loading.
    bool pending_ = false;
};

} // namespace quellmar
