#include "numora/shell/ui/TForm1.h"

#include "common/ConversionError.h"
#include "common/FormatError.h"
#include "numora/analysis/DrawBacktest.h"
#include "numora/analysis/DrawHistorySearch.h"
#include "numora/analysis/ParameterBacktest.h"
#include "numora/analysis/ui/DesktopReportOpener.h"
#include "numora/draws/DamagedRecordsMessage.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawImport.h"
#include "numora/draws/DrawImportMessage.h"
#include "numora/draws/DrawServerAddress.h"
#include "numora/draws/ArchiveUpdateMessage.h"
#include "numora/draws/DrawUpdate.h"
#include "numora/draws/PayoutCache.h"
#include "numora/draws/PayoutStore.h"
#include "numora/draws/ui/DayCountDate.h"
#include "numora/draws/ui/DrawImportDialog.h"
#include "numora/draws/ui/DrawImportProgress.h"
#include "numora/draws/ui/TForm3.h"
#include "numora/generator/Glueckszahl.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/Tippberechnung.h"
#include "numora/generator/ui/ParameterTabs.h"
#include "numora/generator/ui/TForm6.h"
#include "numora/generator/ui/TippGrid.h"
#include "numora/generator/ui/UpDownSpinBox.h"
#include "numora/online/ui/OnlineSubmission.h"
#include "numora/online/ui/TQKSForm.h"
#include "numora/printing/TippListe.h"
#include "numora/printing/ui/DesktopDocumentOpener.h"
#include "numora/printing/ui/TippListePreview.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/HerstellerSeite.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/slip/TippDatei.h"
#include "numora/shell/Ziehungstag.h"
#include "numora/shell/ui/AnalysisWidgets.h"
#include "numora/shell/ui/CoreErrorBox.h"
#include "numora/shell/ui/ArchiveLoadProgress.h"
#include "numora/shell/ui/DrawSourceWidgets.h"
#include "numora/shell/ui/DrawUpdateWidgets.h"
#include "numora/shell/ui/LanguageSwitcher.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/generator/ui/LinkLabel.h"
#include "numora/shell/ui/PrizeTexts.h"
#include "numora/shell/ui/ProcessFormats.h"
#include "numora/shell/ui/QtTranslations.h"
#include "numora/texts/ui/QtWording.h"
#include "numora/shell/ui/TippDateiDialog.h"
#include "numora/shell/ui/TippberechnungWidgets.h"
#include "numora/shell/ui/UpdateScheduleBox.h"
#include "numora/shell/ui/VerticalLabel.h"
#include "numora/shell/ui/WaitCursor.h"
#include "numora/statistics/NumberStatistics.h"
#include "numora/statistics/RunStatistics.h"
#include "numora/statistics/ui/StatisticsChartView.h"
#include "numora/statistics/ui/WidgetStatisticsView.h"
#include "platform/http/QtHttpClient.h"
#include "platform/sound/QtSoundPlayer.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>
#include <utility>

