/*
 * Builds the main window around the browser and wires it to the script run: script panel, browser
 * with the source view laid over it, element panel, bottom bar and a two-panel status bar. The
 * constructor creates clock, dialogs, input screen, run driver, run log, control setter and
 * recorder so that each takes only what already exists, then connects controls, loads settings and
 * creates the automat. The window receives a run's reports (status, label, caption, variables, run
 * state) and keeps the editor in step with the interpreter's lines through three remembered
 * counters. A chosen form and frame steer what the element lists show, and closing saves settings
 * once after cutting the browser off from the run.
 */
#include "klickrun/app/TMainForm.h"

#include "common/IoError.h"
#include "klickrun/app/AddressBox.h"
#include "klickrun/app/AutomatController.h"
#include "klickrun/app/BottomBar.h"
#include "klickrun/app/InputScreen.h"
#include "klickrun/app/QtDialogs.h"
#include "klickrun/app/RecorderController.h"
#include "klickrun/app/ScriptPanel.h"
#include "klickrun/app/SpeedButton.h"
#include "klickrun/app/SteadyClock.h"
#include "klickrun/app/TAuswahlfenster.h"
#include "klickrun/app/TMakroForm.h"
#include "klickrun/app/TMsgBox.h"
#include "klickrun/app/WaitBoundsDialog.h"
#include "klickrun/browser/BrowserPage.h"
#include "klickrun/browser/PageCompletion.h"
#include "klickrun/browser/PublicSuffixDomains.h"
#include "klickrun/browser/QtAddressReader.h"
#include "klickrun/browser/WebPage.h"
#include "klickrun/host/CommandLine.h"
#include "klickrun/host/ElementEntries.h"
#include "klickrun/host/NavigationFilter.h"
#include "klickrun/host/RunLogFolder.h"
#include "klickrun/script/ControlSetter.h"
#include "klickrun/script/Interpreter.h"
#include "klickrun/script/ScriptFile.h"
#include "platform/input/InputDevice.h"
#include "platform/secrets/DumpProtection.h"
#include "platform/secrets/PrivateHandOver.h"
#include "platform/session/ScreenSaverInhibitor.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QStackedLayout>
#include <QStatusBar>
#include <QWebEngineView>

namespace klickrun {

namespace {

// Fixed pixel widths of the side panels; setScriptPanelWidth and setElementPanelWidth change them
// later.
constexpr int kScriptPanelWidth = 185;
constexpr int kElementPanelWidth = 124;
// The hover timer reads the cursor this often, so the position shown in the status bar trails the
// mouse by at most 200 ms.
constexpr int kHoverIntervalMs = 200;
constexpr const char* kScriptFilter = "Quellamrs Klick Script (*.qks)";
constexpr const char* kAddressFile = AddressList::kFileName;
constexpr const char* kElementDumpFile = ElementEntries::kDumpFileName;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Runs the action and turns any std::exception it throws into a critical message box with the
// window's caption; the caller carries on after the box closes. Exceptions not derived from
// std::exception pass through.
template <typename Action> void TMainForm::guarded(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, kCaption, QString::fromStdString(error.what()));
    }
}

// The order below matters: buildWindow makes the widgets the helpers take by reference (message
// box, browser, Record button, script panel); the driver must exist before the run log's picture
// callback and the control setter use it; the recorder must exist before connectControls connects
// its slot; settings are loaded before the automat is made.
TMainForm::TMainForm(const Parts& parts, QWidget* parent)
    : QMainWindow(parent), programFolder_(parts.programFolder), settingsStore_(parts.settings),
      decimalSeparator_(parts.decimalSeparator), input_(parts.input),
      addresses_(parts.programFolder) {
    setObjectName("TMainForm");
    setWindowTitle(kCaption);
    buildWindow();
    clock_ = std::make_unique<SteadyClock>();
    dialogs_ = std::make_unique<QtDialogs>(*this, *msgBox_);
    screen_ = std::make_unique<InputScreen>(input_, *this);
    EngineSettings engine;
    engine.decimalSeparator = decimalSeparator_;
    engine.registrableDomains = &PublicSuffixDomains::instance();
    engine.addressReader = &QtAddressReader::instance();
    // Relative names in scripts, "Test.qks" and "Elemente.txt" are found in the current folder.
    driver_ = std::make_unique<RunDriver>(RunDriver::Parts{
        Browser_, browserPage_, *screen_, *dialogs_, *clock_, *this, *this, engine, screen_.get()});
    // Before each tick the user's edits in the editor replace the interpreter's lines, so a run
    // goes on with what the editor shows.
    driver_->setBeforeTick([this] { takeEditorLines(); });
    // The run log asks for each new file name from the log folder under the program folder, for
    // the current time, and saves pictures through the driver.
    runLog_ = std::make_unique<RunLog>(
        [this] { return RunLogFolder(programFolder_ / RunLogFolder::kFolderName).nextLog(std::chrono::system_clock::now()); },
        [this](const std::filesystem::path& file) { return driver_->savePicture(file); });
    driver_->interpreter().setJournal(runLog_.get());
    controlSetter_ = std::make_unique<ControlSetter>(driver_->page(), *dialogs_, *this, *this);
    screenSaver_ = std::make_unique<quellmar::ScreenSaverInhibitor>("klickrun");
    recorder_ = std::make_unique<RecorderController>(RecorderController::Parts{
        *this, *bar_->BitBtn1, *scriptPanel_, input_, *dialogs_, *clock_, *Browser_,
        programFolder_, decimalSeparator_});
    // Only the interval is set here; the timer starts on the first show.
    hoverTimer_.setInterval(kHoverIntervalMs);
    connect(&hoverTimer_, &QTimer::timeout, this, &TMainForm::updateHoverDisplay);
    connectControls();
    connectBrowser();
    loadSettings();
    createAutomat();
}

