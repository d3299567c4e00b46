#include "platform/sound/QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace quellmar {

QtSoundPlayer::QtSoundPlayer() : effect_(std::make_unique<QSoundEffect>()) {
    // The effect loads in the background; a sound asked for while it loads
    // starts as soon as it is ready. A load error (no device, broken file)
    // simply ends in silence.
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
        if (effect_->status() == QSoundEffect::Ready && pending_) {
            pending_ = false;
            effect_->play();
        }
    });
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const std::filesystem::path& waveFile) {
    effect_->stop();
    pending_ = false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(waveFile, error))
        return;
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(waveFile.string()));
    if (effect_->source() == source && effect_->status() == QSoundEffect::Ready) {
        effect_->play();
        return;
    }
    pending_ = true;
    effect_->setSource(source);
}

} // namespace quellmar
