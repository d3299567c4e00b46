#pragma once

#include "numora/generator/Zahlenwahl.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QTimer;

namespace numora {

class RandomGenerator;

// The number choice list on screen: one box per number of a Zahlenwahl
// model, OK, Abbrechen, "&Rechnen" and the "&Zufall" draw that Timer1 runs
// every 25 ms. The model keeps the state; the dialog shows it and passes the
// user's clicks on.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTimerIntervalMs = 25;

    explicit TForm6(RandomGenerator& random, QWidget* parent = nullptr);

    // Shows `model` modally and tells how the user closed the dialog.
    Zahlenwahl::Ergebnis showModal(Zahlenwahl& model);

private:
    void showModel();
    void BitBtn4Click();
    void Timer1Timer();

    Zahlenwahl* model_ = nullptr;
    RandomGenerator& random_;
    std::array<QCheckBox*, Zahlenwahl::kBoxes> boxes_{};
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace numora