namespace numora {

namespace {

// The seed of the random numbers: the low 32 bits of a high-resolution counter.
std::uint32_t performanceCounter() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The designed client area.
constexpr int kClientWidth = 532;
constexpr int kClientHeight = 463;
constexpr int kStatusPanelWidth = 150;
constexpr int kDrawLinePointSize = 15;
// The designed font size of the window's controls; the captions are laid out for it.
constexpr int kDesignedPointSize = 8;

// The message table's "Stoppen": the caption of a command that runs.
constexpr int kStoppenLine = 42;

const char* const kReadDrawsFirst = "Lesen Sie zuerst die Daten der Ziehungen ein";
const char* const kDrawServerHint =
    "Adresse des Servers, von dem die Ziehungen geladen werden (http:// oder https://)";
// Texts of this program that the language files do not hold: Qt's
// translation files carry them (context "TForm1").
const char* const kUnusableDrawServer = QT_TRANSLATE_NOOP(
    "TForm1", "„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.\n%2\nEs bleibt bei „%3“.");
const char* const kServerUnreachable = QT_TRANSLATE_NOOP(
    "TForm1",
    "Der Ziehungsserver %1 ist nicht erreichbar: %2\n\nEs wurden keine weiteren Ziehungen geladen.");
const char* const kNoTipFile = QT_TRANSLATE_NOOP("TForm1", "%1, Zeile %2: %3");
const char* const kOfferHistory = QT_TRANSLATE_NOOP(
    "TForm1", "Die Ziehungsdatei enthält noch keine Ziehungen.\n\nSollen alle Ziehungen seit "
              "06.10.2008 vom Lotteriebetreiber geladen werden (vier Archive, etwa 300 kB)?");
const char* const kNoDrawsYet =
    QT_TRANSLATE_NOOP("TForm1", "Keine Ziehungen: Strg+A lädt sie, oder Import aus Datei");
const char* const kHowToGetDraws = QT_TRANSLATE_NOOP(
    "TForm1", "Keine Ziehungen: \"Datenbank aktualisieren\" (Strg+A) lädt sie vom "
              "Lotteriebetreiber, \"Ziehungen aus Datei importieren...\" aus Dateien.");
const char* const kLoadStopped =
    QT_TRANSLATE_NOOP("TForm1", "Abgebrochen; die vollständig gelesenen Archive sind gespeichert.");

QString translated(const char* german) {
    return QCoreApplication::translate("TForm1", german);
}
const char* const kProductName = "Numora " NUMORA_VERSION;
const char* const kMakerName = "Quellmar";
const char* const kUpdateHint = "Neuste Update finden Sie immer auf der Internetseite";

// The language items in the order of Sprachindex 1 to 6.
struct LanguageItem {
    const char* name;
    const char* caption;
};
constexpr std::array<LanguageItem, 6> kLanguageItems = {{{"Deutsch", "Deutsch"},
                                                         {"Englisch", "Englisch"},
                                                         {"Franzoesisch", "Französisch"},
                                                         {"Spanisch", "Spanisch"},
                                                         {"Italienisch", "Italienisch"},
                                                         {"Russisch", "Russisch"}}};

// The link labels of "Internet-Optionen": the section of the maker's page each one shows.
struct LinkItem {
    const char* name;
    const char* abschnitt;
};
const char* const kUpdatesHeading = "Updates und die neueste Version gibt es bei:";
const char* const kDrawsHeading = "Die aktuellen Ziehungen und Quoten finden unter:";
constexpr LinkItem kUpdateLink = {"Label52", "updates"};
constexpr std::array<LinkItem, 2> kDrawLinks = {
    {{"Label54", "ziehungen"}, {"Label56", "hersteller"}}};

// The side panels' texts have a blank between their letters.
QString spacedOut(const QString& text) {
    QStringList letters;
    for (const QChar letter : text)
        letters << (letter == ' ' ? QString(" ") : QString(letter));
    return letters.join(' ');
}

// The controls whose hint goes to the status bar when the mouse is over them;
// the row labels and edit buttons of the grid come with it.
const QSet<QString> kStatusHintControls = {
    "Label43",      "Label44",       "SpeedButton11", "SpeedButton15", "SpeedButton16",
    "SpeedButton4", "Button6",       "BitBtn7",       "SpeedButton13", "OnlineTipp",
    "BitBtn4",      "SpeedButton6",  "SpeedButton7",  "SpeedButton10", "SpeedButton2",
    "SpeedButton9", "SpeedButton21", "SpeedButton5",  "SpeedButton8",  "BitBtn1",
    "BitBtn6",      "BitBtn8",       "BitBtn9",       "Button2",       "Button3",
    "Button4",      "Button5",       "CheckBox1",     "CheckBox2",     "CheckBox3",
    "CheckBox4",    "CheckBox5",     "CheckBox6",     "CheckBox7",     "CheckBox8",
    "CheckBox9",    "CheckBox10",    "CheckBox11",    "CheckBox12",    "CheckBox13",
    "CheckBox14",   "CheckBox18",    "CheckBox23",    "CheckBox24",    "CheckBox27",
    "CheckBox28",   "Edit40",        "Edit41",        "Edit42",        "Edit84",
    "Edit85",       "Edit86",        "Edit87",        "Edit91",        "Edit92",
    "DruckenMitVorschau",
};

template <class Button>
Button* namedButton(const char* name, const QString& caption, const char* hint, QWidget* parent) {
    auto* button = new Button(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QToolButton* speedButton(const char* name, QStyle::StandardPixmap icon, const char* hint,
                         QWidget* parent) {
    auto* button = namedButton<QToolButton>(name, QString(), hint, parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

// SpeedButton2 shows a small bar chart where the other buttons have captions.
QIcon barChartIcon(const QPalette& palette) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int heights[] = {7, 13, 10};
    for (int bar = 0; bar < 3; ++bar)
        painter.fillRect(2 + bar * 5, 15 - heights[bar], 3, heights[bar],
                         palette.color(QPalette::ButtonText));
    return QIcon(pixmap);
}

QLabel* drawLineLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(kDrawLinePointSize);
    label->setFont(font);
    return label;
}

// The buttons whose work another feature of the window does: built with
// their designed captions and hints, and disabled until that feature connects
// and enables them.
enum class CommandPlace { TopPanel, UnderSlip, BottomPanel, Datenbank };
struct CommandControl {
    const char* name;
    const char* caption;
    const char* hint;
    CommandPlace place;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase; // speed buttons only
    bool visible = true;
};
const CommandControl kCommandControls[] = {
    {"SpeedButton10", "", "Neueste Ziehungen von der Numora-Internetseite laden",
     CommandPlace::TopPanel, QStyle::SP_BrowserReload},
    {"SpeedButton11", "", "Löschen aller Tipps", CommandPlace::UnderSlip,
     QStyle::SP_DialogDiscardButton},
    {"SpeedButton15", "", "Speichern des Tipps", CommandPlace::UnderSlip,
     QStyle::SP_DialogSaveButton},
    {"SpeedButton16", "", "Tipp laden aus Datei", CommandPlace::UnderSlip,
     QStyle::SP_DialogOpenButton},
    {"SpeedButton4", "Tipps in DB suchen",
     "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde", CommandPlace::UnderSlip,
     QStyle::SP_FileDialogContentsView},
    {"BitBtn7", "Tipp ausdrucken", "Drucken SIe hier die berechneten Tipps aus",
     CommandPlace::UnderSlip},
    {"DruckenMitVorschau", "Drucken mit Vorschau...",
     "Drucken Sie die berechneten Tipps mit einer Vorschau aus", CommandPlace::UnderSlip},
    {"BitBtn4", "Tipps berechnen", "Starten Sie hier die Berechnung der Tippreihen.",
     CommandPlace::BottomPanel},
    {"SpeedButton13", "",
     "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren",
     CommandPlace::BottomPanel, QStyle::SP_DialogHelpButton},
    {"OnlineTipp", "Tipp &abgeben", "Hier können Sie den Tipp Online abgeben",
     CommandPlace::BottomPanel},
    {"BitBtn1", "&Datenbank aktualisieren", "", CommandPlace::Datenbank},
    // Shown only while the update runs.
    {"SpeedButton8", "", "Stoppt das Einlesen", CommandPlace::Datenbank, QStyle::SP_BrowserStop,
     false},
};

// The two historical analyses of "Datenbank", each under its explaining label.
struct AnalysisControl {
    const char* name;
    const char* caption;
    const char* label;
};
const AnalysisControl kAnalysisControls[] = {
    {"BitBtn9", "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
     "Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"},
    {"BitBtn19", "Historische Analyse beginnend mit dem oben gewähltem Datum",
     "War eine Ziehung schonmal ein 4er oder 5er?"},
};

QAbstractButton* commandButton(const CommandControl& control, QWidget* parent) {
    const QString caption = QString::fromUtf8(control.caption);
    if (control.icon == QStyle::SP_CustomBase)
        return namedButton<QPushButton>(control.name, caption, control.hint, parent);
    QToolButton* button = speedButton(control.name, control.icon, control.hint, parent);
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

void addCommandButtons(CommandPlace place, QBoxLayout* layout, QWidget* parent) {
    for (const CommandControl& control : kCommandControls) {
        if (control.place != place)
            continue;
        QAbstractButton* button = commandButton(control, parent);
        button->setEnabled(false);
        button->setVisible(control.visible);
        layout->addWidget(button);
    }
}

void addAnalysisButtons(QBoxLayout* layout, QWidget* parent) {
    for (const AnalysisControl& control : kAnalysisControls) {
        layout->addWidget(new QLabel(QString::fromUtf8(control.label), parent));
        auto* button =
            namedButton<QPushButton>(control.name, QString::fromUtf8(control.caption), "", parent);
        button->setEnabled(false);
        layout->addWidget(button);
    }
}

} // namespace

enum class TForm1::StatisticPlace : int { Diagramm, Datenbank, TippUebersicht, Berechnung };

struct TForm1::StatisticControl {
    const char* name;
    const char* caption;
    const char* hint;
    StatisticPlace place;
    void (TForm1::*handler)();
};

const std::vector<TForm1::StatisticControl>& TForm1::statisticControls() {
    using enum StatisticPlace;
    // The parameter tabs build their own buttons and links with captions and hints.
    static const std::vector<StatisticControl> controls = {
        {"SpeedButton2", "", "Verteilung der gezogenen Zahlen", Diagramm,
         &TForm1::SpeedButton2Click},
        {"SpeedButton9", "QS", "", Diagramm, &TForm1::SpeedButton9Click},
        {"SpeedButton1", "2er", "", Diagramm, &TForm1::Button2Click},
        {"SpeedButton3", "3er", "", Diagramm, &TForm1::Button3Click},
        {"SpeedButton12", "4er", "", Diagramm, &TForm1::Button4Click},
        {"SpeedButton19", "ausstehende", "", Diagramm, &TForm1::Button5Click},
        {"SpeedButton20", "n°CHANCE", "", Diagramm, &TForm1::SuperseltenClick},
        {"SpeedButton21", "n°CHANCE offen", "", Diagramm, &TForm1::Button8Click},
        {"Button2", "Paare suchen", "", Datenbank, &TForm1::Button2Click},
        {"Button3", "Dreier suchen", "", Datenbank, &TForm1::Button3Click},
        {"Button4", "Vierer suchen", "", Datenbank, &TForm1::Button4Click},
        {"Button5", "Ausstehende", "", Datenbank, &TForm1::Button5Click},
        {"Button8", "Powerball ausstehende", "", Datenbank, &TForm1::Button8Click},
        {"Button6", "Verteilung der Tipps",
         "Hier sehen Sie im Diagramm welche Zahlen wie oft gezogen wurden", TippUebersicht,
         &TForm1::Button6Click},
        {"SpeedButton26", nullptr, nullptr, Berechnung, &TForm1::SpeedButton26Click},
        {"SpeedButton22", nullptr, nullptr, Berechnung, &TForm1::Button5Click},
        {"SpeedButton23", nullptr, nullptr, Berechnung, &TForm1::Label89Click},
        {"SpeedButton24", nullptr, nullptr, Berechnung, &TForm1::Label91Click},
        {"SpeedButton25", nullptr, nullptr, Berechnung, &TForm1::Label90Click},
        {"Label88", nullptr, nullptr, Berechnung, &TForm1::Label88Click},
        {"Label89", nullptr, nullptr, Berechnung, &TForm1::Label89Click},
        {"Label91", nullptr, nullptr, Berechnung, &TForm1::Label91Click},
        {"Label90", nullptr, nullptr, Berechnung, &TForm1::Label90Click},
        {"Superselten", nullptr, nullptr, Berechnung, &TForm1::SuperseltenClick},
        {"SuperAus", nullptr, nullptr, Berechnung, &TForm1::SuperAusClick},
    };
    return controls;
}

TForm1::TForm1(std::filesystem::path programmordner, std::unique_ptr<quellmar::SoundPlayer> sound,
               RandomGenerator::Clock clock, DayCount::Today today, QWidget* parent)
    : QMainWindow(parent), session_(std::make_unique<NumoraSession>(std::move(programmordner))),
      sound_(sound ? std::move(sound) : std::make_unique<quellmar::QtSoundPlayer>()),
      form3_(std::make_unique<TForm3>()), http_(std::make_unique<quellmar::QtHttpClient>()),
      random_(std::make_unique<RandomGenerator>(
          clock ? std::move(clock) : RandomGenerator::Clock(performanceCounter))),
      today_(today ? std::move(today) : DayCount::Today(&DayCount::today)) {
    setObjectName("Form1");
    setWindowTitle(kCaption);
    QFont designed = font();
    designed.setPointSize(kDesignedPointSize);
    setFont(designed);
    session_->check.onWin = [this] { playHitSound(); };
    reportOpener_ = std::make_unique<DesktopReportOpener>();
    documentOpener_ = std::make_unique<DesktopDocumentOpener>();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(buildTippUebersicht(), "Tipp-Übersicht");
    parameterTabs_ = new ParameterTabs(session_->parameters);
    auto* berechnung = new QWidget;
    berechnung->setObjectName("TabSheetBerechnung");
    auto* berechnungLayout = new QVBoxLayout(berechnung);
    // The parameter lines with their chart buttons need the whole width.
    berechnungLayout->setContentsMargins(2, 2, 2, 2);
    berechnungLayout->addWidget(parameterTabs_);
    PageControl1->addTab(berechnung, "Berechnung");
    buildDiagramm();
    PageControl1->addTab(diagrammPage_, "Diagramm");
    PageControl1->addTab(buildDatenbank(), "Datenbank");
    PageControl1->addTab(buildInternetOptionen(), "Internet-Optionen");
    setCentralWidget(PageControl1);

    buildMenu();
    buildStatusBar();
    connectGrid();
    connectStatistics();
    connectStatusHints();
    connectDrawUpdate();
    connectTippberechnung();
    connectAnalysis();
    connectOnlineTipp();
    connectSlipCommands();
    showSlip();
    showDraw();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

// The program starts: settings, draw file, dialogs, stored language, today's draw, first chart.
void TForm1::FormCreate(quellmar::RegistryStore& settings) {
    ProcessFormats::apply();
    session_->display.setWeekdayNames(ProcessFormats::weekdayNames());
    session_->display.setPickerDay(today_());
    Tonname = "yippee.wav";
    session_->AutoPruefung = false;
    session_->BerechnungLaeuft = false;
    settings_ = &settings;
    EinstellungenLaden(settings, *session_, fenster_, today_());
    showParameters();
    showSlip();
    showWindowSettings();
    // Only now, so that the restored cells ran no check.
    session_->AutoPruefung = true;
    // The statistics use the session's start date, so the picker shows it
    // even when the draw file below fails.
    {
        const QSignalBlocker blocker(DateTimePicker2);
        DateTimePicker2->setDate(DayCountDate::toQDate(session_->Startdatum));
    }
    if (!createDrawFile())
        return;
    // Seeded at start, or every session would begin with the same rows.
    random_->reseedFromClock();
    session_->display.setPickerDay(today_());
    showDraw();
}

bool TForm1::createDrawFile() {
    return CoreErrorBox::run(this, [this] { session_->drawFile.createIfMissing(); });
}

void TForm1::showWindowSettings() {
    if (fenster_.height || fenster_.width)
        resize(fenster_.width.value_or(width()), fenster_.height.value_or(height()));
    ProxyHostEdit->setText(QString::fromStdString(fenster_.ProxyHostEdit));
    ProxyPortEdit->setText(QString::fromStdString(fenster_.ProxyPortEdit));
    ZiehungsServerEdit->setText(QString::fromStdString(fenster_.ZiehungsServer));
    drawSource_->show();
}

void TForm1::readWindowSettings() {
    using WindowState = FensterEinstellungen::WindowState;
    fenster_.windowState = isMinimized()   ? WindowState::Minimised
                           : isMaximized() ? WindowState::Maximised
                                           : WindowState::Normal;
    if (fenster_.windowState != WindowState::Normal)
        return;
    fenster_.height = height();
    fenster_.width = width();
}

void TForm1::applyLanguage() {
    const QList<QAction*> items = languages_->actions();
    const int sprachindex = fenster_.Sprachindex;
    if (sprachindex < 1 || sprachindex > items.size())
        return;
    if (LanguageFiles::present(session_->Programmordner, sprachindex)) {
        items[sprachindex - 1]->trigger();
        return;
    }
    // Without its files the language changes no text: the menu ticks German,
    // which the window shows, and the stored choice stays as it is.
    items[0]->setChecked(true);
}

void TForm1::showTodaysDraw() {
    session_->display.setPickerDay(today_());
    SpeedButton5Click();
    drawStartupChart();
}

void TForm1::showDrawOf(int day) {
    session_->display.setPickerDay(day);
    SpeedButton5Click();
    drawStartupChart();
}

void TForm1::drawStartupChart() {
    SpeedButton2Click();
}

QWidget* TForm1::buildTippUebersicht() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetTippUebersicht");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildTopPanel());
    grid_ = new TippGrid(page);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(buildSidePanel("Panel2", "Label43", spacedOut(kProductName), ""));
    gridRow->addWidget(grid_, 1);
    gridRow->addWidget(buildSidePanel("Panel5", "Label44", spacedOut(kMakerName), kUpdateHint));
    layout->addLayout(gridRow, 1);
    auto* underSlip = new QHBoxLayout;
    underSlip->setContentsMargins(4, 0, 4, 0);
    addCommandButtons(CommandPlace::UnderSlip, underSlip, page);
    underSlip->addStretch(1);
    layout->addLayout(underSlip);
    layout->addWidget(buildBottomPanel());
    return page;
}

QWidget* TForm1::buildTopPanel() {
    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    auto* previous =
        speedButton("SpeedButton6", QStyle::SP_ArrowLeft, "vorhergehende Ziehung anzeigen", panel);
    auto* next =
        speedButton("SpeedButton7", QStyle::SP_ArrowRight, "nächste Ziehung anzeigen", panel);
    Label35 = drawLineLabel("Label35", panel);
    Label35->setAutoFillBackground(true);
    Label35->setBackgroundRole(QPalette::ToolTipBase);
    Label35->setForegroundRole(QPalette::ToolTipText);
    Label13 = new QLabel("Quersumme", panel);
    Label13->setObjectName("Label13");
    Label13->setTextFormat(Qt::PlainText);
    layout->addWidget(previous, 0, 0);
    layout->addWidget(Label35, 0, 1);
    layout->addWidget(next, 0, 2);
    auto* update = new QHBoxLayout;
    addCommandButtons(CommandPlace::TopPanel, update, panel);
    layout->addLayout(update, 0, 3);
    // Under the draw line, so the line keeps its full width at the designed size.
    layout->addWidget(Label13, 1, 1, 1, 2, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    connect(previous, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(next, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    return panel;
}

QWidget* TForm1::buildBottomPanel() {
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    UpDown8 = new UpDownSpinBox(session_->parameters.UpDown8, "UpDown8", "Edit80", panel);
    layout->addWidget(UpDown8);
    addCommandButtons(CommandPlace::BottomPanel, layout, panel);
    layout->addStretch(1);
    layout->addLayout(buildStatisticButtons(StatisticPlace::TippUebersicht, 1, panel));
    return panel;
}

QWidget* TForm1::buildDatenbank() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetDatenbank");
    auto* layout = new QVBoxLayout(page);
    auto* update = new QHBoxLayout;
    addCommandButtons(CommandPlace::Datenbank, update, page);
    update->addStretch(1);
    layout->addLayout(update);
    Label29 = drawLineLabel("Label29", page);
    layout->addWidget(Label29);

    auto* choice = new QHBoxLayout;
    DateTimePicker1 = new QDateEdit(page);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setDisplayFormat(ProcessFormats::kDateFormat);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setMinimumDate(DayCountDate::toQDate(DayCount::kEarliestSelectable));
    DateTimePicker1->setToolTip(
        "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden "
        "nicht berücksichtigt");
    auto* choose = speedButton("SpeedButton5", QStyle::SP_DialogApplyButton,
                               "Bewertung des Tipps für die Ziehung des gewählten Datums", page);
    choice->addWidget(DateTimePicker1);
    choice->addWidget(choose);
    choice->addStretch(1);
    layout->addLayout(choice);

    auto* maintenance = new QHBoxLayout;
    auto* enter = namedButton<QPushButton>("BitBtn8", "Eingeben",
                                           "manuelle eingaben der Ziehungsdaten.", page);
    auto* remove = namedButton<QPushButton>("BitBtn6", "Löschen",
                                            "Löschen der aktuell angezeigten Ziehung", page);
    maintenance->addWidget(enter);
    maintenance->addWidget(remove);
    maintenance->addStretch(1);
    layout->addLayout(maintenance);
    layout->addLayout(buildStatisticButtons(StatisticPlace::Datenbank, 3, page));
    addAnalysisButtons(layout, page);
    layout->addStretch(1);

    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm1::DateTimePicker1Change);
    connect(choose, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(enter, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    connect(remove, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    return page;
}

QWidget* TForm1::buildSidePanel(const char* panelName, const char* labelName, const QString& text,
                                const char* hint) {
    auto* panel = new QWidget;
    panel->setObjectName(panelName);
    auto* label = new VerticalLabel(labelName, text, panel);
    label->setToolTip(QString::fromUtf8(hint));
    // The product and maker names read the same in every language.
    label->setProperty(LanguageWalk::kTagProperty, 8);
    const QString page = QString::fromStdString(HerstellerSeite::adresse(session_->Programmordner));
    connect(label, &LinkLabel::clicked, this, [this, page] { LinkLabelClick(page); });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    return panel;
}

QWidget* TForm1::buildInternetOptionen() {
    auto* page = new QWidget;
    page->setObjectName("TabSheetInternetOptionen");
    auto* layout = new QVBoxLayout(page);
    auto* proxy = new QFormLayout;
    ProxyHostEdit = new QLineEdit(page);
    ProxyHostEdit->setObjectName("ProxyHostEdit");
    ProxyPortEdit = new QLineEdit(page);
    ProxyPortEdit->setObjectName("ProxyPortEdit");
    proxy->addRow("Proxy-Server", ProxyHostEdit);
    proxy->addRow("Proxy-Port", ProxyPortEdit);
    ZiehungsServerEdit = new QLineEdit(page);
    ZiehungsServerEdit->setObjectName("ZiehungsServerEdit");
    ZiehungsServerEdit->setToolTip(kDrawServerHint);
    proxy->addRow("Ziehungs-Server", ZiehungsServerEdit);
    layout->addLayout(proxy);
    drawSource_ = std::make_unique<DrawSourceWidgets>(*page, *layout, fenster_);
    layout->addWidget(UpdateScheduleBox::forThisInstallation(page));
    layout->addWidget(buildLinks(page));
    layout->addStretch(1);
    connect(ProxyHostEdit, &QLineEdit::textEdited, this, &TForm1::ProxyHostEditChange);
    connect(ProxyPortEdit, &QLineEdit::textEdited, this, &TForm1::ProxyPortEditChange);
    connect(ZiehungsServerEdit, &QLineEdit::editingFinished, this, &TForm1::ZiehungsServerEditExit);
    return page;
}

QWidget* TForm1::buildLinks(QWidget* page) {
    auto* links = new QWidget(page);
    auto* layout = new QVBoxLayout(links);
    layout->setContentsMargins(0, 8, 0, 0);
    const auto address = [this](const LinkItem& link) {
        return QString::fromStdString(
            HerstellerSeite::adresse(session_->Programmordner, link.abschnitt));
    };
    layout->addWidget(new QLabel(QString::fromUtf8(kUpdatesHeading), links));
    layout->addWidget(linkLabel(kUpdateLink.name, address(kUpdateLink), links));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QString::fromUtf8(kDrawsHeading), links));
    for (const LinkItem& link : kDrawLinks)
        layout->addWidget(linkLabel(link.name, address(link), links));
    return links;
}

LinkLabel* TForm1::linkLabel(const char* name, const QString& address, QWidget* parent) {
    auto* label = new LinkLabel(name, address, parent);
    label->showAsLink();
    // The address is this installation's; a language file must not replace it.
    label->setProperty(LanguageWalk::kTagProperty, 1);
    // The shown address is the one that opens, whatever changes the caption later.
    connect(label, &LinkLabel::clicked, this, [this, label] { LinkLabelClick(label->text()); });
    return label;
}

// One row of controls over the chart, so that the chart keeps the rest of the
// tab at the window's designed size.
void TForm1::buildDiagramm() {
    diagrammPage_ = new QWidget;
    diagrammPage_->setObjectName("TabSheetDiagramm");
    auto* layout = new QVBoxLayout(diagrammPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(0);
    controls->addWidget(buildStartdatumPicker());
    controls->addLayout(buildStatisticButtons(StatisticPlace::Diagramm, 0, diagrammPage_));
    controls->addStretch(1);
    layout->addLayout(controls);
    Chart1 = new StatisticsChartView(session_->chart, diagrammPage_);
    layout->addWidget(Chart1, 1);
    statisticsView_ =
        std::make_unique<WidgetStatisticsView>(*Chart1, *PageControl1, *diagrammPage_);
}

QDateEdit* TForm1::buildStartdatumPicker() {
    DateTimePicker2 = new QDateEdit(diagrammPage_);
    DateTimePicker2->setObjectName("DateTimePicker2");
    DateTimePicker2->setDisplayFormat(ProcessFormats::kDateFormat);
    DateTimePicker2->setCalendarPopup(true);
    DateTimePicker2->setMinimumDate(DayCountDate::toQDate(DayCount::kEarliestSelectable));
    DateTimePicker2->setDate(DayCountDate::toQDate(session_->Startdatum));
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, &TForm1::DateTimePicker2Change);
    return DateTimePicker2;
}

// Speed buttons on the chart tab, push buttons elsewhere; `columns` 0 is one row.
QLayout* TForm1::buildStatisticButtons(StatisticPlace place, int columns, QWidget* parent) {
    auto* layout = new QGridLayout;
    layout->setSpacing(columns ? 4 : 0);
    int index = 0;
    for (const StatisticControl& control : statisticControls()) {
        if (control.place != place)
            continue;
        const QString caption = QString::fromUtf8(control.caption);
        QAbstractButton* button = nullptr;
        if (place == StatisticPlace::Diagramm)
            button = namedButton<QToolButton>(control.name, caption, control.hint, parent);
        else
            button = namedButton<QPushButton>(control.name, caption, control.hint, parent);
        if (caption.isEmpty())
            button->setIcon(barChartIcon(parent->palette()));
        const int row = columns ? index / columns : 0;
        layout->addWidget(button, row, columns ? index % columns : index);
        ++index;
    }
    return layout;
}

void TForm1::connectStatistics() {
    for (const StatisticControl& control : statisticControls()) {
        auto* widget = findChild<QWidget*>(control.name);
        const auto handler = control.handler;
        const auto run = [this, handler] { (this->*handler)(); };
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, run);
        else if (auto* link = qobject_cast<LinkLabel*>(widget))
            connect(link, &LinkLabel::clicked, this, run);
        else
            qFatal("no statistic control %s", control.name);
    }
}

void TForm1::buildMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName("MainMenu1");
    // Items whose work another part of the window does stay disabled until it connects them.
    const auto item = [menu](const char* name, const QString& caption,
                             const QKeySequence& shortcut) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setEnabled(false);
        return action;
    };
    // The update and the import from files, both filling the draw file.
    QMenu* draws = menu->addMenu("&Ziehungsdaten laden");
    draws->setObjectName("Aktualisieren1");
    for (QAction* load :
         {item("ZiehungsdatenLaden", "Aus dem &Internet laden", QKeySequence("Ctrl+A")),
          item("ZiehungenImportieren", "Ziehungen aus Datei importieren...", QKeySequence())}) {
        menu->removeAction(load);
        draws->addAction(load);
    }
    item("Berechnen", "&Berechnen", QKeySequence("Ctrl+R"));
    QMenu* language = menu->addMenu("Sprache/&Language");
    language->setObjectName("Sprache");
    buildLanguageMenu(language);
    // Hidden from the menu, yet Ctrl+G submits: Qt turns off the shortcut of
    // an invisible action, so the item lives on the window instead.
    QAction* submit = item("Abgeben", "&Abgeben", QKeySequence("Ctrl+G"));
    menu->removeAction(submit);
    addAction(submit);
    QAction* close = item("Schliessen", "&Schließen", QKeySequence());
    close->setEnabled(true);
    connect(close, &QAction::triggered, this, &TForm1::SchliessenClick);
}

void TForm1::buildLanguageMenu(QMenu* menu) {
    languages_ = new QActionGroup(menu);
    for (std::size_t i = 0; i < kLanguageItems.size(); ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(kLanguageItems[i].caption));
        action->setObjectName(kLanguageItems[i].name);
        action->setCheckable(true);
        languages_->addAction(action);
        const int sprachindex = static_cast<int>(i) + 1;
        connect(action, &QAction::triggered, this,
                [this, sprachindex] { SpracheClick(sprachindex); });
    }
    menu->addSeparator();
    QAction* save = menu->addAction("Datei &speichern");
    save->setObjectName("Dateispeichern1");
    connect(save, &QAction::triggered, this, &TForm1::Dateispeichern1Click);
    QAction* load = menu->addAction("Datei &laden");
    load->setObjectName("DateiLaden1");
    connect(load, &QAction::triggered, this, &TForm1::DateiLaden1Click);
}

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    for (std::size_t panel = 0; panel < statusPanels_.size(); ++panel) {
        statusPanels_[panel] = new QLabel(bar);
        statusPanels_[panel]->setObjectName(QString("StatusBar1Panel%1").arg(panel));
        statusPanels_[panel]->setTextFormat(Qt::PlainText);
        statusPanels_[panel]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    statusPanels_[0]->setFixedWidth(kStatusPanelWidth);
    bar->addWidget(statusPanels_[0]);
    bar->addWidget(statusPanels_[1], 1);
    gewinnPanel_ = new QLabel(bar);
    gewinnPanel_->setObjectName("GewinnPanel");
    gewinnPanel_->setTextFormat(Qt::PlainText);
    // Room between the total and the window's edge.
    gewinnPanel_->setContentsMargins(4, 0, 8, 0);
    bar->addPermanentWidget(gewinnPanel_);
}

void TForm1::connectGrid() {
    connect(grid_, &TippGrid::cellEdited, this, &TForm1::Edit1Change);
    connect(grid_, &TippGrid::cellLeft, this, &TForm1::Edit1Exit);
    connect(grid_, &TippGrid::tippLabelClicked, this, &TForm1::Label30Click);
    connect(grid_, &TippGrid::editButtonClicked, this, &TForm1::TippEditClick);
}

void TForm1::connectStatusHints() {
    for (int row = 0; row < TTippSchein::kRows; ++row) {
        showHintInStatusBar(grid_->tippLabel(row));
        showHintInStatusBar(grid_->editButton(row));
    }
    for (QWidget* control : findChildren<QWidget*>())
        if (kStatusHintControls.contains(control->objectName()) ||
            kStatusHintControls.contains(control->property("associatedEdit").toString()))
            showHintInStatusBar(control);
}

void TForm1::connectDrawUpdate() {
    for (const char* name : {"BitBtn1", "SpeedButton10"}) {
        auto* button = findChild<QAbstractButton*>(name);
        button->setEnabled(true);
        connect(button, &QAbstractButton::clicked, this, &TForm1::ZahlorinClick);
    }
    auto* load = findChild<QAction*>("ZiehungsdatenLaden");
    load->setEnabled(true);
    connect(load, &QAction::triggered, this, &TForm1::ZahlorinClick);
    auto* import = findChild<QAction*>("ZiehungenImportieren");
    import->setEnabled(true);
    connect(import, &QAction::triggered, this, &TForm1::ZiehungenImportierenClick);
    // Hidden until a run shows it, and then it must take the click.
    auto* stop = findChild<QAbstractButton*>("SpeedButton8");
    stop->setEnabled(true);
    connect(stop, &QAbstractButton::clicked, this, &TForm1::SpeedButton8Click);
}

void TForm1::connectTippberechnung() {
    auto* button = findChild<QAbstractButton*>("BitBtn4");
    button->setEnabled(true);
    connect(button, &QAbstractButton::clicked, this, &TForm1::Label28Click);
    auto* calculate = findChild<QAction*>("Berechnen");
    calculate->setEnabled(true);
    connect(calculate, &QAction::triggered, this, &TForm1::Label28Click);
}

void TForm1::connectOnlineTipp() {
    online_ = std::make_unique<OnlineSubmission>(session_->Programmordner, this);
    online_->today = today_;
    online_->installerAddress = HerstellerSeite::adresse(session_->Programmordner, "klickrun");
    auto* button = findChild<QAbstractButton*>("OnlineTipp");
    button->setEnabled(true);
    connect(button, &QAbstractButton::clicked, this, &TForm1::OnlineTippClick);
    auto* submit = findChild<QAction*>("Abgeben");
    submit->setEnabled(true);
    connect(submit, &QAction::triggered, this, &TForm1::OnlineTippClick);
}

void TForm1::connectSlipCommands() {
    const std::pair<const char*, void (TForm1::*)()> handlers[] = {
        {"SpeedButton11", &TForm1::SpeedButton11Click},
        {"SpeedButton15", &TForm1::SpeedButton15Click},
        {"SpeedButton16", &TForm1::SpeedButton16Click},
        {"BitBtn7", &TForm1::BitBtn7Click},
        {"DruckenMitVorschau", &TForm1::DruckenMitVorschauClick},
        {"SpeedButton13", &TForm1::SpeedButton13Click},
    };
    for (const auto& [name, handler] : handlers) {
        auto* button = findChild<QAbstractButton*>(name);
        button->setEnabled(true);
        connect(button, &QAbstractButton::clicked, this, handler);
    }
}

// "Löschen aller Tipps" clicked: every unlocked row of the slip is emptied.
void TForm1::SpeedButton11Click() {
    session_->slip.clearUnlockedRows();
    showSlip();
}

// Save button under the slip: the slip goes into a tip file named after the next draw.
void TForm1::SpeedButton15Click() {
    // The file is named after the draw it is for, and Enddatum moves there.
    session_->display.setPickerDay(naechsterZiehungstag(session_->Enddatum()));
    showDraw();
    const std::optional<std::filesystem::path> file = TippDateiDialog::askSave(
        this, session_->Programmordner, TippDatei::proposedFileName(session_->Enddatum()));
    if (file)
        CoreErrorBox::run(this, [this, &file] { TippDatei::save(*file, session_->slip); });
}

// Open button under the slip: a tip file replaces the unlocked rows; the slip is checked.
void TForm1::SpeedButton16Click() {
    if (const auto file = TippDateiDialog::askOpen(this, session_->Programmordner)) {
        openTippDatei(*file);
        return;
    }
    SpeedButton5Click();
}

void TForm1::openTippDatei(const std::filesystem::path& file) {
    // The whole file is read and checked first: a file that fails leaves
    // the slip as it was.
    CoreErrorBox::run(this, [this, &file] {
        try {
            const TippDatei::Rows rows = TippDatei::read(file, QtWording());
            TippDatei::apply(session_->slip, rows);
        } catch (const quellmar::FormatError& refused) {
            QMessageBox::critical(this, kApplicationTitle,
                                  translated(kNoTipFile)
                                      .arg(QString::fromStdString(refused.file().string()))
                                      .arg(refused.line())
                                      .arg(QString::fromStdString(refused.reason())));
        }
    });
    showSlip();
    SpeedButton5Click();
}

std::vector<std::string> TForm1::tippListe() const {
    const NumoraSession& session = *session_;
    const int targetDay =
        TippListe::targetDay(session.display.aktuelleZiehung().day(), session.Enddatum());
    return TippListe::lines(session.slip, session.messages, targetDay);
}

// "Tipp ausdrucken" clicked: the slip is written as "Tipp.txt" and opened in the text viewer.
void TForm1::BitBtn7Click() {
    CoreErrorBox::run(this, [this] {
        documentOpener_->open(TippListe::save(session_->Programmordner, tippListe()));
    });
}

// "Drucken mit Vorschau..." clicked: the same tip list opens in the print preview.
void TForm1::DruckenMitVorschauClick() {
    CoreErrorBox::run(this, [this] { TippListePreview::open(this, tippListe()); });
}

// Lucky-number button clicked: the typed number becomes the seed of the random generator.
void TForm1::SpeedButton13Click() {
    constexpr int kTitleLine = 20;
    constexpr int kPromptLine = 21;
    const QString proposal = QString::number(Glueckszahl::proposal(*random_));
    QInputDialog box(this);
    box.setWindowTitle(QString::fromStdString(session_->messages.Meldung(kTitleLine)));
    box.setLabelText(QString::fromStdString(session_->messages.Meldung(kPromptLine)));
    box.setTextValue(proposal);
    // Cancelling takes the proposal.
    const QString answer = box.exec() == QDialog::Accepted ? box.textValue() : proposal;
    if (const auto status = Glueckszahl::apply(answer.toStdString(), *random_, session_->messages))
        setStatusText(1, QString::fromStdString(*status));
}

void TForm1::setDocumentOpener(std::unique_ptr<DocumentOpener> opener) {
    documentOpener_ = std::move(opener);
}

// "Tipp &abgeben": the slip is saved, a click script filled and Klickrun started.
void TForm1::OnlineTippClick() {
    if (!settings_)
        return;
    CoreErrorBox::run(this, [this] {
        online_->OnlineTippClick(*settings_, session_->slip, session_->Enddatum());
    });
}

void TForm1::showHintInStatusBar(QWidget* control) {
    control->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter)
        if (auto* control = qobject_cast<QWidget*>(watched))
            setStatusText(1, control->toolTip());
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::setStatusText(int panel, const QString& text) {
    statusPanels_[static_cast<std::size_t>(panel)]->setText(text);
}

QString TForm1::statusText(int panel) const {
    return statusPanels_[static_cast<std::size_t>(panel)]->text();
}

// Every change of the slip or the draw shows the prizes anew, so the rank
// column and the total never keep an earlier slip's texts.
void TForm1::showSlip() {
    grid_->showSlip(session_->slip);
    showPrizes();
}

void TForm1::showParameters() {
    parameterTabs_->showModel();
    UpDown8->showModel();
}

void TForm1::showDraw() {
    const DrawDisplay& display = session_->display;
    Label29->setText(QString::fromStdString(display.label29()));
    Label35->setText(Label29->text());
    Label13->setText(QString::fromStdString(display.label13()));
    const QSignalBlocker blocker(DateTimePicker1);
    DateTimePicker1->setDate(DayCountDate::toQDate(display.pickerDay()));
    showPrizes();
}

// A slip cell was typed into: its text goes into the slip at once.
void TForm1::Edit1Change(int row, int column, const QString& text) {
    session_->slip.setCell(row, column, text.toStdString());
    showSlip();
}

// The focus left a slip cell: the slip is checked against the current draw.
void TForm1::Edit1Exit() {
    checkSlip();
}

// A row's label clicked: the row is locked or unlocked (red font = locked).
void TForm1::Label30Click(int row) {
    session_->slip.toggleLock(row);
    showSlip();
}

TForm6& TForm1::form6() {
    if (!form6_)
        form6_ = std::make_unique<TForm6>(*random_, session_->Programmordner, this);
    return *form6_;
}

// A row's edit button: the number list shows the row; OK writes the checked numbers.
void TForm1::TippEditClick(int row) {
    zahlenwahl_.showRow(session_->slip, row, session_->messages);
    if (form6().showModal(zahlenwahl_) == Zahlenwahl::Ergebnis::OK)
        zahlenwahl_.writeRow(session_->slip, row);
    zahlenwahl_.endRowEdit(session_->messages);
    showSlip();
}

// Draw chooser: the draw of the picker's date (or the next one) is shown, the slip checked.
void TForm1::SpeedButton5Click() {
    beginCommand();
    CoreErrorBox::run(this, [this] {
        NumoraSession& session = *session_;
        showChosenDraw(session.display.ziehungWaehlen(session.display.pickerDay()));
    });
}

// Left arrow clicked: the previous draw is shown and the slip checked against it.
void TForm1::SpeedButton6Click() {
    beginCommand();
    CoreErrorBox::run(this, [this] { showChosenDraw(session_->display.previous(), false); });
}

// Right arrow clicked: the next draw is shown and the slip checked against it.
void TForm1::SpeedButton7Click() {
    beginCommand();
    CoreErrorBox::run(this, [this] { showChosenDraw(session_->display.next(), false); });
}

// Draw entry clicked: TForm3 edits the draw of the picker's date and the edited draw is stored.
void TForm1::BitBtn8Click() {
    beginCommand();
    CoreErrorBox::run(this, [this] {
        showChosenDraw(session_->display.manualEntry(
            [this](const TZiehung& buffer) { return form3_->edit(buffer, this); }));
    });
}

// Delete button on "Datenbank": all records of the shown draw's date leave the file.
void TForm1::BitBtn4Click() {
    beginCommand();
    CoreErrorBox::run(this, [this] {
        DrawDisplay::Outcome outcome;
        {
            const WaitCursor hourglass;
            outcome = session_->display.deleteCurrent();
        }
        showChosenDraw(outcome);
    });
}

// "Tipps berechnen" clicked: a new slip is calculated, or the running calculation is stopped.
void TForm1::Label28Click() {
    // A back-test calculates its own slips meanwhile.
    if (parameterBacktest_ || drawBacktest_)
        return;
    const bool outermost = !calculationRunning_;
    if (outermost)
        beginCommand();
    calculationRunning_ = true;
    const bool completed = CoreErrorBox::run(this, [this] {
        TippberechnungWidgets window(*this);
        Tippberechnung calculation(session_->calculationParts(), window, *random_,
                                   *statisticsView_);
        calculation.setZahlenwahl(zahlenwahl_);
        calculation.Label28Click();
    });
    if (!outermost)
        return;
    calculationRunning_ = false;
    // The rows written so far and the draw the run left must be shown.
    if (!completed) {
        showSlip();
        showDraw();
    }
    if (std::exchange(closeAfterCalculation_, false))
        close();
}

void TForm1::connectAnalysis() {
    const std::pair<const char*, void (TForm1::*)()> handlers[] = {
        {"SpeedButton4", &TForm1::SpeedButton4Click},
        {"BitBtn9", &TForm1::BitBtn9Click},
        {"BitBtn19", &TForm1::BitBtn19Click},
    };
    for (const auto& [name, handler] : handlers) {
        auto* button = findChild<QAbstractButton*>(name);
        button->setEnabled(true);
        connect(button, &QAbstractButton::clicked, this, handler);
    }
}

bool TForm1::busyWithRun() const {
    return calculationRunning_ || parameterBacktest_ || drawBacktest_;
}

void TForm1::setReportOpener(std::unique_ptr<ReportOpener> opener) {
    reportOpener_ = std::move(opener);
}

void TForm1::showDrawLines(const QString& label29, const QString& label13) {
    Label29->setText(label29);
    Label35->setText(label29);
    Label13->setText(label13);
}

// History search clicked: earlier hits of the slip's rows are searched in the draw file.
void TForm1::SpeedButton4Click() {
    // The search and a running calculation would share the current draw.
    if (busyWithRun())
        return;
    CoreErrorBox::run(this, [this] {
        AnalysisWidgets window(*this);
        DrawHistorySearch search(session_->calculationParts(), window);
        search.SpeedButton4Click();
        showSlip();
        if (!search.label29().empty())
            showDrawLines(QString::fromStdString(search.label29()),
                          QString::fromStdString(search.label13()));
        statisticsView_->chartChanged();
    });
}

// Parameter back-test: weekly slips from the picker's date are scored (or the run stops).
void TForm1::BitBtn9Click() {
    if (parameterBacktest_) {
        parameterBacktest_->requestStop();
        return;
    }
    if (busyWithRun())
        return;
    auto* button = findChild<QAbstractButton*>("BitBtn9");
    const QString caption = button->text();
    button->setText(QString::fromStdString(session_->messages.Meldung(kStoppenLine)));
    CoreErrorBox::run(this, [this] {
        AnalysisWidgets window(*this);
        ParameterBacktest backtest(session_->calculationParts(), session_->Programmordner, window,
                                   *reportOpener_, *random_);
        backtest.setRowPriceSetting(fenster_.Reihenpreis);
        parameterBacktest_ = &backtest;
        const auto clear = qScopeGuard([this] { parameterBacktest_ = nullptr; });
        backtest.BitBtn9Click(today_());
    });
    button->setText(caption);
    showAnalysisEnd();
}

// Draw back-test: each draw is compared with earlier and next draws (or the run stops).
void TForm1::BitBtn19Click() {
    if (drawBacktest_) {
        drawBacktest_->requestStop();
        return;
    }
    if (busyWithRun())
        return;
    CoreErrorBox::run(this, [this] {
        AnalysisWidgets window(*this);
        DrawBacktest backtest(session_->calculationParts(), session_->Programmordner, window,
                              *reportOpener_);
        backtest.setRowPriceSetting(fenster_.Reihenpreis);
        drawBacktest_ = &backtest;
        const auto clear = qScopeGuard([this] { drawBacktest_ = nullptr; });
        backtest.BitBtn19Click();
    });
    showAnalysisEnd();
}

// What a back-test left: the slip, the current draw, the parameters and the
// chart of the last statistic it ran.
void TForm1::showAnalysisEnd() {
    showSlip();
    showDraw();
    showParameters();
    statisticsView_->chartChanged();
    if (std::exchange(closeAfterCalculation_, false))
        close();
}

// The end date was changed: it becomes Enddatum of statistics and calculation.
void TForm1::DateTimePicker1Change(const QDate& date) {
    session_->display.setPickerDay(DayCountDate::fromQDate(date));
}

// "&Datenbank aktualisieren" or Ctrl+A: newer draws are fetched from the
// operator's archives or from the draw server, as the settings choose.
void TForm1::ZahlorinClick() {
    beginCommand();
    // Ctrl+A leaves the focus in an address field: what it holds counts.
    ZiehungsServerEditExit();
    drawSource_->take();
    if (fenster_.Quelle == FensterEinstellungen::Ziehungsquelle::Archiv) {
        loadFromArchives();
        return;
    }
    std::optional<DrawUpdate::Unreachable> unreachable;
    std::vector<TZiehung> before;
    const bool completed = CoreErrorBox::run(this, [this, &unreachable, &before] {
        NumoraSession& session = *session_;
        before = session.drawFile.readAll();
        DrawUpdateWidgets window(*this);
        DrawUpdate update(session.drawFile, session.display, session.messages, *http_, window);
        showChosenDraw(update.run(fenster_.ZiehungsServer, today_()));
        unreachable = update.unreachable();
    });
    // The labels may still show a draw of the broken-off run.
    if (!completed)
        showDraw();
    CoreErrorBox::run(this, [this, &before] { showTipFileWins(before); });
    if (unreachable)
        QMessageBox::warning(this, kApplicationTitle,
                             translated(kServerUnreachable)
                                 .arg(QString::fromStdString(unreachable->address),
                                      QString::fromStdString(unreachable->reason)));
}

void TForm1::offerHistoryLoad() {
    bool empty = false;
    CoreErrorBox::run(this, [this, &empty] {
        empty = session_->drawFile.exists() && session_->drawFile.readAll().empty() &&
                session_->drawFile.damagedRecords().empty();
    });
    if (!empty)
        return;
    if (QMessageBox::question(this, kApplicationTitle, translated(kOfferHistory),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes) == QMessageBox::Yes) {
        drawSource_->take();
        loadFromArchives();
        return;
    }
    setStatusText(1, translated(kNoDrawsYet));
    statusBar()->setToolTip(translated(kHowToGetDraws));
}

void TForm1::loadFromArchives() {
    std::optional<ArchiveUpdate::Summary> summary;
    std::vector<TZiehung> before;
    CoreErrorBox::run(this, [this, &summary, &before] {
        NumoraSession& session = *session_;
        const QString port = ProxyPortEdit->text();
        bool portOk = false;
        const uint portNumber = port.toUInt(&portOk);
        if (!ProxyHostEdit->text().isEmpty() && (!portOk || portNumber > 65535))
            throw quellmar::ConversionError(port.toStdString(), "port number");
        session.drawFile.createIfMissing();
        before = session.drawFile.readAll();
        const QtWording wording;
        ArchiveUpdate update(session.drawFile, *http_, fenster_.ZiehungsArchive, wording);
        update.setProxy(ProxyHostEdit->text().toStdString(),
                        static_cast<std::uint16_t>(portNumber));
        DrawUpdateWidgets window(*this);
        window.setRunning(true);
        // The progress window has its own "Abbrechen".
        SpeedButton8Click();
        ArchiveLoadProgress progress(this);
        try {
            summary = update.run(today_(), &progress);
        } catch (...) {
            window.setRunning(false);
            throw;
        }
        window.setRunning(false);
    });
    // A day after every draw chooses the newest one.
    CoreErrorBox::run(
        this, [this] { showChosenDraw(session_->display.ziehungWaehlen(DayCount::kLastDay)); });
    if (summary)
        reportArchiveUpdate(*summary);
    CoreErrorBox::run(this, [this, &before] { showTipFileWins(before); });
}

// The status bar says what was done; what went wrong or differs, a message.
void TForm1::reportArchiveUpdate(const ArchiveUpdate::Summary& summary) {
    const std::vector<TZiehung> draws = session_->drawFile.readAll();
    const std::optional<int> newest =
        draws.empty() ? std::nullopt : std::optional<int>(draws.back().day());
    QString status = QString::fromStdString(ArchiveUpdateMessage::done(
        summary.drawsStored(), newest, ProcessFormats::weekdayNames(), QtWording()));
    if (summary.stopped)
        status += " – " + translated(kLoadStopped);
    // The narrow panel has the answer of the last archive, as the server
    // update shows its answers; the wide one what was done.
    if (!summary.archives.empty())
        setStatusText(0, QString("%1 %2")
                             .arg(summary.archives.back().statusCode)
                             .arg(QString::fromStdString(summary.archives.back().statusText)));
    setStatusText(1, status);
    QStringList problems;
    for (const ArchiveUpdate::Archive& archive : summary.archives)
        if (!archive.read())
            problems << QString::fromStdString(ArchiveUpdateMessage::failure(archive, QtWording()));
    if (summary.stale)
        problems << QString::fromStdString(
            ArchiveUpdateMessage::stale(*summary.stale, QtWording()));
    for (const ArchiveUpdate::Conflict& conflict : summary.conflicts)
        problems << QString::fromStdString(ArchiveUpdateMessage::conflict(conflict, QtWording()));
    for (const std::string& problem : summary.payoutProblems)
        problems << QString::fromStdString(problem);
    if (!problems.isEmpty())
        QMessageBox::warning(this, kApplicationTitle, problems.join("\n\n"));
}

// Stop button of the update clicked: the update ends after the request under way.
void TForm1::SpeedButton8Click() {
    findChild<QAbstractButton*>("SpeedButton8")->hide();
}

// "Ziehungen aus Datei importieren...": the history files are merged into the draw file.
void TForm1::ZiehungenImportierenClick() {
    beginCommand();
    const std::vector<std::filesystem::path> files =
        DrawImportDialog::askFiles(this, session_->Programmordner);
    if (files.empty())
        return;
    std::optional<DrawImport::Summary> summary;
    std::vector<TZiehung> before;
    CoreErrorBox::run(this, [this, &files, &summary, &before] {
        before = session_->drawFile.readAll();
        DrawImportProgress progress(this);
        summary = DrawImport::run(session_->drawFile, files, &progress);
    });
    if (summary) {
        QString text = QString::fromStdString(DrawImportMessage::text(*summary, QtWording()));
        if (const QString payouts = PrizeTexts::importedPayouts(*summary); !payouts.isEmpty())
            text += "\n\n" + payouts;
        if (summary->refused().empty() && summary->payoutProblems().empty() && !summary->stopped)
            QMessageBox::information(this, kApplicationTitle, text);
        else
            QMessageBox::warning(this, kApplicationTitle, text);
    }
    // A day after every draw chooses the newest one.
    CoreErrorBox::run(
        this, [this] { showChosenDraw(session_->display.ziehungWaehlen(DayCount::kLastDay)); });
    if (summary)
        CoreErrorBox::run(this, [this, &before] { showTipFileWins(before); });
}

// The start date was changed: it becomes Startdatum of the statistics.
void TForm1::DateTimePicker2Change(const QDate& date) {
    session_->Startdatum = DayCountDate::fromQDate(date);
}

template <class Statistics> void TForm1::runStatistic(void (Statistics::*statistic)()) {
    beginCommand();
    CoreErrorBox::run(this, [this, statistic] {
        Statistics statistics(session_->statisticsParts(), *statisticsView_);
        (statistics.*statistic)();
    });
}

void TForm1::showChartTab() {
    statisticsView_->showChartTab();
}

// Frequency button clicked: the chart shows how often each number was drawn.
void TForm1::SpeedButton2Click() {
    runStatistic(&NumberStatistics::numberFrequency);
}

// Frequency link on "Berechnung" clicked: the chart tab opens with the number frequency.
void TForm1::SpeedButton26Click() {
    showChartTab();
    SpeedButton2Click();
}

// "Ausstehende" clicked: the chart shows how many draws each number has been overdue.
void TForm1::Button5Click() {
    runStatistic(&NumberStatistics::overdue);
}

// "QS" clicked: the chart shows the distribution of the cross sums.
void TForm1::SpeedButton9Click() {
    runStatistic(&NumberStatistics::crossSum);
}

// "Quersummenverteilung" link clicked: the chart tab opens with the cross sums.
void TForm1::Label88Click() {
    showChartTab();
    SpeedButton9Click();
}

// n° CHANCE frequency button clicked: the chart shows how often each chance number was drawn.
void TForm1::SpeedButton3Click() {
    runStatistic(&NumberStatistics::chanceFrequency);
}

// n° CHANCE link clicked: the chart tab opens with the chance-number frequency.
void TForm1::SuperseltenClick() {
    showChartTab();
    SpeedButton3Click();
}

// "Powerball ausstehende" clicked: the chart shows how long each chance number has been overdue.
void TForm1::Button8Click() {
    runStatistic(&NumberStatistics::chanceOverdue);
}

// Overdue n° CHANCE link clicked: the chart shows how long each chance number has been overdue.
void TForm1::SuperAusClick() {
    Button8Click();
}

// "Verteilung der Tipps" clicked: the chart shows how often each number occurs in the slip.
void TForm1::Button6Click() {
    runStatistic(&NumberStatistics::slipDistribution);
}

// "Paare suchen" clicked: the chart shows the neighbouring pairs of the draws.
void TForm1::Button2Click() {
    runStatistic(&RunStatistics::pairs);
}

// Pairs link clicked: the chart tab opens with the neighbouring pairs.
void TForm1::Label89Click() {
    showChartTab();
    Button2Click();
}

// "Dreier suchen" clicked: the chart shows the triples of the draws.
void TForm1::Button3Click() {
    runStatistic(&RunStatistics::triples);
}

// Triples link clicked: the chart tab opens with the triples.
void TForm1::Label91Click() {
    showChartTab();
    Button3Click();
}

// "Vierer suchen" clicked: the chart shows the quads of the draws.
void TForm1::Button4Click() {
    runStatistic(&RunStatistics::quads);
}

// Quads link clicked: the chart tab opens with the quads.
void TForm1::Label90Click() {
    showChartTab();
    Button4Click();
}

// A language item chosen: its language files and translations apply; the
// choice is kept. A file that is refused changes nothing: the texts, the
// tick and the stored choice stay those of the language shown before.
void TForm1::SpracheClick(int sprachindex) {
    const std::filesystem::path file =
        LanguageFiles::sprachdatei(session_->Programmordner, sprachindex).value();
    const QString before = QtTranslations::currentCode();
    useTranslations(QString::fromUtf8(LanguageFiles::code(sprachindex)));
    if (!applyLanguageFile(file)) {
        useTranslations(before);
        const QList<QAction*> items = languages_->actions();
        items[shownSprachindex_ >= 1 ? shownSprachindex_ - 1 : 0]->setChecked(true);
        return;
    }
    Sprachdatei = file;
    shownSprachindex_ = sprachindex;
    languages_->actions()[sprachindex - 1]->setChecked(true);
    fenster_.Sprachindex = sprachindex;
}

void TForm1::useTranslations(const QString& code) {
    QtTranslations::use(code);
    QtTranslations::useProgramTexts(
        LanguageFiles::anyCase(session_->Programmordner, LanguageFiles::kFolder), code);
}

// "Datei &laden" chosen: the current language file is applied again.
void TForm1::DateiLaden1Click() {
    if (!Sprachdatei.empty())
        applyLanguageFile(Sprachdatei);
}

// False only when the file was refused (too large, unreadable); a language
// without its files changes no text and counts as applied.
bool TForm1::applyLanguageFile(const std::filesystem::path& file) {
    bool applied = false;
    if (!CoreErrorBox::run(this,
                           [this, &file, &applied] { applied = languageSwitcher().apply(file); }))
        return false;
    if (!applied)
        return true;
    // The labels that show the draw and the slip's results get their values
    // back, in the language's words, weekdays and number format.
    session_->display.setWeekdayNames(ProcessFormats::weekdayNames(QtTranslations::currentCode()));
    showDraw();
    showSlip();
    session_->chart.rewordBottomAxisTitle();
    Chart1->refresh();
    // A calculation restores this caption when it ends, in the language
    // shown; while one runs, the button keeps offering to stop it.
    if (auto* button = findChild<QAbstractButton*>("BitBtn4")) {
        session_->BerechnenCaption = button->text().toStdString();
        if (session_->BerechnungLaeuft)
            button->setText(QString::fromStdString(session_->messages.Meldung(kStoppenLine)));
    }
    return true;
}

// "Datei &speichern": the base list and its ".trans" pairs go to a chosen file.
void TForm1::Dateispeichern1Click() {
    QFileDialog dialog(this, QString(), QString(), "Textdatei (*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::filesystem::path file = dialog.selectedFiles().constFirst().toStdString();
    CoreErrorBox::run(this, [this, &file] { languageSwitcher().save(file); });
}

LanguageSwitcher& TForm1::languageSwitcher() {
    if (!language_)
        language_ = std::make_unique<LanguageSwitcher>(
            session_->Programmordner, session_->messages, [this] { return languageWindows(); },
            this);
    return *language_;
}

std::vector<QWidget*> TForm1::languageWindows() {
    // In the order the windows come to exist at start.
    return {this, form3_.get(), &form6(), &online_->QKSForm()};
}

// "Schließen" chosen: the window closes and the settings are saved.
void TForm1::SchliessenClick() {
    close();
}

// The proxy host was typed: the update uses it from its next request.
void TForm1::ProxyHostEditChange(const QString& text) {
    fenster_.ProxyHostEdit = text.toStdString();
}

// The proxy port was typed: the update uses it from its next request.
void TForm1::ProxyPortEditChange(const QString& text) {
    fenster_.ProxyPortEdit = text.toStdString();
}

// The focus left "Ziehungs-Server": a usable address is kept, another one refused with its reason.
void TForm1::ZiehungsServerEditExit() {
    const QString typed = ZiehungsServerEdit->text();
    const QString inUse = QString::fromStdString(fenster_.ZiehungsServer);
    if (typed == inUse)
        return;
    const std::optional<std::string> problem =
        DrawServerAddress::problem(typed.toStdString(), QtWording());
    if (!problem) {
        fenster_.ZiehungsServer = typed.toStdString();
        return;
    }
    // Put back first: the message box takes the focus, and the field must not
    // report the same text a second time.
    ZiehungsServerEdit->setText(inUse);
    QMessageBox::warning(
        this, kApplicationTitle,
        translated(kUnusableDrawServer).arg(typed, QString::fromStdString(*problem), inUse));
}

// A link label on "Internet-Optionen" clicked: its page opens in the browser.
void TForm1::LinkLabelClick(const QString& address) {
    // The system's handler reports its own failures.
    QDesktopServices::openUrl(QUrl(address));
}

void TForm1::closeEvent(QCloseEvent* event) {
    // An update under way ends after its current request.
    SpeedButton8Click();
    if (calculationRunning_) {
        closeAfterCalculation_ = true;
        Label28Click(); // the running calculation's stop
        event->ignore();
        return;
    }
    // A back-test stops at its next step and closes the window when it has
    // put CheckBox20 and the loosened parameters back.
    if (parameterBacktest_ || drawBacktest_) {
        closeAfterCalculation_ = true;
        if (parameterBacktest_)
            parameterBacktest_->requestStop();
        if (drawBacktest_)
            drawBacktest_->requestStop();
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

// The window closes: every setting and the slip are saved once.
void TForm1::FormClose() {
    if (!settings_ || settingsSaved_)
        return;
    settingsSaved_ = true;
    readWindowSettings();
    EinstellungenSpeichern(*settings_, *session_, fenster_);
}

void TForm1::showChosenDraw(DrawDisplay::Outcome outcome, bool reportDamage) {
    if (outcome == DrawDisplay::Outcome::FileMissing) {
        QMessageBox::information(this, kApplicationTitle, kReadDrawsFirst);
        return;
    }
    showDraw();
    checkSlip();
    if (reportDamage)
        reportDamagedRecords();
}

// Every reader skips a damaged record; the user hears of them once per
// opening of the file, not once per record.
void TForm1::reportDamagedRecords() {
    const DrawFile& file = session_->drawFile;
    if (const auto text =
            DamagedRecordsMessage::text(file.path(), file.damagedRecords(), QtWording()))
        QMessageBox::warning(this, kApplicationTitle, QString::fromStdString(*text));
    const PayoutTable payouts = PayoutStore(session_->Programmordner).load();
    if (!payouts.problems().empty()) {
        QStringList lines;
        for (const std::string& problem : payouts.problems())
            lines << QString::fromStdString(problem);
        QMessageBox::warning(this, kApplicationTitle, lines.join('\n'));
    }
}

// What the command before left in the status bar (a finished update's
// "Connection refused", say) is not this command's news.
void TForm1::beginCommand() {
    for (QLabel* panel : statusPanels_)
        panel->clear();
}

void TForm1::checkSlip() {
    session_->Komplettcheck();
    showSlip();
}

void TForm1::showPrizes() {
    const DrawDisplay& display = session_->display;
    SlipWinnings winnings;
    if (session_->AutoPruefung && display.hasCurrent()) {
        if (!payoutCache_)
            payoutCache_ = std::make_unique<PayoutCache>(session_->Programmordner);
        winnings = SlipWinnings::evaluate(session_->slip, display.aktuelleZiehung(),
                                          payoutCache_->table().find(display.aktuelleZiehung().day()));
    }
    grid_->showPrizes(PrizeTexts::rows(winnings));
    gewinnPanel_->setText(PrizeTexts::slipTotal(winnings));
}

void TForm1::showTipFileWins(const std::vector<TZiehung>& before) {
    const std::vector<TipFileWins::Win> wins = TipFileWins::find(
        session_->Programmordner, TipFileWins::newDraws(before, session_->drawFile.readAll()),
        PayoutStore(session_->Programmordner).load(), today_());
    if (!wins.empty())
        QMessageBox::information(this, kApplicationTitle, PrizeTexts::tipFileWins(wins));
}

void TForm1::playHitSound() {
    sound_->play(session_->Programmordner / Tonname);
}

} // namespace numora
