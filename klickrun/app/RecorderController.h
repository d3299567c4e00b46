#pragma once

#include "klickrun/host/RecordedScript.h"
#include "klickrun/host/Recorder.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

class QPushButton;
class QWebEngineView;
class QWidget;

namespace quellmar {
class InputDevice;
}

namespace klickrun {

class Clock;
class Dialogs;
class ScriptPanel;

// The window's side of recording: the Record button, the look at the left
// button from the event loop (the window stays usable), the key messages of
// the program, and the editor the lines go to. Which presses and keys become
// which lines is the Recorder's business.
class RecorderController : public QObject, public RecordedScript {
    Q_OBJECT

public:
    static constexpr int kSampleIntervalMs = 10;
    static constexpr const char* kRecordCaption = "Record";
    static constexpr const char* kStopCaption = "Stop Rec";

    struct Parts {
        QWidget& window;
        QPushButton& recordButton;
        ScriptPanel& editor;
        quellmar::InputDevice& input;
        Dialogs& dialogs;
        Clock& clock;
        QWebEngineView& browser;
        std::filesystem::path programFolder;
        char decimalSeparator = ',';
    };
    // The file the recorded lines are saved to; empty when the user cancels.
    using SaveQuestion = std::function<QString()>;

    explicit RecorderController(const Parts& parts, QObject* parent = nullptr);
    ~RecorderController() override;

    bool recording() const { return recorder_.recording(); }
    // Record / Stop Rec.
    void BitBtn1Click();
    // Go while recording: the address replaces the recorded press on Go.
    void addressSent(const QString& address);
    void setSaveQuestion(SaveQuestion question) { saveQuestion_ = std::move(question); }
    // Whether the page held a selected text when it was last asked.
    bool pageHasTextSelection() const { return textSelected_; }

    // RecordedScript: the editor's lines.
    void clear() override;
    void append(const std::string& line) override;
    std::optional<std::string> lastLine() const override;
    void removeLastLine() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startRecording();
    void stopRecording();
    // One look at the left button.
    void samplePointer();
    bool takeTextSelection();
    // The page answers later; a look at the button never waits for it, so
    // no button is handled in the middle of a look.
    void refreshTextSelection();
    bool onStopButton(Recorder::Point point) const;
    void recordKey(QObject* watched, QEvent* event);
    bool isForMainWindow(QObject* watched) const;
    void saveRecording();
    QString askForSaveFile() const;

    Parts parts_;
    Recorder recorder_;
    QTimer sampler_;
    SaveQuestion saveQuestion_;
    // A press the program saw that no look has taken yet: a click quicker
    // than the look's interval still counts.
    bool pressLatched_ = false;
    QPoint latchedAt_;
    bool sampling_ = false;
    QTimer selectionWatch_;
    bool textSelected_ = false;
    // Answers asked for before the selection was cleared are out of date.
    unsigned selectionGeneration_ = 0;
};

} // namespace klickrun