// Stops the hover polling and the driver first, then cuts the page's and driver's signals to this
// window, so no slot reaches members that are already being destroyed.
TMainForm::~TMainForm() {
    hoverTimer_.stop();
    driver_->shutDown();
    // The browser outlives the members that its signals reach.
    browserPage_->disconnect(this);
    driver_->disconnect(this);
    driver_->page().disconnect(this);
}

void TMainForm::buildWindow() {
    scriptPanel_ = new ScriptPanel;
    scriptPanel_->setFixedWidth(kScriptPanelWidth);
    elementPanel_ = new ElementPanel;
    elementPanel_->setFixedWidth(kElementPanelWidth);
    Browser_ = new QWebEngineView;
    Browser_->setObjectName("Browser");
    browserPage_ = new BrowserPage(Browser_);
    Browser_->setPage(browserPage_);
    Memo2_ = new QPlainTextEdit;
    Memo2_->setObjectName("Memo2");
    Memo2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Memo2 lies over the browser: the page stays shown and usable beneath it.
    centre_ = new QWidget;
    // StackAll keeps both widgets shown at once, so hiding Memo2 leaves the browser usable;
    // setSourceViewVisible raises Memo2 over it when it is shown.
    auto* stack = new QStackedLayout(centre_);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(Memo2_);
    stack->addWidget(Browser_);
    Memo2_->hide();
    bar_ = new BottomBar;

    auto* middle = new QWidget;
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(scriptPanel_);
    row->addWidget(centre_, 1);
    row->addWidget(elementPanel_);
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(middle, 1);
    column->addWidget(bar_);
    setCentralWidget(central);

    auto* statusBar = new QStatusBar;
    statusBar->setObjectName("StatusBar1");
    // The first panel keeps its 200 pixels; the second takes the rest, up to
    // its 1000 pixels, so the window still fits a small screen.
    for (int panel = 0; panel < 2; ++panel) {
        statusPanels_[panel] = new QLabel;
        statusPanels_[panel]->setObjectName(QString("StatusBar1Panel%1").arg(panel));
        // Plain text, because the second panel shows a hovered element's HTML source and must not
        // render it.
        statusPanels_[panel]->setTextFormat(Qt::PlainText);
    }
    statusPanels_[0]->setFixedWidth(200);
    statusPanels_[1]->setMinimumWidth(100);
    statusPanels_[1]->setMaximumWidth(1000);
    statusBar->addWidget(statusPanels_[0]);
    statusBar->addWidget(statusPanels_[1], 1);
    setStatusBar(statusBar);
    // Built after bar_, since the menu hooks into the context menus of bar widgets.
    PopupMenu1_ = buildPopupMenu();
    msgBox_ = new TMsgBox(this);
    auswahl_ = new TAuswahlfenster(this);
    // A starting size only; the first show maximises the window.
    resize(1024, 700);
}

QMenu* TMainForm::buildPopupMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu1");
    menu->addAction("Quelltext HTML Body ", this, &TMainForm::showSourceView);
    menu->addAction("Browser", this, [this] { setSourceViewVisible(false); });
    menu->addAction("Element an der Mouse-Position", this, &TMainForm::Panel1Click);
    menu->addAction("Alle Emlement nach Elemente.txt", this, &TMainForm::writeElementDump);
    menu->addSeparator();
    menu->addAction("Letztes Protokoll öffnen", this, &TMainForm::openNewestLog);
    menu->addAction("Wartegrenzen...", this, &TMainForm::editWaitBounds);
    // The waits are set beside the toggles, which change how a run behaves too.
    for (QWidget* owner : {static_cast<QWidget*>(bar_->Status), static_cast<QWidget*>(bar_->Panel1),
                           static_cast<QWidget*>(bar_->WebProgress),
                           static_cast<QWidget*>(bar_->SpeedButton3),
                           static_cast<QWidget*>(bar_->SpeedButton4),
                           static_cast<QWidget*>(bar_->SpeedButton5)}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner](const QPoint& point) { PopupMenu1_->popup(owner->mapToGlobal(point)); });
    }
    return menu;
}

void TMainForm::openNewestLog() {
    const std::filesystem::path log = RunLogFolder(programFolder_ / RunLogFolder::kFolderName).newestLog();
    // An empty path means the folder holds no log yet; the status then names the folder that was
    // searched.
    if (log.empty()) {
        status("Noch kein Protokoll in " + (programFolder_ / RunLogFolder::kFolderName).string());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(log.string())));
}

