/*
 * Qt Test suite for switching the program's display language on the main window. It checks
 * captions, hints, tab texts, menu items, the other windows, the message table, Qt's translations
 * and locale-formatted amounts. Before each test, init creates a fresh temp folder and a fake
 * registry store; the test then builds the window with start or startWith, and cleanup destroys
 * the window before the store and the folder. writeLanguage derives a language file from the base
 * list a pristine window saves, with a mark in front of each line, so that changed texts can be
 * recognised. texts() takes a snapshot of all captions and hints for comparison, and some tests
 * copy the shipped language folder and built .qm files, seed a draw and payouts, and check that
 * the result texts fit.
 */
#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawImportMessage.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/PayoutStore.h"
#include "numora/generator/ui/TippGrid.h"
#include "numora/slip/ui/ResultText.h"
#include "numora/draws/ui/TForm3.h"
#include "numora/generator/ui/TForm6.h"
#include "numora/online/ui/OnlineSubmission.h"
#include "numora/online/ui/TQKSForm.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/shell/ui/LanguageSwitcher.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/shell/ui/QtTranslations.h"
#include "numora/shell/ui/TForm1.h"
#include "numora/texts/MessageTable.h"
#include "numora/texts/ui/QtWording.h"
#include "support/DrawFixture.h"
#include "support/FakeRegistryStore.h"
#include "support/FixedToday.h"
#include "support/ModalHandler.h"
#include "support/SecondDrawFixture.h"
#include "support/NamedControl.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <set>

using numora::BaseList;
using numora::LanguageFiles;
using numora::LanguageWalk;
using numora::TForm1;

namespace {

// Every caption and hint of the windows, by owner and name.
using Texts = std::map<std::string, std::pair<std::string, std::string>>;

// Returns the NUMORA_LAND_DIR path, which the tests treat as the shipped language folder: they
// copy it into the temp folder's "land" or read its Numora.txt base list.
std::filesystem::path shippedFolder() {
    return NUMORA_LAND_DIR;
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    return LanguageFiles::readLines(file);
}

// Creates the parent folder first, so a language file can go into a "land" folder that does not
// exist yet. Opening the stream truncates an existing file, so a rewrite replaces the file rather
// than appending to it; every line, the last one included, ends in CRLF.
void writeUtf8(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "\xEF\xBB\xBF";
    for (const std::string& line : lines)
        out << line << "\r\n";
}

} // namespace

// Each private slot is one test run by QTEST_MAIN; Qt Test calls init before each test and cleanup
// after it, and the "_data" slots feed rows to the slot of the same name.
class LanguageTest : public QObject {
    Q_OBJECT

private:
    // Program folder for one test, created fresh in init; language files go under its "land"
    // folder and the base list under "Land".
    std::unique_ptr<testsupport::TempFolder> folder;
    // Settings the window reads in FormCreate; startWith writes the language index here before the
    // window is built.
    std::unique_ptr<testsupport::FakeRegistryStore> store;
    // Filled by the RecordingSoundPlayer handed to the window, and cleared in init so that sounds
    // from one test do not show in the next.
    std::vector<std::filesystem::path> played;
    // Window under test; cleanup resets it first, so it is gone before the store and folder it was
    // started with.
    std::unique_ptr<TForm1> window;
    Texts designed;

    // Finds a child of the main window by object name and type; the tests depend on the object
    // names as they stand.
    template <class Widget> Widget* control(const char* name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    // Menu items are triggered through the actions found by these names, for example
    // "Franzoesisch" for French.
    QAction* action(const char* name) { return control<QAction>(name); }
    // The window's least width once every layout took its widgets' changes.
    int minimumWidth() {
        // Delivers pending layout requests first, so that minimumSizeHint reflects texts and
        // visibility changed just before; without this the hint could lag behind a language switch
        // or a hide/show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window->minimumSizeHint().width();
    }

    // Builds the window with a recording sound player, a default random clock and a fixed "today"
    // clock. FormCreate then reads the settings from the fake store, and applyLanguage applies
    // whatever language those settings select. It must follow init, and calling it again replaces
    // the window.
    void start() {
        window = std::make_unique<TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played),
            numora::RandomGenerator::Clock{}, testsupport::fixedTodayClock());
        window->FormCreate(*store);
        window->applyLanguage();
    }
    // The side panel's product name, as a window without a language shows it.
    static QString designedProduct() {
        // Uses a separate temp folder, so the pristine window finds none of the test's language
        // files and shows Label43 as designed.
        testsupport::TempFolder other;
        TForm1 pristine(other.path());
        return testsupport::namedControl<QLabel>(pristine, "Label43")->text();
    }
    // FormCreate reads the index under "Sprache", so it has to be stored before start. The
    // shipped-language rows map 1 to Deutsch up to 6 to Russisch, and the tests use 0 for a start
    // before any choice.
    void startWith(int sprachindex) {
        store->setValue(numora::kEinstellungenSchluessel, "Sprache",
                        static_cast<std::uint32_t>(sprachindex));
        start();
    }

    // Walks each language window's components in walk order and keys each caption/hint pair as
    // "Owner.Component". The map sorts its keys, so comparisons ignore order, and a second
    // component with the same key overwrites the first.
    Texts texts() {
        Texts all;
        for (QWidget* each : window->languageWindows())
            for (const LanguageWalk::Component& component : LanguageWalk::components(each)) {
                const numora::ComponentTexts found = LanguageWalk::textsOf(component);
                all[each->objectName().toStdString() + "." +
                    component.object->objectName().toStdString()] = {found.caption, found.hint};
            }
        return all;
    }

    // The base list of the designed windows in "Land", and a language file
    // whose every caption and hint carries `mark` in front.
    void writeLanguage(const std::string& code, const std::string& mark,
                       const std::vector<std::string>& messages = {}) {
        // The base list is saved once per test, from a pristine window in its own folder, so the
        // state of the window under test does not enter it; later calls reuse the existing file.
        const std::filesystem::path base = folder->path() / "Land" / "Numora.txt";
        std::filesystem::create_directories(base.parent_path());
        if (!std::filesystem::exists(base)) {
            testsupport::TempFolder other;
            TForm1 pristine(other.path());
            pristine.languageSwitcher().save(base);
        }
        // The .trans file holds two lines per base entry, caption then hint. With mark "[fr]",
        // "Tipps berechnen" becomes "[fr]Tipps berechnen", the caption the French test expects on
        // BitBtn4. An empty mark gives back the designed texts.
        std::vector<std::string> pairs = readLines(base.string() + ".trans");
        for (std::string& line : pairs)
            line = mark + line;
        const std::filesystem::path file = folder->path() / "land" / ("Numora_" + code + ".txt");
        writeUtf8(file, pairs);
        // With no messages the language gets no .meld file, so only its captions and hints are
        // given.
        if (!messages.empty())
            writeUtf8(file.string() + ".meld", messages);
    }

