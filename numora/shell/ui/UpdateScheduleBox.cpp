/*
 * Shows a check box and a note that reflect an UpdateSchedule, built anew from the stored parts
 * for each query or change. The status is fetched on the first show, and again after a language
 * change while the note is visible. Ticking or unticking the box turns the schedule on or off and
 * shows the state that results. showStatus sets the checked and enabled states without firing
 * toggled again, and shows the problem text only when there is one.
 */
#include "numora/shell/ui/UpdateScheduleBox.h"

#include "common/IoError.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/texts/ui/QtWording.h"
#include "platform/ProgramFolder.h"
#include "platform/process/QtProgramRunner.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace numora {

UpdateScheduleBox::UpdateScheduleBox(UpdateSchedule::Parts parts, QWidget* parent)
    : QWidget(parent), parts_(std::move(parts)) {
    setObjectName("AktualisierungsPlanPanel");
    setProperty(LanguageWalk::kQtTranslatedProperty, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    check_ = new QCheckBox(this);
    check_->setObjectName("AktualisierungsPlanBox");
    note_ = new QLabel(this);
    note_->setObjectName("AktualisierungsPlanHinweis");
    note_->setWordWrap(true);
    // The note stays hidden until a status with a problem text arrives.
    note_->hide();
    layout->addWidget(check_);
    layout->addWidget(note_);
    retranslate();
    connect(check_, &QCheckBox::toggled, this, &UpdateScheduleBox::toggled);
}

UpdateScheduleBox* UpdateScheduleBox::forThisInstallation(QWidget* parent) {
    auto runner = std::make_unique<quellmar::QtProgramRunner>();
    auto* box = new UpdateScheduleBox(
        UpdateSchedule::partsFor(*runner, quellmar::ProgramFolder::executableFolder()), parent);
    // The box owns the runner it put into its parts, which keeps the rule that the runner must
    // outlive the box.
    box->ownRunner_ = std::move(runner);
    return box;
}

UpdateScheduleBox::~UpdateScheduleBox() = default;

void UpdateScheduleBox::retranslate() {
    check_->setText(QCoreApplication::translate(
        "UpdateScheduleBox", "Nach jeder Ziehung automatisch aktualisieren und benachrichtigen"));
    check_->setToolTip(QCoreApplication::translate(
        "UpdateScheduleBox", "Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am "
                             "Morgen danach, auch wenn Numora nicht läuft"));
    // Refreshing runs the schedule query again, so it happens only after the first show and only
    // while a note is visible, since the problem text is built with the current wording.
    if (asked_ && !note_->isHidden())
        showStatus(UpdateSchedule(parts_, QtWording()).status());
}

void UpdateScheduleBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // std::exchange sets asked_ and returns its old value, so only the first show queries the
    // schedule.
    if (std::exchange(asked_, true))
        return;
    showStatus(UpdateSchedule(parts_, QtWording()).status());
}

void UpdateScheduleBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void UpdateScheduleBox::toggled(bool on) {
    // The schedule keeps the wording: it must live as long.
    const QtWording wording;
    UpdateSchedule schedule(parts_, wording);
    try {
        // Whatever state the schedule reports becomes the box's state, so a turnOn that ends Off
        // unticks the box again.
        showStatus(on ? schedule.turnOn() : schedule.turnOff());
    } catch (const quellmar::IoError& error) {
        // The units could not be written: nothing was enabled.
        showStatus({UpdateSchedule::State::Unavailable, error.what()});
        // showStatus with Unavailable greys the box; enabling it again lets the user try once
        // more.
        check_->setEnabled(true);
    }
}

void UpdateScheduleBox::showStatus(const UpdateSchedule::Status& status) {
    // The blocker keeps setChecked from emitting toggled, which would otherwise call turnOn or
    // turnOff a second time.
    const QSignalBlocker quiet(check_);
    check_->setChecked(status.state == UpdateSchedule::State::On);
    check_->setEnabled(status.state != UpdateSchedule::State::Unavailable);
    note_->setText(QString::fromStdString(status.problem));
    note_->setVisible(!status.problem.empty());
}

} // namespace numora
