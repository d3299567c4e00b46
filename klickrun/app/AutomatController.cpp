#include "klickrun/app/AutomatController.h"

#include "klickrun/app/TMakroForm.h"
#include "klickrun/host/SurfwerkSettings.h"

#include <QMessageBox>

namespace klickrun {

AutomatController::AutomatController(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), scheduler_(parts_.clock) {
    Timer2_.setInterval(Scheduler::kTickMs);
    connect(&Timer2_, &QTimer::timeout, this, &AutomatController::Timer2Timer);
}

AutomatController::~AutomatController() {
    Timer2_.stop();
    delete errorBox_;
}

// Automat pressed: the window "Makroautomat" shows the slots; OK starts the automat.
void AutomatController::BitBtn3Click() {
    parts_.window.setGroup(storedSlots());
    const bool confirmed = parts_.window.exec() == QDialog::Accepted;
    // The window's fields are the slots, whichever way it was closed.
    storeSlots(parts_.window.group());
    if (confirmed) {
        start(parts_.window.group());
        return;
    }
    stop();
    parts_.status("");
}

void AutomatController::startWithStoredSlots() {
    start(storedSlots());
}

void AutomatController::start(const ScriptGroup& group) {
    scheduler_.start(group);
    Timer2_.start();
    parts_.status(Scheduler::kRunningStatus);
    emit runningChanged(true);
}

void AutomatController::stop() {
    const bool wasRunning = Timer2_.isActive();
    Timer2_.stop();
    scheduler_.stop();
    if (wasRunning)
        emit runningChanged(false);
}

// Timer2 fired (every second): the slots count down and a due slot's script starts.
void AutomatController::Timer2Timer() {
    const Scheduler::Tick tick = scheduler_.tick(parts_.runActive());
    if (!scheduler_.running())
        return;
    parts_.status(tick.status);
    if (tick.start)
        startSlot(*tick.start);
}

void AutomatController::startSlot(const Scheduler::Start& start) {
    try {
        parts_.startScript(start.script);
    } catch (const std::exception& error) {
        // The slot is tried again one interval later; the automat goes on meanwhile.
        reportFailedStart(error.what());
    }
}

void AutomatController::reportFailedStart(const std::string& text) {
    // Not modal: an unattended automat must not stand still on an open message.
    if (!errorBox_) {
        errorBox_ = new QMessageBox(QMessageBox::Critical, TMakroForm::kCaption, {},
                                    QMessageBox::Ok, parts_.messageParent);
        errorBox_->setObjectName("AutomatError");
        errorBox_->setWindowModality(Qt::NonModal);
    }
    errorBox_->setText(QString::fromStdString(text));
    errorBox_->show();
}

ScriptGroup AutomatController::storedSlots() const {
    return ScriptGroup{parts_.settings.Makrodatei, parts_.settings.Makrointervall};
}

void AutomatController::storeSlots(const ScriptGroup& group) {
    parts_.settings.Makrodatei = group.files;
    parts_.settings.Makrointervall = group.intervals;
}

} // namespace klickrun
