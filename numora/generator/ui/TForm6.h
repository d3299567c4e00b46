#pragma once

#include "numora/generator/Zahlenwahl.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QTimer;

namespace numora {

class RandomGenerator;

// The number choice list on screen: one box per number of a Zahlenwahl
// model, OK, Abbrechen, "&Rechnen" and the "&Zufall" draw that Timer1 runs
// every 25 ms, and the value lists (.qlw) saved and loaded in `folder`. The
// model keeps the state; the dialog shows it and passes the user's clicks on.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTimerIntervalMs = 25;

    TForm6(RandomGenerator& random, std::filesystem::path folder, QWidget* parent = nullptr);

    // Shows `model` modally and tells how the user closed the dialog.
    Zahlenwahl::Ergebnis showModal(Zahlenwahl& model);

private:
    void showModel();
    void BitBtn4Click();
    // The value list: save and load.
    void SpeedButton1Click();
    void SpeedButton2Click();
    std::optional<std::filesystem::path> askValueList(bool save);
    void reportIoError(const std::function<void()>& operation);
    void Timer1Timer();

    Zahlenwahl* model_ = nullptr;
    RandomGenerator& random_;
    std::filesystem::path folder_;
    std::array<QCheckBox*, Zahlenwahl::kBoxes> boxes_{};
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace numora
