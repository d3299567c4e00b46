#pragma once

#include "klickrun/app/ElementPanel.h"
#include "klickrun/browser/RunDriver.h"
#include "klickrun/host/RunLog.h"
#include "klickrun/host/AddressList.h"
#include "klickrun/host/ElementEntries.h"
#include "klickrun/host/KeepAwake.h"
#include "klickrun/host/OneAtATime.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Window.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QWebEngineView;

namespace quellmar {
class InputDevice;
class RegistryStore;
class ScreenSaverInhibitor;
} // namespace quellmar

namespace klickrun {

class AutomatController;
class BottomBar;
class BrowserPage;
class ControlSetter;
class InputScreen;
class Interpreter;
class PageCompletion;
class QtDialogs;
class RecorderController;
class ScriptPanel;
class SteadyClock;
class TAuswahlfenster;
class TMakroForm;
class TMsgBox;
class WebPage;

// The main window of Klickrun: the browser in the middle, the script panel on
// the left, the element lists on the right, the control bar at the bottom.
// It hosts the click-script interpreter: Timer1 drives its ticks and the
// browser's events pause and resume it.
class TMainForm : public QMainWindow, public Publisher, public Window {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Klickwerk";

    // What the window needs from its surroundings.
    struct Parts {
        std::filesystem::path programFolder;
        quellmar::RegistryStore& settings;
        quellmar::InputDevice& input;
        char decimalSeparator = ',';
    };

    explicit TMainForm(const Parts& parts, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Evaluates the command line (without the program name) once the window
    // is shown for the first time.
    void setCommandLine(const QStringList& arguments) { arguments_ = arguments; }

    Interpreter& interpreter() { return driver_->interpreter(); }
    WebPage& page() { return driver_->page(); }
    PageCompletion& completion() { return driver_->completion(); }
    RunDriver& driver() { return *driver_; }
    const RunLog& runLog() const { return *runLog_; }
    QWebEngineView* Browser() const { return Browser_; }
    BottomBar& bar() const { return *bar_; }
    ScriptPanel& scriptPanel() const { return *scriptPanel_; }
    ElementPanel& elementPanel() const { return *elementPanel_; }
    RecorderController& recorder() const { return *recorder_; }
    AutomatController& automat() const { return *automat_; }
    TMakroForm& makroForm() const { return *makroForm_; }
    QString statusText() const;
    // True once the command line has been evaluated after the first show.
    bool commandLineDone() const { return commandLineDone_; }
    QString label1Text() const;
    const AddressList& addresses() const { return addresses_; }

    // Handlers of the controls, named after them.
    void GoClick();
    void StopClick();
    void BitBtn2Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Panel1Click();
    void Timer1Timer();

    // The published method the FORM:/INDEX: lines and the element lists use.
    void ControlSetzen(const std::string& a, const std::string& b, const std::string& c);

    // Publisher.
    void variableChanged(Variable variable, const std::string& text) override;
    void status(const std::string& text) override;
    void label(const std::string& text) override;
    void caption(const std::string& text) override;
    void applicationTitle(const std::string& text) override;
    void runStateChanged(bool active) override;
    void switchesChanged() override;

    // Window.
    int browserWidth() const override;
    int browserHeight() const override;
    int scriptPanelWidth() const override;
    int elementPanelWidth() const override;
    void setScriptPanelWidth(int pixels) override;
    void setElementPanelWidth(int pixels) override;
    void collapseBottomBar() override;
    void restoreBottomBar() override;
    void setEditorVisible(bool visible) override;
    void setSourceViewVisible(bool visible) override;
    bool sourceViewVisible() const override;
    void quit() override;

signals:
    // A command published a variable (the data exchange listens).
    void variablePublished(klickrun::Variable variable, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void connectControls();
    void connectBrowser();
    QMenu* buildPopupMenu();
    void openNewestLog();
    void editWaitBounds();
    void loadSettings();
    void saveSettings();
    void createAutomat();
    // The automat starts a slot's script; throws when it cannot be loaded.
    void startFromScheduler(const std::filesystem::path& script);
    void evaluateCommandLine();
    // Shows the script in the editor as "Laden" does; nothing runs.
    void loadIntoEditor(const std::filesystem::path& file);
    void navigateTo(const QString& address);
    void armTimer();
    void showEngineLines();
    void takeEditorLines();
    void onNavigationRequested();
    void onPageComplete();
    void onNewWindow(const QString& address);
    void fillElementLists();
    void showSourceView();
    void writeElementDump();
    void updateHoverDisplay();
    void showElementInfo();
    // The cursor in the browser's own coordinates, as the page's elementFromPoint takes it.
    QPoint browserPointUnderCursor() const;
    void onEntryClicked(ElementPanel::List list, int position, const QString& entry);
    void onEntryDoubleClicked(ElementPanel::List list, int position, const QString& entry);
    void showLists(const ElementEntries::Lists& lists, bool withFrames);
    void refillFromFrame(int position, const std::string& entry);
    void refillFromForm(int position, const std::string& entry);
    static bool isBlank(const std::string& text);
    QString openDialogFolder() const;
    std::filesystem::path resolveScript(const QString& name) const;
    // Runs `action`; a core error is shown in a message box and the window goes on.
    template <typename Action> void guarded(Action action);
    void applyKeepAwake();

    std::filesystem::path programFolder_;
    quellmar::RegistryStore& settingsStore_;
    char decimalSeparator_;
    QStringList arguments_;
    bool shownOnce_ = false;
    bool commandLineDone_ = false;
    bool closing_ = false;
    bool hoverPending_ = false;

    ScriptPanel* scriptPanel_ = nullptr;
    ElementPanel* elementPanel_ = nullptr;
    QWidget* centre_ = nullptr;
    QWebEngineView* Browser_ = nullptr;
    QPlainTextEdit* Memo2_ = nullptr;
    BottomBar* bar_ = nullptr;
    QLabel* statusPanels_[2] = {};
    QMenu* PopupMenu1_ = nullptr;
    TMsgBox* msgBox_ = nullptr;
    TAuswahlfenster* auswahl_ = nullptr;
    TMakroForm* makroForm_ = nullptr;

    std::unique_ptr<SteadyClock> clock_;
    std::unique_ptr<QtDialogs> dialogs_;
    std::unique_ptr<InputScreen> screen_;
    BrowserPage* browserPage_ = nullptr;
    std::unique_ptr<RunDriver> driver_;
    std::unique_ptr<RunLog> runLog_;
    std::unique_ptr<ControlSetter> controlSetter_;
    std::unique_ptr<quellmar::ScreenSaverInhibitor> screenSaver_;
    std::unique_ptr<RecorderController> recorder_;
    std::unique_ptr<AutomatController> automat_;
    quellmar::InputDevice& input_;

    QTimer hoverTimer_;
    QPoint lastHoverPoint_;
    unsigned long shownRevision_ = 0;
    // The lines' reshape revision and front removals the editor shows.
    unsigned long shownReshape_ = static_cast<unsigned long>(-1);
    unsigned long shownRemoved_ = 0;
    AddressList addresses_;
    KeepAwake keepAwake_;
    OneAtATime panelActions_;
    SurfwerkSettings surfwerk_;
    ElementEntries::Lists shownLists_;
    std::string AktuellesFormular_;
    std::filesystem::path openDialogFile_;
};

} // namespace klickrun
