#pragma once

#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/ArchiveUpdateMessage.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawDisplay.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/generator/Zahlenwahl.h"
#include "numora/shell/FensterEinstellungen.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/shell/NumoraSession.h"
#include "platform/sound/SoundPlayer.h"

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QActionGroup;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace quellmar {
class HttpClient;
class RegistryStore;
} // namespace quellmar

namespace numora {

class DocumentOpener;
class DrawBacktest;
class DrawSourceWidgets;
class SecondDrawWidgets;
struct DrawPayouts;
class LanguageSwitcher;
class LinkLabel;
class OnlineSubmission;
class ParameterBacktest;
class ParameterTabs;
class PayoutCache;
class ReportOpener;
class ResultText;
class StatisticsChartView;
class TForm3;
class TForm6;
class TippGrid;
class UpDownSpinBox;
class WidgetStatisticsView;

// Numora's main window: the slip grid, the calculation parameters, the draw
// display and the draw maintenance, bound to one NumoraSession. The handlers
// keep their established names and only call the core and report its errors.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kApplicationTitle = "Quellmars Loto France";
    static constexpr const char* kCaption = "Quellmars Zahlorin Loto France";
    // The hit sound, looked for in the program folder.
    std::string Tonname = "yippee.wav";

    // `programmordner` holds "Numora.dat" and the sound; without a player the
    // system's sound output is used. The random numbers are seeded from
    // `clock`, by default a high-resolution counter; the calendar day comes
    // from `today`, by default the machine's clock.
    explicit TForm1(std::filesystem::path programmordner,
                    std::unique_ptr<quellmar::SoundPlayer> sound = nullptr,
                    RandomGenerator::Clock clock = {}, DayCount::Today today = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The creation handler: the formats, the designed start values, the
    // settings from `settings` (kept for the close), the draw file and the
    // dates. A draw file that cannot be created is reported and ends the
    // handler there; the window stays usable.
    void FormCreate(quellmar::RegistryStore& settings);
    // Executes the menu item of the restored language, if it names one.
    void applyLanguage();
    // Chooses today's draw (or the newest), checks the slip against it and
    // draws the frequency chart.
    void showTodaysDraw();
    // At the start, instead of today's: the draw of `day`, or the next one.
    void showDrawOf(int day);
    // A tip file handed to the program (opened from the file manager) is
    // loaded as "Tipp laden" loads a chosen one.
    void openTippDatei(const std::filesystem::path& file);
    // The number frequency chart of the start.
    void drawStartupChart();

    NumoraSession& session() { return *session_; }
    const FensterEinstellungen& fensterEinstellungen() const { return fenster_; }
    TForm3& form3() { return *form3_; }
    // The "Diagramm" tab with Chart1, its buttons and DateTimePicker2.
    QWidget* diagrammPage() const { return diagrammPage_; }
    StatisticsChartView& chart1() const { return *Chart1; }
    // Panel 0 (150 pixels) and panel 1 (the rest) of StatusBar1.
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;
    // Moving the mouse over `control` puts its hint into panel 1.
    void showHintInStatusBar(QWidget* control);

    // Show the session's current state again after the core changed it.
    void showSlip();
    void showParameters();
    void showDraw();
    // Label29, Label35 and Label13 show a draw other than the chosen one.
    void showDrawLines(const QString& label29, const QString& label13);
    // How the back-tests open their report; the desktop's handler by default.
    void setReportOpener(std::unique_ptr<ReportOpener> opener);
    // How "Tipp ausdrucken" opens the list; the desktop's handler by default.
    void setDocumentOpener(std::unique_ptr<DocumentOpener> opener);

    // The grid.
    void Edit1Change(int row, int column, const QString& text);
    void Edit1Exit();
    void Label30Click(int row);
    // The row editor: the row's numbers in the number choice list TForm6;
    // after OK its checked numbers, lowest first, are the row's numbers.
    void TippEditClick(int row);
    // The number choice list, shared by the row editor and the calculation.
    TForm6& form6();
    // The slip's commands under the grid: "Löschen aller Tipps" (locked rows
    // stay), saving and loading a tip file, the printout list and the lucky
    // number.
    void SpeedButton11Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void BitBtn7Click();
    // The same list in the print preview, from which the user prints it.
    void DruckenMitVorschauClick();
    void SpeedButton13Click();
    // The draw display and maintenance.
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void BitBtn8Click();
    void BitBtn4Click();
    // "Tipps berechnen" (BitBtn4, Ctrl+R): calculates the slip, or stops the
    // running calculation.
    void Label28Click();
    // "Tipps in DB suchen" and the two historical analyses of "Datenbank". A
    // second click on a running analysis's button stops it.
    void SpeedButton4Click();
    void BitBtn9Click();
    void BitBtn19Click();
    void DateTimePicker1Change(const QDate& date);
    void DateTimePicker2Change(const QDate& date);
    // The statistics and the controls that start them; the Click handlers of
    // the links and small buttons show the "Diagramm" tab first.
    void SpeedButton2Click();
    void SpeedButton26Click();
    void Button5Click();
    void SpeedButton9Click();
    void Label88Click();
    void SpeedButton3Click();
    void SuperseltenClick();
    void Button8Click();
    void SuperAusClick();
    void Button6Click();
    void Button2Click();
    void Label89Click();
    void Button3Click();
    void Label91Click();
    void Button4Click();
    void Label90Click();
    // The internet update of the draw file and its stop button.
    void ZahlorinClick();
    void SpeedButton8Click();
    // At start, once: an empty draw file gets the offer to load the whole
    // history from the operator's archives; "Nein" leaves a status bar text
    // that says how to get draws.
    void offerHistoryLoad();
    // "Ziehungen aus Datei importieren...": the operator's history files, CSV
    // or zip, into the draw file; a summary, then the newest draw.
    void ZiehungenImportierenClick();
    // "Tipp abgeben" (OnlineTipp, Ctrl+G): the slip goes to the portal through Klickrun.
    void OnlineTippClick();
    OnlineSubmission& onlineSubmission() { return *online_; }
    // The menu and the "Internet-Optionen" tab.
    // The language items: Sprachdatei, the tick, the texts, then Sprachindex.
    void SpracheClick(int sprachindex);
    // "Datei &laden": applies Sprachdatei again; nothing before a language was chosen.
    void DateiLaden1Click();
    // "Datei &speichern": the base list of all windows and its ".trans" pairs.
    void Dateispeichern1Click();
    // The file of the language chosen last; empty until one was.
    std::filesystem::path Sprachdatei;
    // The menu index of the language the window shows; 0 for the designed texts.
    int shownSprachindex_ = 0;
    LanguageSwitcher& languageSwitcher();
    // The windows that take a language, in the order they come to exist.
    std::vector<QWidget*> languageWindows();
    void SchliessenClick();
    void ProxyHostEditChange(const QString& text);
    void ProxyPortEditChange(const QString& text);
    // Leaving the draw server field: a usable address is taken, any other is
    // reported and the field shows the address in use again.
    void ZiehungsServerEditExit();
    // Opens the address that the clicked label shows.
    void LinkLabelClick(const QString& address);
    // Saves the settings, once per run, whichever way the window closes.
    void FormClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The slip as the printout's lines; a row that is no number throws.
    std::vector<std::string> tippListe() const;
    void buildMenu();
    void buildStatusBar();
    QWidget* buildTippUebersicht();
    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    QWidget* buildDatenbank();
    QWidget* buildInternetOptionen();
    QWidget* buildLinks(QWidget* page);
    QWidget* buildSidePanel(const char* panelName, const char* labelName, const QString& text,
                            const char* hint);
    LinkLabel* linkLabel(const char* name, const QString& address, QWidget* parent);
    void buildLanguageMenu(QMenu* menu);
    void buildDiagramm();
    QDateEdit* buildStartdatumPicker();
    // The statistics' buttons of one page, in a row or a grid of `columns`.
    enum class StatisticPlace : int;
    struct StatisticControl;
    // Every control that starts a statistic: its page, caption, hint and handler.
    static const std::vector<StatisticControl>& statisticControls();
    QLayout* buildStatisticButtons(StatisticPlace place, int columns, QWidget* parent);
    void connectStatistics();
    template <class Statistics> void runStatistic(void (Statistics::*statistic)());
    void showChartTab();
    void showWindowSettings();
    void readWindowSettings();
    bool createDrawFile();
    void connectGrid();
    void connectStatusHints();
    void connectDrawUpdate();
    // The update from the operator's archives, with its progress and messages.
    void loadFromArchives();
    void reportArchiveUpdate(const ArchiveUpdate::Summary& summary);
    void showArchiveStatus(const ArchiveUpdate::Summary& summary,
                           const ArchiveUpdateMessage::Controls& controls);
    ArchiveUpdateMessage::Controls archiveControls() const;
    // Line `line` of the message table.
    QString meldung(int line) const;
    void connectTippberechnung();
    void connectOnlineTipp();
    void connectSlipCommands();
    void connectAnalysis();
    bool busyWithRun() const;
    void showAnalysisEnd();
    // Shows what a choice of the draw brought and checks the slip against it.
    // Stepping through the draws does not repeat the message on damaged records.
    void showChosenDraw(DrawDisplay::Outcome outcome, bool reportDamage = true);
    // One message naming the damaged records of the draw file, if it has any.
    void reportDamagedRecords();
    void checkSlip();
    void useTranslations(const QString& code);
    bool applyLanguageFile(const std::filesystem::path& file);
    std::optional<LanguageFiles::Loaded> loadLanguageFile(const std::filesystem::path& file);
    void showLanguage(LanguageFiles::Loaded loaded);
    // Each row's prize and the slip's total for the current draw.
    void showPrizes();
    const DrawPayouts* shownPayouts();
    bool refuseChanceOverSecondDraw();
    // After an update or an import: what the recent tip files won in the
    // draws that `before` did not hold yet.
    void showTipFileWins(const std::vector<TZiehung>& before);
    void playHitSound();
    // A command starts: the status texts of the one before go.
    void beginCommand();

    std::unique_ptr<NumoraSession> session_;
    std::unique_ptr<quellmar::SoundPlayer> sound_;
    std::unique_ptr<TForm3> form3_;
    // The number choice list keeps its boxes between uses.
    Zahlenwahl zahlenwahl_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<quellmar::HttpClient> http_;
    std::unique_ptr<DrawSourceWidgets> drawSource_;
    std::unique_ptr<RandomGenerator> random_;
    DayCount::Today today_;
    QTabWidget* PageControl1 = nullptr;
    TippGrid* grid_ = nullptr;
    ParameterTabs* parameterTabs_ = nullptr;
    UpDownSpinBox* UpDown8 = nullptr;
    QWidget* diagrammPage_ = nullptr;
    StatisticsChartView* Chart1 = nullptr;
    std::unique_ptr<WidgetStatisticsView> statisticsView_;
    QLabel* Label29 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label13 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QLineEdit* ProxyHostEdit = nullptr;
    QLineEdit* ProxyPortEdit = nullptr;
    QLineEdit* ZiehungsServerEdit = nullptr;
    QActionGroup* languages_ = nullptr;
    std::array<QLabel*, 2> statusPanels_{};
    // The slip's total in the current draw, at the right of the status bar.
    ResultText* gewinnPanel_ = nullptr;
    FensterEinstellungen fenster_;
    // Set by FormCreate; the close writes to it once.
    quellmar::RegistryStore* settings_ = nullptr;
    bool settingsSaved_ = false;
    // A calculation runs in a nested event loop; a close that arrives then
    // stops it and is carried out when it has put its parameters back, so
    // that the relaxed values of the run are never saved.
    bool calculationRunning_ = false;
    bool closeAfterCalculation_ = false;
    // The back-test that runs in a nested event loop, for the stop click.
    ParameterBacktest* parameterBacktest_ = nullptr;
    DrawBacktest* drawBacktest_ = nullptr;
    std::unique_ptr<ReportOpener> reportOpener_;
    std::unique_ptr<DocumentOpener> documentOpener_;
    std::unique_ptr<OnlineSubmission> online_;
    std::unique_ptr<LanguageSwitcher> language_;
    // The payouts the prizes of the slip are shown with.
    std::unique_ptr<PayoutCache> payoutCache_;
    std::unique_ptr<SecondDrawWidgets> secondDraw_;
};

} // namespace numora