private slots:
    // A fresh folder and store for each test, so no language file or setting carries over from an
    // earlier test.
    void init() {
        folder = std::make_unique<testsupport::TempFolder>();
        store = std::make_unique<testsupport::FakeRegistryStore>();
        played.clear();
    }
    void cleanup() {
        // Destroys the window before the store and folder it was built from.
        window.reset();
        store.reset();
        folder.reset();
    }

    // Showing pages and opening menus leaves the walk's order as it was, so
    // a language chosen later still follows the base list.
    void walkOrderStaysWhileTheWindowIsUsed() {
        start();
        // Unlike texts(), this keeps the walk order as a list, so a reordering of components would
        // show as a difference.
        const auto order = [this] {
            QStringList names;
            for (QWidget* each : window->languageWindows())
                for (const LanguageWalk::Component& component : LanguageWalk::components(each))
                    names << each->objectName() + "." + component.object->objectName();
            return names;
        };
        // Taken before the window is shown. Showing each tab, the last inner tab of every tab
        // widget, the Sprache menu and Form3 must not change the order the walk reports
        // afterwards.
        const QStringList designed = order();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* pages = control<QTabWidget>("PageControl1");
        for (int page = pages->count() - 1; page >= 0; --page)
            pages->setCurrentIndex(page);
        for (QTabWidget* inner : window->findChildren<QTabWidget*>())
            inner->setCurrentIndex(inner->count() - 1);
        control<QMenu>("Sprache")->popup(QPoint(0, 0));
        control<QMenu>("Sprache")->hide();
        window->form3().show();
        window->form3().hide();
        QCOMPARE(order(), designed);
    }

    // A language changes captions, hints, tab texts, menu items, the other
    // windows and the messages; the tagged labels and the state labels keep
    // what they show, and the calculation keeps the new button caption.
    void applyingALanguageChangesTextsAndMessages() {
        std::vector<std::string> messages(62, "");
        messages[42] = "Arrêter";
        writeLanguage("fr", "[fr]", messages);
        start();
        // Remembered before the switch, because these labels must keep what they show through a
        // language change.
        const QString address = control<QLabel>("Label52")->text();
        const QString product = control<QLabel>("Label43")->text();
        action("Franzoesisch")->trigger();
        QCOMPARE(control<QAbstractButton>("BitBtn4")->text(), QString("[fr]Tipps berechnen"));
        QCOMPARE(control<QAbstractButton>("BitBtn4")->toolTip(),
                 QString("[fr]Starten Sie hier die Berechnung der Tippreihen."));
        QCOMPARE(control<QAbstractButton>("SpeedButton15")->toolTip(),
                 QString("[fr]Speichern des Tipps"));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(3), QString("[fr]Datenbank"));
        QCOMPARE(action("Schliessen")->text(), QString("[fr]&Schließen"));
        QCOMPARE(control<QSpinBox>("UpDown6")->toolTip(),
                 QString("[fr]Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette "
                         "Datenbank verwenden"));
        // The window title takes the marked text from the file as well, as do Form3 and the form6
        // button below.
        QCOMPARE(window->windowTitle(), QString("[fr]Quellmars Zahlorin Loto France"));
        QCOMPARE(window->form3().windowTitle(), QString("[fr]Zahlen der Ziehung eingeben"));
        QCOMPARE(
            static_cast<QWidget&>(window->form6()).findChild<QAbstractButton*>("BitBtn2")->text(),
            QString("[fr]Abbrechen"));
        QCOMPARE(control<QLabel>("TabSheetInternetOptionen_Text1")->text(),
                 QString("[fr]Proxy-Server"));
        QCOMPARE(control<QLabel>("Label43")->text(), product);
        QCOMPARE(control<QLabel>("Label52")->text(), address);
        // Message 42 comes from the .meld file written above, not from the designed table.
        QCOMPARE(window->session().messages.Meldung(42), std::string("Arrêter"));
        // The calculation keeps the new BitBtn4 caption in BerechnenCaption for when it ends.
        QCOMPARE(window->session().BerechnenCaption, std::string("[fr]Tipps berechnen"));
        // French is stored as index 3, the index the shipped-languages rows give Franzoesisch.
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 3);
    }

    // A language chosen while a calculation runs leaves the button stopping
    // it, in the new language, and the calculation ends on the new caption.
    void languageDuringACalculationKeepsTheStopButton() {
        std::vector<std::string> messages = numora::MessageTable::germanLines();
        messages[42] = "Arrêter";
        writeLanguage("fr", "[fr]", messages);
        startWith(0);
        auto* button = control<QAbstractButton>("BitBtn4");
        // Marks a calculation as running and puts a stop text on the button, without starting a
        // calculation.
        window->session().BerechnungLaeuft = true;
        button->setText("Stoppen");
        action("Franzoesisch")->trigger();
        // While the calculation runs, the button shows message 42 of the new table, and the new
        // caption waits in BerechnenCaption.
        QCOMPARE(button->text(), QString("Arrêter"));
        QCOMPARE(window->session().BerechnenCaption, std::string("[fr]Tipps berechnen"));
        window->session().BerechnungLaeuft = false;
    }

    // German is written with an empty mark, so its texts equal the designed ones; applying English
    // twice, or triggering DateiLaden1, must leave the English texts as they are, and German must
    // bring back the designed texts.
    void sameLanguageTwiceAndBackToGerman() {
        writeLanguage("de", "");
        writeLanguage("en", "[en]");
        start();
        const Texts designed = texts();
        action("Englisch")->trigger();
        const Texts english = texts();
        QVERIFY(english != designed);
        action("Englisch")->trigger();
        QVERIFY(texts() == english);
        action("DateiLaden1")->trigger();
        QVERIFY(texts() == english);
        action("Deutsch")->trigger();
        QVERIFY(texts() == designed);
    }

    // With index 4 stored, the window starts in Spanish and checks its menu item. The second
    // window reads the same store, which still holds 4, and triggering Spanisch on it must give
    // the texts seen at start.
    void languageAtStartEqualsTheMenuItem() {
        writeLanguage("es", "[es]");
        startWith(4);
        QVERIFY(action("Spanisch")->isChecked());
        const Texts atStart = texts();
        QCOMPARE(control<QAbstractButton>("BitBtn4")->text(), QString("[es]Tipps berechnen"));
        window.reset();
        start();
        action("Spanisch")->trigger();
        QVERIFY(texts() == atStart);
    }

    // With no language chosen (index 0), DateiLaden1 changes neither the texts nor the stored
    // index.
    void dateiLadenBeforeAnyChoiceDoesNothing() {
        writeLanguage("fr", "[fr]");
        startWith(0);
        const Texts before = texts();
        action("DateiLaden1")->trigger();
        QVERIFY(texts() == before);
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 0);
    }

    // Files that do not fit the base list change what they reach and nothing
    // else; a missing line reads as an empty text.
    void unfittingFilesDoNotBreakTheWindow_data() {
        // pairLines -1 keeps the language file whole, and 4 keeps its first four lines, that is
        // two entries. messageLines is the number of "[it]" lines in the .meld file, and binary
        // overwrites both files afterwards.
        QTest::addColumn<int>("pairLines");
        QTest::addColumn<int>("messageLines");
        QTest::addColumn<bool>("binary");
        QTest::newRow("short language file") << 4 << 62 << false;
        QTest::newRow("short message table") << -1 << 50 << false;
        QTest::newRow("binary language file") << 0 << 0 << true;
    }
    void unfittingFilesDoNotBreakTheWindow() {
        QFETCH(int, pairLines);
        QFETCH(int, messageLines);
        QFETCH(bool, binary);
        writeLanguage("it", "[it]");
        const std::filesystem::path file = folder->path() / "land" / "Numora_it.txt";
        std::vector<std::string> pairs = readLines(file);
        // Only a non-negative count cuts the file; -1 leaves all pairs in place.
        if (pairLines >= 0)
            pairs.resize(static_cast<std::size_t>(pairLines));
        writeUtf8(file, pairs);
        // The message file always gets messageLines copies of "[it]"; in the binary row that count
        // is 0, before both files are overwritten.
        writeUtf8(file.string() + ".meld",
                  std::vector<std::string>(static_cast<std::size_t>(messageLines), "[it]"));
        if (binary) {
            std::string bytes;
            // 4096 bytes from a fixed arithmetic pattern overwrite both the language file and its
            // message file.
            for (int i = 0; i < 4096; ++i)
                bytes += static_cast<char>((i * 7919) & 0xFF);
            std::ofstream(file, std::ios::binary) << bytes;
            std::ofstream(file.string() + ".meld", std::ios::binary) << bytes;
        }
        start();
        action("Italienisch")->trigger();
        QVERIFY(action("Italienisch")->isChecked());
        // Message 58 is "[it]" only when the file has more than 58 lines: with 62 lines it is
        // "[it]", while with 50 lines, and in the binary row where the count is 0, it is empty.
        QCOMPARE(window->session().messages.Meldung(58), messageLines > 58 ? "[it]" : "");
        // Four lines give the first tab and SpeedButton6 their caption and hint; BitBtn4, further
        // down the list, gets empty texts.
        if (pairLines == 4) {
            // The first two entries (the first tab and the button beside
            // it) got their texts, the rest empty ones.
            QCOMPARE(control<QTabWidget>("PageControl1")->tabText(0),
                     QString("[it]Tipp-Übersicht"));
            QCOMPARE(control<QAbstractButton>("SpeedButton6")->toolTip(),
                     QString("[it]vorhergehende Ziehung anzeigen"));
            QCOMPARE(control<QAbstractButton>("BitBtn4")->text(), QString());
            QCOMPARE(control<QAbstractButton>("BitBtn4")->toolTip(), QString());
        }
        // Showing the window after a partial or unreadable file must still work.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // A language file over the size cap is refused: the menu, the texts, the
    // translations and the stored choice stay as they were, and the refusal
    // speaks the language that stays.
    void aRefusedLanguageFileChangesNothing() {
        // Copies the shipped folder, plus the French and Italian .qm files where they were built.
        // translated is true only when both exist, and only then is the French wording of the
        // refusal checked.
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        bool translated = true;
        for (const char* code : {"fr", "it"}) {
            const std::filesystem::path qm =
                std::filesystem::path(NUMORA_QM_DIR) / ("Numora_" + std::string(code) + ".qm");
            translated = translated && std::filesystem::exists(qm);
            if (std::filesystem::exists(qm))
                std::filesystem::copy(qm, folder->path() / "land");
        }
        writeLanguage("it", "[it]");
        // Grows the Italian file to one byte over kMaxFileBytes; resize_file pads it with zero
        // bytes.
        std::filesystem::resize_file(folder->path() / "land" / "Numora_it.txt",
                                     numora::LanguageFiles::kMaxFileBytes + 1);
        start();
        action("Franzoesisch")->trigger();
        const Texts french = texts();
        // The Qt translation code after French, which must stay the same when Italian is refused.
        const QString code = numora::QtTranslations::currentCode();
        QString refusal;
        // Captures the text of the refusal box and accepts the box, so that the trigger below
        // returns.
        testsupport::whenModal([&refusal](QWidget* box) {
            refusal = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        action("Italienisch")->trigger();
        QVERIFY2(refusal.contains("Numora_it.txt"), qPrintable(refusal));
        if (translated)
            QVERIFY2(refusal.contains("La langue reste inchangée"), qPrintable(refusal));
        QVERIFY(action("Franzoesisch")->isChecked());
        QVERIFY(!action("Italienisch")->isChecked());
        QVERIFY(texts() == french);
        QCOMPARE(numora::QtTranslations::currentCode(), code);
        // The stored choice stays at 3 (French) after the refusal.
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 3);
    }

    // The shipped language files and translations, one draw on Wednesday
    // 19.08.2026 whose rank 1 pays `jackpotCents`, and slip rows 1 to `rows`
    // holding that draw.
    void startWithJackpotRows(std::int64_t jackpotCents, int rows) {
        // Copies the shipped language files, plus the French, English and Russian .qm files where
        // they were built.
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        for (const char* code : {"fr", "en", "ru"}) {
            const std::filesystem::path qm =
                std::filesystem::path(NUMORA_QM_DIR) / ("Numora_" + std::string(code) + ".qm");
            if (std::filesystem::exists(qm))
                std::filesystem::copy(qm, folder->path() / "land");
        }
        // The day number of 19.08.2026, used to select the draw and to key its payouts.
        const int day = numora::DayCount::fromCivil(2026, 8, 19);
        // The draw file is rewritten with this one draw: 14 18 21 26 44 and 7.
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2026, 8, 19, {14, 18, 21, 26, 44}, 7)},
                     numora::DrawFile::kEntryTemporary);
        // Payouts for that day with 9 ranks; only the first rank is set, to {1, jackpotCents}, and
        // the other ranks keep their defaults.
        numora::DrawPayouts payouts;
        payouts.day = day;
        payouts.rankCount = 9;
        payouts.ranks[0] = {1, jackpotCents};
        numora::PayoutStore(folder->path()).store({payouts});
        start();
        window->session().display.ziehungWaehlen(day);
        window->showDraw();
        // Each of the first `rows` slip rows gets exactly the draw's numbers, so each of them
        // matches the draw in full.
        const std::array<const char*, 6> row = {"14", "18", "21", "26", "44", "7"};
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 6; ++c)
                window->session().slip.setCell(r, c, row[static_cast<std::size_t>(c)]);
        // Calls the window's Edit1Exit handler once all cells are set; the slip's result texts are
        // read after this.
        window->Edit1Exit();
    }

    // The slip's total in the status bar fits the default width in every
    // language: in a smaller font, else shortened in the middle so that the
    // amount and its € stay, the whole text as tooltip.
    void theSlipTotalFitsInEveryLanguage() {
        // 900000000 cents is 9.000.000,00 € on one row, a long amount for testing the width of the
        // status bar.
        startWithJackpotRows(900000000, 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* total = control<numora::ResultText>("GewinnPanel");
        for (const char* item :
             {"Russisch", "Franzoesisch", "Spanisch", "Italienisch", "Englisch", "Deutsch"}) {
            action(item)->trigger();
            // The slip is shown again after each switch, so its texts are worded in the new
            // language.
            window->showSlip();
            QCoreApplication::processEvents();
            const QString shots = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                window->grab().save(shots + "/slip-total-" + item + ".png");
            // The full text ends in €, and its tooltip equals it. The shown text, which may be
            // shortened, must also end in € and, in the shown font, be no wider than the contents
            // rect.
            QVERIFY2(total->text().endsWith("€"), qPrintable(total->text()));
            QCOMPARE(total->toolTip(), total->text());
            QVERIFY2(total->shownText().endsWith("€"), qPrintable(total->shownText()));
            QVERIFY2(QFontMetrics(total->shownFont()).horizontalAdvance(total->shownText()) <=
                         total->contentsRect().width(),
                     qPrintable(total->shownText()));
            // The panel's right edge must lie inside its parent bar.
            const QWidget& bar = *total->parentWidget();
            QVERIFY2(total->geometry().right() < bar.width(), item);
        }
    }

    // The weekday of the draw and the amounts follow the chosen language.
    void weekdaysAndAmountsFollowTheLanguage() {
        // 200000000 cents is 2,000,000.00, formatted per language in the rows of the languages
        // table below.
        startWithJackpotRows(200000000, 1);
        auto& grid = *window->findChild<numora::TippGrid*>();
        // Before any switch, row 0's win text is German and names rank 1.
        QVERIFY(grid.winText(0)->text().startsWith("Rang 1 · "));
        // The overdue numbers: a title that is one message line.
        constexpr int kOverdueLine = 26;
        // Clicking SpeedButton19 fills the chart whose bottom axis title is message 26.
        QTest::mouseClick(control<QAbstractButton>("SpeedButton19"), Qt::LeftButton);
        const numora::ChartModel& chart = window->session().chart;
        QVERIFY(!chart.bottomAxisTitle().empty());
        std::set<std::string> titles;

        // The French amount is built with QLocale("fr"), so the expected group separator is the
        // one Qt uses for French. The English and German rows spell it out, with "," and "." as
        // group separators.
        const struct {
            const char* item;
            const char* weekday;
            QString amount;
        } languages[] = {{"Franzoesisch", "mer 19.08.26", QLocale("fr").toString(2000000LL) + ",00"},
                         {"Englisch", "Wed 19.08.26", "2,000,000.00"},
                         {"Deutsch", "Mi 19.08.26", "2.000.000,00"}};
        for (const auto& language : languages) {
            action(language.item)->trigger();
            QVERIFY2(control<QLabel>("Label29")->text().startsWith(language.weekday),
                     qPrintable(control<QLabel>("Label29")->text()));
            QVERIFY2(grid.winText(0)->text().contains(language.amount),
                     qPrintable(grid.winText(0)->text()));
            QVERIFY2(control<numora::ResultText>("GewinnPanel")->text().contains(language.amount),
                     qPrintable(control<numora::ResultText>("GewinnPanel")->text()));
            // The chart's title is worded again from the language's message table.
            QCOMPARE(chart.bottomAxisTitle(), window->session().messages.Meldung(kOverdueLine));
            titles.insert(chart.bottomAxisTitle());
        }
        // Three distinct titles show that each language's message 26 differs.
        QCOMPARE(titles.size(), std::size_t(3));
    }

    // The slip plays the second draw: a row that won on both draws shows both
    // results, one that won only on the second draw its own; the texts fit the
    // window in French and in German (pictures with QUELLMAR_SCREENSHOT_DIR).
    void theSecondDrawOnTheSlipTabFitsInFrenchAndGerman() {
        // Copies the shipped language files and, where it was built, the French .qm file.
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        const std::filesystem::path qm = std::filesystem::path(NUMORA_QM_DIR) / "Numora_fr.qm";
        if (std::filesystem::exists(qm))
            std::filesystem::copy(qm, folder->path() / "land");
        const int day = numora::DayCount::fromCivil(2026, 8, 19);
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2026, 8, 19, {14, 18, 21, 26, 44}, 7)},
                     numora::DrawFile::kEntryTemporary);
        // Payouts from the fixture for 19.08.2026, which give the amounts in the expected texts
        // below.
        numora::PayoutStore(folder->path()).store({testsupport::payoutsOf19August2026()});
        start();
        window->session().display.ziehungWaehlen(day);
        window->showDraw();
        const std::array<std::array<const char*, 6>, 3> rows = {{
            {"14", "18", "21", "19", "22", "5"}, // 3 + 2 right: rank 6 and rank 4
            {"1", "4", "19", "30", "31", "5"},   // 3 right on the second draw only
            {"2", "3", "5", "6", "8", "9"},      // nothing
        }};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                window->session().slip.setCell(r, c, rows[r][static_cast<std::size_t>(c)]);
        window->Edit1Exit();
        auto* option = control<QCheckBox>("ZweiteZiehungBox");
        auto& grid = *window->findChild<numora::TippGrid*>();
        // Before the option is ticked, row 1, which wins only on the second draw, shows no result.
        QCOMPARE(grid.winText(1)->text(), QString());
        option->click();
        QVERIFY(window->session().slip.playsSecondDraw());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString shots = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        // Only the part of `both` after "|" is checked. In French, section('|', 1) gives " 2nd :
        // rang 4 · 3,00 €", with its leading space.
        const struct {
            const char* item;
            const char* code;
            QString both;
            QString secondOnly;
            QString total;
            QString price;
            QString priceTotal;
        } languages[] = {
            {"Franzoesisch", "fr", "Rang 6 · 16,00 € | 2nd : rang 4 · 3,00 €",
             "2nd : rang 3 · 23,60 €", "42,60", "Prix : 3 × 3,00 € = 9,00 €", "9,00 €"},
            {"Deutsch", "de", "Rang 6 · 16,00 € | 2nd: Rang 4 · 3,00 €", "2nd: Rang 3 · 23,60 €",
             "42,60", "Preis: 3 × 3,00 € = 9,00 €", "9,00 €"},
        };
        for (const auto& language : languages) {
            action(language.item)->trigger();
            QCoreApplication::processEvents();
            if (!shots.isEmpty())
                window->grab().save(shots + QString("/second-draw-slip-%1.png").arg(language.code));
            QVERIFY2(grid.winText(0)->text().endsWith(language.both.section('|', 1)),
                     qPrintable(grid.winText(0)->text()));
            QVERIFY2(grid.winText(1)->text() == language.secondOnly,
                     qPrintable(grid.winText(1)->text()));
            QCOMPARE(grid.winText(2)->text(), QString());
            for (int r = 0; r < 2; ++r) {
                const numora::ResultText& prize = *grid.winText(r);
                const QFontMetrics metrics(prize.shownFont());
                QVERIFY2(metrics.horizontalAdvance(prize.shownText()) <= prize.width(),
                         qPrintable(prize.shownText()));
            }
            // The slip total 42,60 is 16,00 + 3,00 + 23,60, the three results shown above.
            QVERIFY2(control<numora::ResultText>("GewinnPanel")->text().contains(language.total),
                     qPrintable(control<numora::ResultText>("GewinnPanel")->text()));
            // Three rows at 3,00 € each give the second draw's price of 9,00 €; the tooltip shows
            // the calculation and the label shows the total.
            QCOMPARE(control<QLabel>("ZweiteZiehungPreis")->toolTip(), language.price);
            QCOMPARE(control<QLabel>("ZweiteZiehungPreis")->text(), language.priceTotal);
            QVERIFY2(control<QLabel>("ZweiteZiehungPreis")->width() >=
                         control<QLabel>("ZweiteZiehungPreis")->sizeHint().width(),
                     language.code);
            // The option's caption is expected as "2nd tirage" in both French and German.
            QCOMPARE(option->text(), QString("2nd tirage"));
            QVERIFY2(option->width() >= option->sizeHint().width(), language.code);
            // The option and its price take no width from the window.
            auto* price = control<QLabel>("ZweiteZiehungPreis");
            // The minimum width is measured with the option and price hidden, then again with them
            // shown, and the two must be equal.
            option->hide();
            price->hide();
            const int without = minimumWidth();
            option->show();
            price->show();
            QCOMPARE(minimumWidth(), without);
            QVERIFY(control<QLabel>("ZweiteZiehungZeile1")->isVisible());
            // The second draw's numbers are shown on their own label while the option is ticked.
            QCOMPARE(control<QLabel>("ZweiteZiehungZeile1")->text(),
                     QString("2nd tirage:  1  4 19 22 48"));
        }
        // The statistics' choice has a row of its own: it fits in every language.
        auto* statistics = control<QCheckBox>("ZweiteZiehungStatistik");
        for (const char* item :
             {"Franzoesisch", "Russisch", "Spanisch", "Italienisch", "Englisch", "Deutsch"}) {
            action(item)->trigger();
            QVERIFY2(statistics->sizeHint().width() <= minimumWidth(), item);
        }
        // A win on either draw colours the row's hits.
        for (int r = 0; r < 2; ++r)
            QCOMPARE(window->session().slip.row(r).hitsLabelColour, numora::Colour::Red);
        QCOMPARE(window->session().slip.row(2).hitsLabelColour, numora::Colour::Black);
        // Unticking the option clears row 1's result, and its hits turn black, since it won only
        // on the second draw.
        option->click();
        QCOMPARE(grid.winText(1)->text(), QString());
        QCOMPARE(window->session().slip.row(1).hitsLabelColour, numora::Colour::Black);
    }

    // No language files exist in the temp folder, so Russisch keeps the texts and message 42. The
    // menu item is still checked, and index 6 is stored.
    void missingFilesKeepTheTextsAndStoreTheChoice() {
        start();
        const Texts designed = texts();
        const std::string stoppen = window->session().messages.Meldung(42);
        action("Russisch")->trigger();
        QVERIFY(texts() == designed);
        QCOMPARE(window->session().messages.Meldung(42), stoppen);
        QVERIFY(action("Russisch")->isChecked());
        QCOMPARE(window->fensterEinstellungen().Sprachindex, 6);
    }

    // "Datei speichern" writes what the walk finds, in its order, and a
    // language file made from it fits every window.
    void savedBaseListRoundTrips() {
        // save writes the base list and the .trans pairs beside it; there are two pair lines per
        // entry.
        start();
        const std::filesystem::path file = folder->path() / "eigen.txt";
        window->languageSwitcher().save(file);
        const BaseList list = BaseList::fromLines(readLines(file));
        const std::vector<std::string> pairs = readLines(file.string() + ".trans");
        QCOMPARE(pairs.size(), 2 * list.size());
        // Collects each owner once per run of entries, so the expected list also shows that the
        // entries of one owner stand together.
        std::vector<std::string> owners;
        for (const numora::BaseListEntry& entry : list.entries())
            if (owners.empty() || owners.back() != entry.owner)
                owners.push_back(entry.owner);
        QCOMPARE(owners, (std::vector<std::string>{"Form1", "Form3", "Form6", "QKSForm",
                                                     "ZiehungsquellePanel"}));
        bool tagged = false;
        for (const numora::BaseListEntry& entry : list.entries())
            tagged = tagged || entry.name == "Label44";
        // Label44 keeps its text through a language change, yet still has its own entry in the
        // base list.
        QVERIFY2(tagged, "the base list names tagged components too");
    }

    // The handler checks the dialog's filter and chooses "neu" without an extension; the save
    // writes "neu.txt" and "neu.txt.trans".
    void saveThroughTheMenuAsksForATextFile() {
        start();
        const std::filesystem::path file = folder->path() / "neu";
        testsupport::whenModal([&file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters(), QStringList({"Textdatei (*.txt)"}));
            testsupport::chooseFile(dialog, QString::fromStdString(file.string()));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        action("Dateispeichern1")->trigger();
        QVERIFY(std::filesystem::exists(folder->path() / "neu.txt"));
        QVERIFY(std::filesystem::exists(folder->path() / "neu.txt.trans"));
    }

    // A window the program opens later takes the language when it is shown.
    void laterWindowTakesTheLanguageWhenShown() {
        // The base list gets one more entry of five lines: owner Form9, name Label1, caption
        // "Später", an empty hint and "1".
        writeLanguage("fr", "[fr]");
        const std::filesystem::path base = folder->path() / "Land" / "Numora.txt";
        std::vector<std::string> lines = readLines(base);
        for (const char* line : {"Form9", "Label1", "Später", "", "1"})
            lines.push_back(line);
        quellmar::TextFile::writeLines(base, lines);
        const std::filesystem::path file = folder->path() / "land" / "Numora_fr.txt";
        std::vector<std::string> pairs = readLines(file);
        // With N entries after the append, the base list has 5N lines; the pairs are cut to 2N -
        // 2, the pairs of the old entries, and the new entry gets "Plus tard" and "Indice".
        pairs.resize(lines.size() / 5 * 2 - 2);
        pairs.insert(pairs.end(), {"Plus tard", "Indice"});
        writeUtf8(file, pairs);
        start();
        action("Franzoesisch")->trigger();
        // The dialog is created after French was chosen, as a child of the window, and must take
        // the language when it is shown.
        QDialog later(window.get());
        later.setObjectName("Form9");
        auto* label = new QLabel("Später", &later);
        label->setObjectName("Label1");
        later.show();
        QCOMPARE(label->text(), QString("Plus tard"));
        QCOMPARE(label->toolTip(), QString("Indice"));
    }

    // Qt's own texts and the calendar pop-ups follow the chosen language.
    void qtTextsFollowTheLanguage() {
        // French sets the calendar's locale, while the default QLocale stays German, with a comma
        // as its decimal point.
        start();
        action("Franzoesisch")->trigger();
        QCOMPARE(control<QDateEdit>("DateTimePicker1")->calendarWidget()->locale().language(),
                 QLocale::French);
        QCOMPARE(QLocale().decimalPoint(), QString(","));
        QCOMPARE(QLocale().language(), QLocale::German);
        action("Deutsch")->trigger();
        QCOMPARE(control<QDateEdit>("DateTimePicker1")->calendarWidget()->locale().language(),
                 QLocale::German);
        // If Qt returns "Cancel" untranslated, its translations are missing and the German check
        // is skipped.
        if (QCoreApplication::translate("QPlatformTheme", "Cancel") == "Cancel")
            QSKIP("Qt's translations are not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    }

    // The program's texts outside the language files (Qt's translation files
    // built beside them) and the cross sum of the shown draw follow the
    // language at once, and German brings the source texts back.
    void programTextsFollowTheLanguage() {
        // Copies the shipped language files, plus the French and German .qm files where they were
        // built.
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        for (const char* code : {"fr", "de"}) {
            const std::filesystem::path qm =
                std::filesystem::path(NUMORA_QM_DIR) / ("Numora_" + std::string(code) + ".qm");
            if (std::filesystem::exists(qm))
                std::filesystem::copy(qm, folder->path() / "land");
        }
        // One draw, on 2.3.2024: 1 2 3 4 5 and 1. The cross sum 15 is 1+2+3+4+5.
        numora::DrawFile(folder->path())
            .rewrite({testsupport::draw(2024, 3, 2, {1, 2, 3, 4, 5}, 1)},
                     numora::DrawFile::kEntryTemporary);
        // Starts in German (index 1) and shows the draw on Label13.
        startWith(1);
        window->showTodaysDraw();
        auto* password = window->onlineSubmission().QKSForm().findChild<QLineEdit*>("LabeledEdit5");
        // An import summary with one source that read 3 draws, worded below through QtWording.
        numora::DrawImport::Summary summary;
        summary.sources.push_back({});
        summary.sources.back().read = 3;
        QCOMPARE(control<QLabel>("Label13")->text(), QString("Quersumme: 15"));
        QCOMPARE(password->placeholderText(), QString("Passwort"));

        action("Franzoesisch")->trigger();
        QCOMPARE(control<QLabel>("Label13")->text(), QString("Somme: 15"));
        // QTRY_COMPARE polls until the value matches or a timeout passes, so the placeholder may
        // change after pending events rather than inside trigger.
        QTRY_COMPARE(password->placeholderText(), QString("Mot de passe"));
        QVERIFY(numora::DrawImportMessage::text(summary, numora::QtWording())
                    .starts_with("Tirages lus : 3\n"));
        QStringList importDialog;
        // Records the import dialog's title and filters, then rejects the dialog, so nothing is
        // imported.
        testsupport::whenModal([&importDialog](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            importDialog << dialog->windowTitle() << dialog->nameFilters();
            dialog->reject();
        });
        action("ZiehungenImportieren")->trigger();
        QCOMPARE(importDialog, QStringList({"Importer des tirages depuis un fichier",
                                            "Tirages (*.csv *.zip)"}));

        action("Deutsch")->trigger();
        QCOMPARE(control<QLabel>("Label13")->text(), QString("Quersumme: 15"));
        QTRY_COMPARE(password->placeholderText(), QString("Passwort"));
        QVERIFY(numora::DrawImportMessage::text(summary, numora::QtWording())
                    .starts_with("Ziehungen gelesen: 3\n"));
    }

    // The shipped base list names the components in the order the windows
    // are walked; a window that changed needs the list written again.
    void shippedBaseListFollowsTheWalk() {
        // The base list saved now must name the same "Owner.Name" entries, in the same order, as
        // the shipped Numora.txt.
        start();
        window->languageSwitcher().save(folder->path() / "jetzt.txt");
        const BaseList now = BaseList::fromLines(readLines(folder->path() / "jetzt.txt"));
        const BaseList shipped = BaseList::fromLines(readLines(shippedFolder() / "Numora.txt"));
        QStringList nowNames, shippedNames;
        for (const numora::BaseListEntry& entry : now.entries())
            nowNames << QString::fromStdString(entry.owner + "." + entry.name);
        for (const numora::BaseListEntry& entry : shipped.entries())
            shippedNames << QString::fromStdString(entry.owner + "." + entry.name);
        QCOMPARE(shippedNames, nowNames);
    }

    // The shipped German file gives back every designed text after another
    // language was shown.
    void shippedGermanRestoresTheDesignedTexts() {
        // Index 0 keeps the designed texts, Russian changes at least one of them, and the shipped
        // German file must restore each designed pair. at() throws if a designed key is missing
        // after the switch.
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        startWith(0);
        const Texts designed = texts();
        action("Russisch")->trigger();
        QVERIFY(texts() != designed);
        action("Deutsch")->trigger();
        const Texts german = texts();
        for (const auto& [name, pair] : designed)
            QVERIFY2(german.at(name) == pair, name.c_str());
    }

    // A base list that cannot be written is reported, and its pairs are
    // written all the same.
    void unwritableBaseListStillWritesThePairs() {
        start();
        const std::filesystem::path file = folder->path() / "ordner.txt";
        // A folder in place of the file makes the base list unwritable.
        std::filesystem::create_directory(file);
        // The save throws IoError, yet the .trans pairs beside the file are still written.
        QVERIFY_THROWS_EXCEPTION(quellmar::IoError, window->languageSwitcher().save(file));
        QVERIFY(std::filesystem::is_regular_file(file.string() + ".trans"));
    }

    // A text of several lines is written as one, so the entries after it
    // keep their places.
    void multiLineTextKeepsTheBaseListInStep() {
        // A standalone widget is walked directly, without the main window.
        QWidget form;
        form.setObjectName("Form9");
        auto* label = new QLabel("Zeile 1\nZeile 2", &form);
        label->setObjectName("Label1");
        label->setToolTip("Hinweis\r\nzweite Zeile");
        auto* after = new QLabel("Danach", &form);
        after->setObjectName("Label2");
        BaseList list;
        std::vector<std::string> pairs;
        LanguageWalk::write(&form, list, pairs);
        const std::filesystem::path file = folder->path() / "mehrzeilig.txt";
        LanguageFiles::writeBaseList(file, list);
        const BaseList reread = BaseList::fromLines(readLines(file));
        // The walk gives three entries and six pair lines, two for each entry.
        QCOMPARE(reread.size(), std::size_t{3});
        // "\n" turns into one space, and "\r\n" in the hint into two spaces ("Hinweis  zweite
        // Zeile"), so each text stays on one line of the base list.
        QCOMPARE(reread.entries()[0].caption, std::string("Zeile 1 Zeile 2"));
        QCOMPARE(reread.entries()[0].hint, std::string("Hinweis  zweite Zeile"));
        QCOMPARE(reread.entries()[1].name, std::string("Label2"));
        QCOMPARE(pairs.size(), std::size_t{6});
    }

    // Every shipped language: its file is in step with the base list, and
    // applying it gives the controls and the messages the texts of its files.
    void shippedLanguages_data() {
        // Maps each stored index to its menu item: 1 Deutsch, 2 Englisch, 3 Franzoesisch, 4
        // Spanisch, 5 Italienisch, 6 Russisch.
        QTest::addColumn<int>("sprachindex");
        QTest::addColumn<QString>("item");
        QTest::newRow("de") << 1 << "Deutsch";
        QTest::newRow("en") << 2 << "Englisch";
        QTest::newRow("fr") << 3 << "Franzoesisch";
        QTest::newRow("es") << 4 << "Spanisch";
        QTest::newRow("it") << 5 << "Italienisch";
        QTest::newRow("ru") << 6 << "Russisch";
    }
    void shippedLanguages() {
        QFETCH(int, sprachindex);
        QFETCH(QString, item);
        // sprachdatei takes the parent of the shipped folder and the index; its result is
        // dereferenced without a check.
        const std::filesystem::path shipped =
            *LanguageFiles::sprachdatei(shippedFolder().parent_path(), sprachindex);
        QVERIFY2(std::filesystem::exists(shipped), shipped.c_str());
        const BaseList base = BaseList::fromLines(readLines(shippedFolder() / "Numora.txt"));
        const std::vector<std::string> pairs = readLines(shipped);
        // Each language file has two lines per base entry, and its message file has as many lines
        // as the German table; the German file must equal that table.
        QCOMPARE(pairs.size(), 2 * base.size());
        const std::vector<std::string> messages = readLines(shipped.string() + ".meld");
        QCOMPARE(messages.size(), numora::MessageTable::germanLines().size());
        if (sprachindex == 1)
            QVERIFY(messages == numora::MessageTable::germanLines());
        // A text with a value to fill in keeps its place-holders.
        for (std::size_t line = numora::MessageTable::kFirstLines; line < messages.size(); ++line)
            for (const char* mark : {"%1", "%2", "%3", "%4"})
                QCOMPARE(messages[line].find(mark) != std::string::npos,
                         numora::MessageTable::germanLines()[line].find(mark) != std::string::npos);

        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        startWith(sprachindex);
        QVERIFY(action(item.toUtf8().constData())->isChecked());
        const auto texts = [&](const char* owner, const char* name) {
            std::optional<std::size_t> entry;
            for (std::size_t b = 0; b < base.size() && !entry; ++b)
                if (base.entries()[b].owner == owner && base.entries()[b].name == name)
                    entry = b;
            if (!entry)
                qFatal("%s.%s is not in the base list", owner, name);
            return std::pair(QString::fromStdString(pairs[2 * *entry]),
                             QString::fromStdString(pairs[2 * *entry + 1]));
        };
        QCOMPARE(control<QAbstractButton>("BitBtn4")->text(), texts("Form1", "BitBtn4").first);
        QCOMPARE(control<QAbstractButton>("BitBtn4")->toolTip(), texts("Form1", "BitBtn4").second);
        QCOMPARE(control<QAbstractButton>("SpeedButton15")->toolTip(),
                 texts("Form1", "SpeedButton15").second);
        QCOMPARE(control<QCheckBox>("CheckBox3")->text(), texts("Form1", "CheckBox3").first);
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(3),
                 texts("Form1", "TabSheetDatenbank").first);
        QCOMPARE(action("Schliessen")->text(), texts("Form1", "Schliessen").first);
        QCOMPARE(control<QSpinBox>("UpDown6")->toolTip(), texts("Form1", "UpDown6").second);
        QCOMPARE(window->form3().windowTitle(), texts("Form3", "Form3").first);
        QCOMPARE(window->onlineSubmission().QKSForm().windowTitle(),
                 texts("QKSForm", "QKSForm").first);
        // The archive settings on "Internet-Optionen", a section added after the others.
        QCOMPARE(control<QComboBox>("ZiehungsquelleBox")->toolTip(),
                 texts("ZiehungsquellePanel", "ZiehungsquelleBox").second);
        QCOMPARE(control<QLabel>("ZiehungsquellePanel_Text5")->text(),
                 texts("ZiehungsquellePanel", "ZiehungsquellePanel_Text5").first);
        QCOMPARE(control<QComboBox>("ZiehungsquelleBox")->itemText(1),
                 QString::fromStdString(messages[84]));
        for (const int line : {0, 42, 58, 61, 62, 86})
            QCOMPARE(window->session().messages.Meldung(line),
                     messages[static_cast<std::size_t>(line)]);
        QCOMPARE(window->session().BerechnenCaption, texts("Form1", "BitBtn4").first.toStdString());
        // The product label keeps its designed text in every shipped language.
        QCOMPARE(control<QLabel>("Label43")->text(), designedProduct());
    }

    // With QUELLMAR_SCREENSHOT_DIR set, saves the main window's five tabs in
    // French and in Russian at the designed size.
    void screenshotsOfTheTranslatedTabs() {
        // Skipped unless the variable names a target folder; each tab is saved once per language.
        const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("QUELLMAR_SCREENSHOT_DIR not set");
        std::filesystem::copy(shippedFolder(), folder->path() / "land");
        start();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* pages = control<QTabWidget>("PageControl1");
        for (const auto& [name, code] :
             {std::pair("Franzoesisch", "fr"), std::pair("Russisch", "ru"),
              std::pair("Spanisch", "es"), std::pair("Italienisch", "it"),
              std::pair("Englisch", "en")}) {
            action(name)->trigger();
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                window->grab().save(target +
                                    QString("/language-%1-page-%2.png").arg(code).arg(page));
            }
        }
    }

    // With QUELLMAR_LANGUAGE_OUT set, writes the base list and the German
    // texts of the designed windows into that folder.
    void writeDesignedTexts() {
        // Skipped unless the variable names an output folder.
        const QString target = qEnvironmentVariable("QUELLMAR_LANGUAGE_OUT");
        if (target.isEmpty())
            QSKIP("QUELLMAR_LANGUAGE_OUT not set");
        // A fixed program folder keeps the link labels' addresses the same
        // from one writing to the next.
        const std::filesystem::path programmordner =
            std::filesystem::temp_directory_path() / "Numora";
        std::filesystem::create_directories(programmordner);
        // The window is built without FormCreate or applyLanguage, so it shows the designed texts.
        window = std::make_unique<TForm1>(programmordner);
        const std::filesystem::path out = target.toStdString();
        // The pairs are copied as Numora_de.txt and the message lines as its .meld file, then the
        // .trans file is removed from the output folder.
        window->languageSwitcher().save(out / "Numora.txt");
        const std::vector<std::string> pairs = readLines(out / "Numora.txt.trans");
        writeUtf8(out / "Numora_de.txt", pairs);
        writeUtf8(out / "Numora_de.txt.meld", window->session().messages.lines());
        std::filesystem::remove(out / "Numora.txt.trans");
    }
};

// QTEST_MAIN creates the application and runs the test slots; the moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
