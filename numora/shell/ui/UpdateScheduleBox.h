#pragma once

#include "numora/shell/UpdateSchedule.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;

namespace numora {

// The setting "Nach jeder Ziehung automatisch aktualisieren und
// benachrichtigen" on "Internet-Optionen": turns the systemd user timer of
// the update on and off. Where there is no user systemd, the box is greyed
// and says so. Its texts come from the program's translation files and
// follow a change of the language at once.
class UpdateScheduleBox : public QWidget {
    Q_OBJECT

public:
    // `parts.runner` must outlive the box.
    UpdateScheduleBox(UpdateSchedule::Parts parts, QWidget* parent);
    // For this installation's numora-cli, through systemctl.
    static UpdateScheduleBox* forThisInstallation(QWidget* parent);
    ~UpdateScheduleBox() override;

protected:
    // The schedule is asked for only once the box is seen, so that a window
    // that never shows this tab runs no systemctl.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void toggled(bool on);
    void showStatus(const UpdateSchedule::Status& status);

    UpdateSchedule::Parts parts_;
    std::unique_ptr<quellmar::ProgramRunner> ownRunner_;
    QCheckBox* check_ = nullptr;
    QLabel* note_ = nullptr;
    bool asked_ = false;
};

} // namespace numora
