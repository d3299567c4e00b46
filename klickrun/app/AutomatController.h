#pragma once

#include "klickrun/host/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

class QMessageBox;
class QWidget;

namespace klickrun {

struct SurfwerkSettings;
class TMakroForm;

// The automat in the main window: the Automat button shows the macro window,
// and Timer2 ticks the scheduler once a second while it runs, starting a
// slot's script through the interpreter when the slot is due.
class AutomatController : public QObject {
    Q_OBJECT

public:
    struct Parts {
        // The slots, read at start and written at close by the main window.
        SurfwerkSettings& settings;
        const Clock& clock;
        TMakroForm& window;
        // True while a script runs (or a tick of it is under way).
        std::function<bool()> runActive;
        // Starts a slot's script; throws when it cannot be loaded.
        std::function<void(const std::filesystem::path&)> startScript;
        std::function<void(const std::string&)> status;
        // The window a failed start is reported over.
        QWidget* messageParent = nullptr;
    };

    explicit AutomatController(Parts parts, QObject* parent = nullptr);
    ~AutomatController() override;

    // The Automat button: the macro window, modally; OK starts the automat
    // afresh, anything else stops it.
    void BitBtn3Click();
    // "/AUTOMAT": the automat starts with the stored slots, without the window.
    void startWithStoredSlots();
    // The program closes: no more ticks.
    void stop();
    void Timer2Timer();

    bool running() const { return Timer2_.isActive(); }
    const Scheduler& scheduler() const { return scheduler_; }
    const QTimer& Timer2() const { return Timer2_; }

signals:
    // The automat was switched on or off.
    void runningChanged(bool running);

private:
    void start(const ScriptGroup& group);
    void startSlot(const Scheduler::Start& start);
    void reportFailedStart(const std::string& text);
    ScriptGroup storedSlots() const;
    void storeSlots(const ScriptGroup& group);

    Parts parts_;
    Scheduler scheduler_;
    QTimer Timer2_;
    QPointer<QMessageBox> errorBox_;
};

} // namespace klickrun
