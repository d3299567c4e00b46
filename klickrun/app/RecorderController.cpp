#include "klickrun/app/RecorderController.h"

#include "klickrun/app/KeyEventCode.h"
#include "klickrun/app/ScriptPanel.h"
#include "klickrun/script/ScriptFile.h"
#include "platform/input/InputDevice.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace klickrun {

namespace {

constexpr const char* kSaveFilter = "Quellamrs Klick Script (*.qks)";

constexpr int kSelectionWatchMs = 100;

// A selected text (not a caret, not an empty range).
constexpr const char* kHasTextSelection = R"((function () {
    var selection = window.getSelection();
    return !!selection && selection.type === 'Range' && String(selection) !== '';
})())";

constexpr const char* kClearSelection = "window.getSelection().removeAllRanges();";

} // namespace

RecorderController::RecorderController(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts),
      recorder_({*this, parts.clock, parts.dialogs, [this] { return takeTextSelection(); },
                 parts.decimalSeparator}) {
    sampler_.setInterval(kSampleIntervalMs);
    connect(&sampler_, &QTimer::timeout, this, &RecorderController::samplePointer);
    saveQuestion_ = [this] { return askForSaveFile(); };
    selectionWatch_.setInterval(kSelectionWatchMs);
    connect(&selectionWatch_, &QTimer::timeout, this, &RecorderController::refreshTextSelection);
}

RecorderController::~RecorderController() {
    sampler_.stop();
    selectionWatch_.stop();
    qApp->removeEventFilter(this);
}

// Record pressed: recording starts; as "Stop Rec" it ends and asks where to save.
void RecorderController::BitBtn1Click() {
    if (recording())
        stopRecording();
    else
        startRecording();
}

void RecorderController::startRecording() {
    parts_.recordButton.setText(kStopCaption);
    // A press before the start is no part of the script.
    pressLatched_ = false;
    recorder_.start();
    qApp->installEventFilter(this);
    sampler_.start();
    refreshTextSelection();
    selectionWatch_.start();
}

void RecorderController::stopRecording() {
    sampler_.stop();
    selectionWatch_.stop();
    qApp->removeEventFilter(this);
    pressLatched_ = false;
    recorder_.stop([this](Recorder::Point point) { return onStopButton(point); });
    parts_.recordButton.setText(kRecordCaption);
    saveRecording();
}

bool RecorderController::onStopButton(Recorder::Point point) const {
    const QPushButton& button = parts_.recordButton;
    const QRect area(button.mapToGlobal(QPoint(0, 0)), button.size());
    return area.contains(point.x, point.y);
}

void RecorderController::addressSent(const QString& address) {
    if (address.trimmed().isEmpty())
        return;
    recorder_.addressSent(address.trimmed().toStdString());
}

void RecorderController::samplePointer() {
    // The selection check and the input boxes wait in event loops of their own.
    if (sampling_)
        return;
    sampling_ = true;
    const quellmar::PointerState state = parts_.input.pointerState();
    QPoint point(state.position.x, state.position.y);
    bool down = state.leftButtonDown;
    if (pressLatched_ && !down)
        point = latchedAt_;
    down = down || pressLatched_;
    pressLatched_ = false;
    // A press in the recorder's own box belongs to the box.
    if (!recorder_.asking())
        recorder_.sample(down, {point.x(), point.y()});
    sampling_ = false;
}

bool RecorderController::takeTextSelection() {
    if (!textSelected_)
        return false;
    textSelected_ = false;
    ++selectionGeneration_;
    parts_.browser.page()->runJavaScript(kClearSelection, QWebEngineScript::ApplicationWorld);
    return true;
}

void RecorderController::refreshTextSelection() {
    QPointer<RecorderController> self(this);
    const unsigned generation = selectionGeneration_;
    parts_.browser.page()->runJavaScript(kHasTextSelection, QWebEngineScript::ApplicationWorld,
                                         [self, generation](const QVariant& answer) {
                                             if (self && self->selectionGeneration_ == generation)
                                                 self->textSelected_ = answer.toBool();
                                         });
}

bool RecorderController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressLatched_ = true;
            latchedAt_ = mouse->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The press is looked at before the release reaches a button, so
        // Go and Stop Rec find their press already recorded.
        if (pressLatched_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            samplePointer();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        recordKey(watched, event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A key message passes several receivers (the window, the focus widget, its
// parents); it is counted once: where the window system hands it to the
// program's window, or, for a key made up inside the program, at the widget
// that has the focus.
void RecorderController::recordKey(QObject* watched, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool fromWindowSystem = watched->isWindowType() && event->spontaneous();
    const bool madeUp = !event->spontaneous() && watched == QApplication::focusWidget();
    if (!fromWindowSystem && !madeUp)
        return;
    // A held key repeats its press, not its release.
    if (key->isAutoRepeat() && event->type() == QEvent::KeyRelease)
        return;
    const std::optional<int> code = KeyEventCode::virtualKey(*key);
    if (!code)
        return;
    const quellmar::InputPoint cursor = parts_.input.cursorPosition();
    recorder_.key(event->type() == QEvent::KeyPress, *code, {cursor.x, cursor.y},
                  !isForMainWindow(watched));
}

// Keys for a message box, an input box or another window of the program
// belong to that window, not to the page or the editor.
bool RecorderController::isForMainWindow(QObject* watched) const {
    if (auto* window = qobject_cast<QWindow*>(watched))
        return window == parts_.window.windowHandle();
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &parts_.window;
}

void RecorderController::saveRecording() {
    const QString file = saveQuestion_();
    if (file.isEmpty())
        return;
    try {
        ScriptFile::write(file.toStdString(), parts_.editor.lines());
    } catch (const std::exception& error) {
        QMessageBox::critical(&parts_.window, parts_.window.windowTitle(), error.what());
    }
}

QString RecorderController::askForSaveFile() const {
    QFileDialog dialog(&parts_.window, "Script speichern",
                       QString::fromStdString(parts_.programFolder.string()), kSaveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ScriptFile::kDefaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

// The editor's lines.

void RecorderController::clear() {
    parts_.editor.clearLines();
}

void RecorderController::append(const std::string& line) {
    parts_.editor.appendLine(line);
}

std::optional<std::string> RecorderController::lastLine() const {
    const std::vector<std::string> lines = parts_.editor.lines();
    if (lines.empty())
        return std::nullopt;
    return lines.back();
}

void RecorderController::removeLastLine() {
    parts_.editor.removeLastLine();
}

} // namespace klickrun
