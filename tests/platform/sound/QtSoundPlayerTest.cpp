#include "platform/sound/QtSoundPlayer.h"

#include "support/TempFolder.h"

#include <QTest>
#include <cstdint>
#include <fstream>

namespace {

// A short silent mono wave file.
void writeWave(const std::filesystem::path& path) {
    const std::uint32_t samples = 800;
    const auto le32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    const auto le16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    le32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    le32(out, 16);
    le16(out, 1);
    le16(out, 1);
    le32(out, 8000);
    le32(out, 16000);
    le16(out, 2);
    le16(out, 16);
    out.write("data", 4);
    le32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        le16(out, 0);
}

} // namespace

// The player must never stand in the way: without a file, without a sound
// device (as here) or with a sound still playing, play() simply returns.
class QtSoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void missingFileAndRepeatedSoundsNeverBlock() {
        testsupport::TempFolder folder;
        quellmar::QtSoundPlayer player;
        player.play(folder / "yippee.wav");
        writeWave(folder / "yippee.wav");
        for (int i = 0; i < 3; ++i)
            player.play(folder / "yippee.wav");
        QTest::qWait(50);
        player.play(folder / "yippee.wav");
        player.play(folder / "missing.wav");
        QTest::qWait(50);
    }
};

QTEST_MAIN(QtSoundPlayerTest)
#include "QtSoundPlayerTest.moc"