void TMainForm::editWaitBounds() {
    // The dialog starts from the current bounds; a cancel leaves bounds, interpreter and settings
    // untouched.
    WaitBoundsDialog dialog(this);
    dialog.setBounds(surfwerk_.waits);
    if (dialog.exec() != QDialog::Accepted)
        return;
    surfwerk_.waits = dialog.bounds();
    interpreter().setWaitBounds(surfwerk_.waits);
    // A headless run started by cron reads them from the settings.
    saveSettings();
}

void TMainForm::connectControls() {
    connect(bar_->Go, &QPushButton::clicked, this, &TMainForm::GoClick);
    connect(bar_->Address->lineEdit(), &QLineEdit::returnPressed, this, &TMainForm::GoClick);
    connect(bar_->Address, &AddressBox::entryChosen, this, [this](const QString& address) {
        // The recorder hears of the address before the navigation starts, the same order GoClick
        // keeps.
        recorder_->addressSent(address);
        navigateTo(address);
    });
    connect(bar_->Stop, &QPushButton::clicked, this, &TMainForm::StopClick);
    connect(bar_->BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
    connect(bar_->SpeedButton1, &QPushButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(bar_->SpeedButton2, &QPushButton::clicked, this, &TMainForm::SpeedButton2Click);
    connect(bar_, &BottomBar::panel1Clicked, this, &TMainForm::Panel1Click);
    // SpeedButton3 and SpeedButton5 mean on when raised, SpeedButton4 means pop-up blocking on
    // when flat. Only SpeedButton3 calls switchesChanged, which also refreshes its tooltip.
    connect(bar_->SpeedButton3, &SpeedButton::toggledFlat, this, [this](bool flat) {
        interpreter().switches().Mausabbruch = !flat;
        switchesChanged();
    });
    connect(bar_->SpeedButton4, &SpeedButton::toggledFlat, this, [this](bool flat) {
        interpreter().switches().PopupSperre = flat;
    });
    connect(bar_->SpeedButton5, &SpeedButton::toggledFlat, this, [this](bool flat) {
        interpreter().switches().Linkshaender = !flat;
    });
    // The Record button's clicks go straight to the recorder rather than through the window.
    connect(bar_->BitBtn1, &QPushButton::clicked, recorder_.get(), &RecorderController::BitBtn1Click);
    connect(scriptPanel_->Button5(), &QPushButton::clicked, this, &TMainForm::Button5Click);
    connect(scriptPanel_->Button6(), &QPushButton::clicked, this, &TMainForm::Button6Click);
    connect(scriptPanel_->Button7(), &QPushButton::clicked, this, &TMainForm::Button7Click);
    // A click's element setting waits for the page; a double click waits for it.
    connect(elementPanel_, &ElementPanel::entryClicked, this,
            [this](ElementPanel::List list, int position, const QString& entry) {
                // The list, position and entry are copied into the deferred action by value, so
                // the action does not rely on the signal's arguments.
                panelActions_.run([=, this] { onEntryClicked(list, position, entry); });
            });
    connect(elementPanel_, &ElementPanel::entryDoubleClicked, this,
            [this](ElementPanel::List list, int position, const QString& entry) {
                panelActions_.run([=, this] { onEntryDoubleClicked(list, position, entry); });
            });
}

void TMainForm::connectBrowser() {
    // The filter blocks nothing while pop-up blocking is off; the page hands it the address in
    // lower case.
    browserPage_->setNavigationFilter([this](const QString& lowerCaseAddress) {
        return interpreter().switches().PopupSperre &&
               NavigationFilter::isBlocked(lowerCaseAddress.toStdString());
    });
    connect(browserPage_, &BrowserPage::navigationBlocked, this,
            [this] { status("URL geblockt"); });
    connect(browserPage_, &BrowserPage::newWindowRefused, this,
            [this](const QUrl& address) { onNewWindow(address.toString()); });
    connect(&page(), &WebPage::addressRequested, this,
            [this](const QString& address) { bar_->Address->setEditText(address); });
    // A page that changes its address itself (pushState) shows the new one,
    // unless the user is typing an address.
    connect(browserPage_, &QWebEnginePage::urlChanged, this, [this](const QUrl& address) {
        // Empty and about:blank addresses never overwrite the address box.
        if (!bar_->Address->lineEdit()->hasFocus() && !address.isEmpty() &&
            address != QUrl("about:blank"))
            bar_->Address->setEditText(page().shownAddress(address.toString()));
    });
    connect(&page(), &WebPage::elementInfoRequested, this, &TMainForm::showElementInfo);
    connect(driver_.get(), &RunDriver::pageCompleted, this, &TMainForm::onPageComplete);
    connect(driver_.get(), &RunDriver::tickDone, this, [this] { showEngineLines(); });
    // The page's load progress drives the progress bar directly, without passing through the
    // window.
    connect(&completion(), &PageCompletion::loadProgressChanged, bar_->WebProgress,
            &QProgressBar::setValue);
}

// Start-up and close.

void TMainForm::loadSettings() {
    // Settings and address list load in separate guarded calls, so a failing settings file does
    // not keep the address list from loading; on a failure surfwerk_ keeps its earlier value.
    guarded([this] {
        // A file counts as present only when it is a regular file; any error from the check counts
        // as absent.
        surfwerk_ = SurfwerkSettings::load(settingsStore_, programFolder_, [](const auto& file) {
            std::error_code ignored;
            return std::filesystem::is_regular_file(file, ignored);
        });
        bar_->SpeedButton5->setFlat(surfwerk_.SpeedButton5Flat);
        // Left-handed mode is on when SpeedButton5 is raised, the same sense its toggledFlat
        // handler uses.
        interpreter().switches().Linkshaender = !surfwerk_.SpeedButton5Flat;
        interpreter().setWaitBounds(surfwerk_.waits);
    });
    guarded([this] { addresses_.load(programFolder_ / kAddressFile); });
    // The box is emptied and refilled from the list, then shows the initial address rather than
    // the first entry.
    bar_->Address->clear();
    for (const std::string& entry : addresses_.entries())
        bar_->Address->addItem(fromStd(entry));
    bar_->Address->setEditText(fromStd(AddressList::kInitialAddress));
}

void TMainForm::saveSettings() {
    // The button's look is the only setting read back from the window; each save is guarded on its
    // own, so the address list is still written when the settings fail.
    surfwerk_.SpeedButton5Flat = bar_->SpeedButton5->isFlat();
    guarded([this] { SurfwerkSettings::save(settingsStore_, surfwerk_); });
    guarded([this] { addresses_.save(programFolder_ / kAddressFile); });
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show does the set-up below; later shows, such as after a minimise, return
    // here.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Both toggles are flat in the window's design: once toggled they are raised.
    bar_->SpeedButton4->click();
    bar_->SpeedButton3->click();
    // Without a window manager nothing maximises the window: it takes the screen itself.
    if (const QScreen* display = screen())
        setGeometry(display->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    hoverTimer_.start();
    // A zero-delay timer runs the command line once the event loop is running and the window has
    // been shown.
    QTimer::singleShot(0, this, &TMainForm::evaluateCommandLine);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The close is always accepted; closing_ makes a second close event return at once.
    event->accept();
    if (closing_)
        return;
    // Nothing runs after the settings are saved: the run ends, the browser's
    // events no longer reach the interpreter.
    closing_ = true;
    // Driver and automat stop first, then the timer and the page's and completion's signals are
    // cut, a still active run is stopped, and only then are the settings saved and the screen
    // saver allowed again.
    driver_->shutDown();
    automat_->stop();
    hoverTimer_.stop();
    browserPage_->disconnect(this);
    completion().disconnect(this);
    if (interpreter().runActive())
        interpreter().stop();
    saveSettings();
    screenSaver_->setInhibited(false);
}

void TMainForm::createAutomat() {
    makroForm_ = new TMakroForm(programFolder_, this);
    automat_ = std::make_unique<AutomatController>(AutomatController::Parts{
        surfwerk_, *clock_, *makroForm_,
        [this] { return interpreter().runActive() || driver_->tickRunning() || closing_; },
        [this](const std::filesystem::path& script) { startFromScheduler(script); },
        [this](const std::string& text) { status(text); }, this});
    bar_->BitBtn3->setToolTip(
        "Einstellung und starten verschiedener Script-Dateien / start script from automat");
    connect(bar_->BitBtn3, &QPushButton::clicked, automat_.get(), &AutomatController::BitBtn3Click);
    connect(automat_.get(), &AutomatController::runningChanged, this, [this](bool on) {
        // Keeping awake combines this automat state with the run state that runStateChanged
        // records.
        keepAwake_.setAutomatOn(on);
        applyKeepAwake();
    });
}

void TMainForm::startFromScheduler(const std::filesystem::path& script) {
    // Remembered so the open and save dialogs later start in this script's folder.
    openDialogFile_ = script;
    interpreter().startFromScheduler(script);
    showEngineLines();
    armTimer();
}

void TMainForm::evaluateCommandLine() {
    // Marked done before parsing, so it counts even when parsing or a start throws.
    commandLineDone_ = true;
    std::vector<std::string> arguments;
    for (const QString& argument : arguments_)
        arguments.push_back(argument.toStdString());
    // Script names given on the command line are resolved against the current folder, then looked
    // up with case ignored.
    CommandLine result = CommandLine::parse(
        arguments,
        [this](const std::string& name) { return ScriptFile::findIgnoringCase(resolveScript(fromStd(name))); },
        decimalSeparator_);
    // Numora hands the portal password over privately, never on the command line.
    const quellmar::HandOverReceipt handOver = quellmar::PrivateHandOver::receiveFromEnvironment();
    // The privately handed-over text joins the parsed result before the presets reach the
    // interpreter's variables.
    result.takePrivateText2(handOver.taken());
    result.presets.applyTo(interpreter().variables());
    // TEXT2 from outside is the portal password, whichever way it came.
    if (result.presets.TEXT2) {
        interpreter().state().origins.TEXT2 = TextOrigin::handedOverPassword();
        quellmar::DumpProtection::secretHeld();
    }
    // kind holds one value, so at most one of these three happens: the automat starts with its
    // stored slots, the file goes into the editor, or the script runs.
    if (result.kind == CommandLine::Kind::Automat)
        automat_->startWithStoredSlots();
    if (result.kind == CommandLine::Kind::Edit)
        guarded([&] { loadIntoEditor(result.script); });
    if (result.kind == CommandLine::Kind::Script)
        guarded([&] {
            interpreter().startFromCommandLine(result.script);
            showEngineLines();
            armTimer();
        });
    // Said after the start, which writes the status too: the user must see
    // that the script runs without the password Numora meant to hand over.
    if (handOver.refused())
        status("Passwortübergabe abgelehnt: " + handOver.refusal);
}

// absoluteFilePath leaves an absolute name as it is and puts a relative one under the process's
// current folder, so 'Test.qks' lands there.
std::filesystem::path TMainForm::resolveScript(const QString& name) const {
    return std::filesystem::path(QDir::current().absoluteFilePath(name).toStdString());
}

// The interpreter.

void TMainForm::armTimer() {
    driver_->armTimer();
}

void TMainForm::takeEditorLines() {
    // Nothing happens unless the user changed the text since the last showLines.
    if (!scriptPanel_->editedByUser())
        return;
    interpreter().Scriptzeilen().replace(scriptPanel_->lines());
    // Noting the new revision as shown keeps showEngineLines from writing the same lines back;
    // showLines then clears the edit mark.
    shownRevision_ = interpreter().Scriptzeilen().revision();
    scriptPanel_->showLines(scriptPanel_->lines());
}

void TMainForm::showEngineLines() {
    const ScriptLines& lines = interpreter().Scriptzeilen();
    // An unchanged revision means the editor already shows these lines.
    if (lines.revision() == shownRevision_)
        return;
    shownRevision_ = lines.revision();
    // A run mostly drops its first line: the editor drops it too rather than
    // taking the whole script again at every tick.
    const bool onlyFrontRemoved =
        lines.reshapeRevision() == shownReshape_ && lines.removedFromFront() >= shownRemoved_;
    if (onlyFrontRemoved)
        scriptPanel_->removeFirstLines(lines.removedFromFront() - shownRemoved_);
    // The editor showed something else meanwhile (a loaded file): it takes the lines whole.
    if (!onlyFrontRemoved || scriptPanel_->lineCount() != std::max<std::size_t>(lines.size(), 1)) {
        scriptPanel_->showLines(lines.toVector());
        shownReshape_ = lines.reshapeRevision();
    }
    shownRemoved_ = lines.removedFromFront();
}

// Timer1 fired: the interpreter performs the next line of the running script.
void TMainForm::Timer1Timer() {
    driver_->Timer1Timer();
}

// Execute pressed: a script chosen in the open dialog starts running.
void TMainForm::BitBtn2Click() {
    const QString file =
        QFileDialog::getOpenFileName(this, "Script ausführen", openDialogFolder(), kScriptFilter);
    if (file.isEmpty())
        return;
    // Remembered before the start, so a start that fails still moves the dialogs to this folder.
    openDialogFile_ = file.toStdString();
    guarded([&] {
        interpreter().startFromExecute(openDialogFile_);
        showEngineLines();
        armTimer();
    });
}

// Test pressed: the editor's lines run (kept in "Test.qks" first); as STOPP it ends the run.
void TMainForm::Button5Click() {
    // runStateChanged sets the caption to STOPP while a run is active; the comparison is exact, so
    // any other caption starts a test.
    if (scriptPanel_->Button5()->text() == "STOPP") {
        interpreter().stop();
    } else {
        // The editor's lines replace the interpreter's outside the guard; only the start is
        // guarded.
        interpreter().Scriptzeilen().replace(scriptPanel_->lines());
        guarded([this] { interpreter().startTest(); });
    }
    // Both branches, and a failed start too, refresh the editor and arm the timer.
    showEngineLines();
    armTimer();
}

// Laden pressed: a script file chosen in the open dialog replaces the editor's lines.
void TMainForm::Button6Click() {
    const QString file =
        QFileDialog::getOpenFileName(this, "Script laden", openDialogFolder(), kScriptFilter);
    if (file.isEmpty())
        return;
    guarded([&] { loadIntoEditor(file.toStdString()); });
}

void TMainForm::loadIntoEditor(const std::filesystem::path& file) {
    scriptPanel_->showLines(ScriptFile::read(file));
    // The loaded file becomes the dialogs' starting point and is passed on to the interpreter as
    // its open dialog script.
    openDialogFile_ = file;
    interpreter().setOpenDialogScript(openDialogFile_);
}

// Speichern pressed: the editor's lines are saved as the ".qks" file chosen in the save dialog.
void TMainForm::Button7Click() {
    std::error_code ignored;
    // The dialog proposes the last file when it still exists, otherwise the folder
    // openDialogFolder gives.
    const QString proposal = std::filesystem::exists(openDialogFile_, ignored)
                                 ? QString::fromStdString(openDialogFile_.string())
                                 : openDialogFolder();
    QString file = QFileDialog::getSaveFileName(this, "Script speichern", proposal, kScriptFilter);
    if (file.isEmpty())
        return;
    // Only a name without any suffix gets '.qks'; 'Run.txt' is saved as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += ".qks";
    guarded([&] { ScriptFile::write(file.toStdString(), scriptPanel_->lines()); });
}

QString TMainForm::openDialogFolder() const {
    // The folder of the last used script, or the program folder before any script was used.
    if (!openDialogFile_.empty())
        return QString::fromStdString(openDialogFile_.parent_path().string());
    return QString::fromStdString(programFolder_.string());
}

void TMainForm::ControlSetzen(const std::string& a, const std::string& b, const std::string& c) {
    // Errors of the control setter become a message box instead of leaving the click handler.
    guarded([&] { controlSetter_->ControlSetzen(interpreter().state().AktuellerFrame, a, b, c); });
}

// Navigation and the browser's events.

void TMainForm::GoClick() {
    recorder_->addressSent(bar_->Address->currentText());
    navigateTo(bar_->Address->currentText());
}

void TMainForm::navigateTo(const QString& address) {
    // A blank address is ignored; fromUserInput turns typed text such as a bare host name into a
    // URL.
    if (address.trimmed().isEmpty())
        return;
    Browser_->setUrl(QUrl::fromUserInput(address.trimmed()));
    bar_->Address->lineEdit()->deselect();
}

// Stop pressed: the browser stops loading the page.
void TMainForm::StopClick() {
    completion().stopByUser();
}

// The thin strip on top of the bottom bar clicked: the bar collapses or expands.
void TMainForm::SpeedButton1Click() {
    bar_->setCollapsed(!bar_->collapsed());
}

// "Favorit speichern" pressed: the address is added to the address list once.
void TMainForm::SpeedButton2Click() {
    const QString text = bar_->Address->currentText();
    // addFavourite returns false for an address it already holds, so the box gets no duplicate
    // entry.
    if (addresses_.addFavourite(text.toStdString()))
        bar_->Address->addItem(text);
}

void TMainForm::onNewWindow(const QString& address) {
    // A refused new window opens in this same view unless pop-ups are blocked.
    if (interpreter().switches().PopupSperre) {
        status("Popup wurde geblockt");
        return;
    }
    navigateTo(address);
}

// Before the run resumes on the new page.
void TMainForm::onPageComplete() {
    // A new page under a resting cursor: the hover display looks again.
    lastHoverPoint_ = QPoint(-1, -1);
    // Only in design mode are the element lists refilled for each completed page.
    if (interpreter().switches().Entwurfsmodus)
        fillElementLists();
}

// Publisher.

void TMainForm::variableChanged(Variable variable, const std::string& text) {
    emit variablePublished(variable, fromStd(text));
}

// The run hides TEXT2 in what the line that holds it shows; other texts are shown as they are.
void TMainForm::status(const std::string& text) {
    bar_->StatusText->setText(fromStd(text));
}

void TMainForm::label(const std::string& text) {
    bar_->Label1->setText(fromStd(text));
}

void TMainForm::caption(const std::string& text) {
    setWindowTitle(fromStd(text));
}

void TMainForm::applicationTitle(const std::string& text) {
    QApplication::setApplicationName(fromStd(text));
}

void TMainForm::runStateChanged(bool active) {
    // While a run is active Execute is disabled and Test turns into STOPP; the keep-awake wish
    // follows the run state.
    bar_->BitBtn2->setEnabled(!active);
    scriptPanel_->Button5()->setText(active ? "STOPP" : "TEST");
    keepAwake_.setRunActive(active);
    applyKeepAwake();
}

void TMainForm::applyKeepAwake() {
    screenSaver_->setInhibited(keepAwake_.wanted(), fromStd(keepAwake_.reason()));
}

void TMainForm::switchesChanged() {
    const Switches& switches = interpreter().switches();
    // The looks are set from the switches in the same sense the toggledFlat handlers use; setFlat
    // emits nothing, so no handler runs again.
    bar_->SpeedButton3->setFlat(!switches.Mausabbruch);
    bar_->SpeedButton3->setToolTip(
        switches.Mausabbruch
            ? "Abbruch beim Benutzen der Maus / Break on Mouse Button move"
            : "kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move");
    bar_->SpeedButton4->setFlat(switches.PopupSperre);
    bar_->SpeedButton5->setFlat(!switches.Linkshaender);
}

QString TMainForm::statusText() const {
    return bar_->StatusText->text();
}

QString TMainForm::label1Text() const {
    return bar_->Label1->text();
}

// Window.

int TMainForm::browserWidth() const {
    return Browser_->width();
}

int TMainForm::browserHeight() const {
    return Browser_->height();
}

int TMainForm::scriptPanelWidth() const {
    return scriptPanel_->width();
}

int TMainForm::elementPanelWidth() const {
    return elementPanel_->width();
}

void TMainForm::setScriptPanelWidth(int pixels) {
    // Negative widths are clamped to zero.
    scriptPanel_->setFixedWidth(std::max(0, pixels));
}

void TMainForm::setElementPanelWidth(int pixels) {
    elementPanel_->setFixedWidth(std::max(0, pixels));
}

void TMainForm::collapseBottomBar() {
    bar_->setCollapsed(true);
    // Collapsing from a script also clears SpeedButton1's text.
    bar_->SpeedButton1->setText({});
}

void TMainForm::restoreBottomBar() {
    if (bar_->collapsed())
        bar_->setCollapsed(false);
}

void TMainForm::setEditorVisible(bool visible) {
    scriptPanel_->setEditorVisible(visible);
}

void TMainForm::setSourceViewVisible(bool visible) {
    Memo2_->setVisible(visible);
    // Raised so it lies above the browser in the stacked layout.
    if (visible)
        Memo2_->raise();
}

bool TMainForm::sourceViewVisible() const {
    return !Memo2_->isHidden();
}

void TMainForm::quit() {
    // The window closes after the tick that asked for it has returned.
    QTimer::singleShot(0, this, &QWidget::close);
}

// The element panel and the inspection aids.

void TMainForm::showLists(const ElementEntries::Lists& lists, bool withFrames) {
    // Only the entries' texts go to the panel; shownLists_ keeps the entries whole so a double
    // click can reach the element by its position.
    const auto texts = [](const std::vector<ElementEntries::ListEntry>& entries) {
        std::vector<std::string> result;
        for (const ElementEntries::ListEntry& entry : entries)
            result.push_back(entry.text);
        return result;
    };
    // A frame choice refills the other lists but keeps the frames list, so the chosen frame stays
    // listed.
    if (withFrames)
        elementPanel_->fill(ElementPanel::List::Frames, texts(lists.frames));
    elementPanel_->fill(ElementPanel::List::Forms, texts(lists.forms));
    elementPanel_->fill(ElementPanel::List::Fields, texts(lists.fields));
    elementPanel_->fill(ElementPanel::List::Links, texts(lists.links));
    if (withFrames)
        shownLists_.frames = lists.frames;
    shownLists_.forms = lists.forms;
    shownLists_.fields = lists.fields;
    shownLists_.links = lists.links;
}

void TMainForm::fillElementLists() {
    // The chosen form and frame are reset, so the lists show the whole top document.
    AktuellesFormular_.clear();
    interpreter().state().AktuellerFrame.clear();
    elementPanel_->clearAll();
    shownLists_ = {};
    // On an error the lists keep whatever was filled before it.
    try {
        showLists(ElementEntries::fill(page().allElements("")), true);
        interpreter().state().AktuelleDomain = page().domain();
        bar_->Address->setEditText(page().shownAddress(Browser_->url().toString()));
    } catch (const std::exception&) {
        // An error while the lists are filled ends the filling without a message.
    }
}

void TMainForm::onEntryClicked(ElementPanel::List list, int position, const QString& entry) {
    const std::string text = entry.toStdString();
    const ElementEntries::ParsedEntry parsed = ElementEntries::parse(text);
    switch (list) {
    case ElementPanel::List::Frames:
        refillFromFrame(position, text);
        break;
    case ElementPanel::List::Forms:
        refillFromForm(position, text);
        break;
    case ElementPanel::List::Fields:
        // A field is focused inside the chosen form, or by index when no form is chosen.
        ControlSetzen(isBlank(AktuellesFormular_) ? "INDEX" : AktuellesFormular_, parsed.number,
                      "SETFOCUS");
        break;
    case ElementPanel::List::Links:
        ControlSetzen("INDEX", parsed.number, "SETFOCUS");
        break;
    }
}

bool TMainForm::isBlank(const std::string& text) {
    // Empty text, or text of spaces and tabs only, counts as blank.
    return text.find_first_not_of(" \t") == std::string::npos;
}

void TMainForm::refillFromFrame(int position, const std::string& entry) {
    std::string& frame = interpreter().state().AktuellerFrame;
    frame = ElementEntries::chosenName(entry, position);
    // The frame is looked up by name first, then by its place in the list.
    try {
        showLists(ElementEntries::fill(page().allElements(frame)), false);
    } catch (const std::exception&) {
        try {
            showLists(ElementEntries::fill(page().allElements(std::to_string(position))), false);
        } catch (const std::exception& error) {
            // Only the second lookup's error is shown; the first is dropped.
            status(error.what());
        }
    }
}

void TMainForm::refillFromForm(int position, const std::string& entry) {
    // The chosen form is kept even when it cannot be found on the page.
    AktuellesFormular_ = ElementEntries::chosenName(entry, position);
    const std::string& frame = interpreter().state().AktuellerFrame;
    try {
        const std::optional<std::vector<PageElement>> fields =
            page().formElements(frame, AktuellesFormular_);
        // No fields means the form is not on the page: the user is told and the lists stay as they
        // were.
        if (!fields) {
            QMessageBox::information(this, kCaption,
                                     fromStd("Kann Formular " + AktuellesFormular_ + " nicht finden"));
            return;
        }
        const ElementEntries::Lists lists = ElementEntries::fill(*fields);
        std::vector<std::string> texts;
        for (const ElementEntries::ListEntry& field : lists.fields)
            texts.push_back(field.text);
        // Only the fields list changes for a form; frames, forms and links stay.
        elementPanel_->fill(ElementPanel::List::Fields, texts);
        shownLists_.fields = lists.fields;
    } catch (const std::exception&) {
        // A form that cannot be read: the lists show the whole target document again.
        AktuellesFormular_.clear();
        // The fallback has its own guard, so a second failure ends in a message box.
        guarded([&] {
            showLists(ElementEntries::fill(page().allElements(frame)), false);
        });
    }
}

void TMainForm::onEntryDoubleClicked(ElementPanel::List list, int position, const QString& entry) {
    const std::string text = entry.toStdString();
    if (list == ElementPanel::List::Links) {
        // The element's own address: the entry's text runs the name into it.
        const bool known = position >= 0 && position < static_cast<int>(shownLists_.links.size());
        scriptPanel_->insertLines({known ? ElementEntries::linkLine(shownLists_.links[position].element)
                                         : ElementEntries::linkLine(text)});
        return;
    }
    if (list != ElementPanel::List::Fields)
        return;
    // The list shows the password as dots; the line is made from the field itself.
    const std::string field =
        position >= 0 && position < static_cast<int>(shownLists_.fields.size())
            ? ElementEntries::fieldEntry(shownLists_.fields[position].element, false)
            : text;
    std::optional<std::string> chosenOption;
    const ElementEntries::ParsedEntry parsed = ElementEntries::parse(field);
    // A select field first asks for one of its options; closing the window without a choice
    // inserts nothing.
    if (parsed.kind == "SELECT") {
        QStringList options;
        for (const ElementEntries::SelectOption& option : ElementEntries::selectOptions(parsed.rest))
            options << fromStd(ElementEntries::optionLine(option));
        const std::optional<QString> chosen = auswahl_->auswaehlen(options);
        if (!chosen)
            return;
        chosenOption = ElementEntries::optionValue(chosen->toStdString());
    }
    // The inserted lines are built from the field with the current frame and form, the chosen
    // option and TEXT2.
    scriptPanel_->insertLines(ElementEntries::fieldLines(
        field, interpreter().state().AktuellerFrame, AktuellesFormular_, chosenOption,
        interpreter().state().variables.TEXT2));
}

// Panel1 clicked: two seconds later the element under the mouse is described.
void TMainForm::Panel1Click() {
    driver_->afterBrowserEvent([this] { interpreter().requestElementInfo(); });
}

QPoint TMainForm::browserPointUnderCursor() const {
    // The global cursor position is mapped into browser coordinates, which may lie outside the
    // browser.
    const quellmar::InputPoint cursor = input_.cursorPosition();
    return Browser_->mapFromGlobal(QPoint(cursor.x, cursor.y));
}

void TMainForm::showElementInfo() {
    try {
        const std::string body = page().bodyInnerHtml();
        // An empty body, or the text '0', is taken as no page to inspect.
        if (body.empty() || body == "0")
            return;
        const quellmar::InputPoint cursor = input_.cursorPosition();
        const QPoint point = browserPointUnderCursor();
        const std::optional<PageElement> element = page().elementAt(point.x(), point.y());
        if (!element)
            return;
        // The page's source is shown as text, one value a line.
        QMessageBox box(QMessageBox::Information, kCaption,
                        fromStd(ElementEntries::elementInformation(*element, {cursor.x, cursor.y})),
                        QMessageBox::Ok, this);
        // Plain text format keeps the element's HTML from being rendered in the box.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (const std::exception& error) {
        status(error.what());
    }
}

void TMainForm::updateHoverDisplay() {
    const quellmar::InputPoint cursor = input_.cursorPosition();
    const QPoint point(cursor.x, cursor.y);
    // The position panel is updated on every tick, whatever the mode.
    statusPanels_[0]->setText(QString("Pos X: %1 Y: %2").arg(point.x()).arg(point.y()));
    // A lookup starts only in design mode, only when the cursor moved, and only while no earlier
    // lookup is pending, so at most one is outstanding.
    if (!interpreter().switches().Entwurfsmodus || point == lastHoverPoint_ || hoverPending_)
        return;
    lastHoverPoint_ = point;
    const QPoint inPage = browserPointUnderCursor();
    // Outside the browser the source panel is cleared and nothing is looked up.
    if (!Browser_->rect().contains(inPage)) {
        statusPanels_[1]->clear();
        return;
    }
    // The page answers later; the window never waits for it.
    hoverPending_ = true;
    // The callback may arrive after the label is gone; the QPointer then holds null and the text
    // is skipped.
    QPointer<QLabel> panel = statusPanels_[1];
    try {
        page().lookUpElementAt(inPage.x(), inPage.y(),
                               [this, panel](const std::optional<PageElement>& element) {
                                   hoverPending_ = false;
                                   // One line of the status bar: the source with its line breaks folded.
                                   if (panel)
                                       panel->setText(
                                           element ? fromStd(element->outerHtml)
                                                         .simplified()
                                                   : QString());
                               });
    } catch (const std::exception&) {
        // A throw means no callback will clear the flag, so it is cleared here; lastHoverPoint_ is
        // already set, so the next try waits until the cursor moves.
        hoverPending_ = false;
    }
}

void TMainForm::showSourceView() {
    guarded([this] {
        const std::string body = page().bodyInnerHtml();
        // Nothing is shown for an empty body or '0'; the view stays as it was.
        if (body.empty() || body == "0")
            return;
        Memo2_->setPlainText(fromStd(body));
        setSourceViewVisible(true);
    });
}

void TMainForm::writeElementDump() {
    guarded([this] {
        // All elements of the top document are written under the dump file's relative name, so the
        // file lands in the current folder.
        ElementEntries::writeDump(kElementDumpFile, page().allElements(""));
        status(std::string("Elemente nach ") + kElementDumpFile + " geschrieben");
    });
}

} // namespace klickrun
