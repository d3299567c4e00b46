/*
 * Checks the main window TForm1 on its own: its designed pages, captions and hints, the typing
 * checks of the grid cells, row locking, entering, browsing and deleting draws, the hit display
 * and the coupled spin boxes. Each test gets a fresh temporary folder and a DrawFile over it, used
 * to seed draws and read them back, plus a window on the same folder whose sound player records
 * into played. Draws are written straight to the file with storeDraws. Widgets are then driven by
 * object name, and dialogs are answered through handlers queued before the click that opens them.
 * Hits and marks are read from the palette roles the window colours.
 */
#include "numora/shell/ui/TForm1.h"

#include "numora/draws/DrawFile.h"
#include "numora/draws/ui/TForm3.h"
#include "numora/generator/ui/UpDownSpinBox.h"
#include "support/DrawFixture.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using numora::DayCount;
using numora::DrawFile;
using numora::TForm1;
using numora::TZiehung;
using testsupport::draw;

namespace {

// Exact colours the window uses for hit cells (lime), for red marks and for a hits label that is
// no win; tests compare palette colours with them.
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// All test dates fall in October 2008; october gives the QDate and octoberDay the window's day
// count for the same day.
QDate october(int day) {
    return QDate(2008, 10, day);
}

// Days of the stored draws in file order, which the tests expect to be ascending by date.
std::vector<int> storedDays(const DrawFile& file) {
    std::vector<int> days;
    for (const TZiehung& record : file.readAll())
        days.push_back(record.day());
    return days;
}

int octoberDay(int day) {
    return DayCount::fromCivil(2008, 10, day);
}

// Presses and releases the mouse on a spin box's up or down arrow.
void clickArrow(QSpinBox* box, QStyle::SubControl arrow) {
    // Both arrows are marked enabled so subControlRect returns the geometry the style uses for the
    // given arrow; pressing at its centre goes through the spin box's own mouse handling rather
    // than setValue.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QPoint centre =
        box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
    QTest::mousePress(box, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre);
}

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private:
    // Created in init in this order, folder first and then file and window on its path; cleanup
    // releases them in reverse.
    std::unique_ptr<testsupport::TempFolder> folder;
    std::unique_ptr<DrawFile> file;
    // Paths of the sounds the window asked to play, filled by RecordingSoundPlayer.
    std::vector<std::filesystem::path> played;
    std::unique_ptr<TForm1> window;

    template <class Widget> Widget* control(const char* name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    QLineEdit* cell(const char* name) { return control<QLineEdit>(name); }
    // The Base role is where the window marks hit and chance cells; foreground reads the
    // WindowText role used for label colours.
    static QColor background(QWidget* widget) { return widget->palette().color(QPalette::Base); }
    static QColor foreground(QWidget* widget) {
        return widget->palette().color(QPalette::WindowText);
    }

    void storeDraws(const std::vector<TZiehung>& draws) {
        // Replaces the whole draw file with the given draws without going through the window.
        file->rewrite(draws, DrawFile::kEntryTemporary);
    }
    // Setting the picker alone does not show a draw; clicking SpeedButton5 makes the window
    // evaluate the slip for that date.
    void chooseDate(const QDate& date) {
        control<QDateEdit>("DateTimePicker1")->setDate(date);
        QTest::mouseClick(control<QToolButton>("SpeedButton5"), Qt::LeftButton);
    }
    void typeInto(const char* name, const QString& text) {
        // clear and then keyClicks send one key per character, so each character passes the cell's
        // check separately.
        cell(name)->clear();
        QTest::keyClicks(cell(name), text);
    }
    void showActive() {
        // The window must be shown and active where focus moves, since the tab order and the
        // checks on leaving a cell depend on it.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Enters one draw through "Zahlen der Ziehung eingeben", or aborts it.
    void enterDraw(const QDate& date, const std::array<int, 5>& numbers, int chance,
                   bool ok = true) {
        // handled proves the TForm3 dialog appeared; its DateTimePicker1, UpDown1 to UpDown5 and
        // UpDown7 take the date, numbers and chance, and BitBtn2 confirms while BitBtn1 aborts.
        bool handled = false;
        testsupport::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<numora::TForm3*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Zahlen der Ziehung eingeben"));
            dialog->findChild<QDateEdit*>("DateTimePicker1")->setDate(date);
            for (int i = 0; i < 5; ++i)
                dialog->findChild<QSpinBox*>(QString("UpDown%1").arg(i + 1))
                    ->setValue(numbers[std::size_t(i)]);
            dialog->findChild<QSpinBox*>("UpDown7")->setValue(chance);
            QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? "BitBtn2" : "BitBtn1"),
                              Qt::LeftButton);
            handled = true;
        });
        // BitBtn8 is the main window's "Eingeben" button, which opens TForm3.
        QTest::mouseClick(control<QPushButton>("BitBtn8"), Qt::LeftButton);
        QVERIFY(handled);
    }
    // Clicks `button`, expects a message box and returns its text.
    QString messageAfterClicking(QAbstractButton* button, QMessageBox::Icon* icon = nullptr) {
        // Any modal is closed, message box or not; text and icon are filled only for a
        // QMessageBox, so another kind of modal gives an empty string.
        QString text;
        testsupport::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) {
                text = box->text();
                if (icon)
                    *icon = box->icon();
            }
            modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return text;
    }

private slots:
    void init() {
        // Each test starts with an empty folder, no draw file and AutoPruefung on, so leaving a
        // cell checks it unless a test turns it off.
        folder = std::make_unique<testsupport::TempFolder>();
        file = std::make_unique<DrawFile>(folder->path());
        played.clear();
        window = std::make_unique<TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played));
        window->session().AutoPruefung = true;
    }
    void cleanup() {
        // The folder goes last, after the window and file that work on its path.
        window.reset();
        file.reset();
        folder.reset();
    }

    void designedStructure() {
        QCOMPARE(window->objectName(), QString("Form1"));
        const auto* pages = control<QTabWidget>("PageControl1");
        QStringList titles;
        for (int i = 0; i < pages->count(); ++i)
            titles << pages->tabText(i);
        QCOMPARE(titles, QStringList({"Tipp-Übersicht", "Berechnung", "Diagramm", "Datenbank",
                                      "Internet-Optionen"}));
        // The first page is the one shown when the window opens.
        QCOMPARE(pages->currentIndex(), 0);
        const auto* inner = control<QTabWidget>("PageControl2");
        titles.clear();
        for (int i = 0; i < inner->count(); ++i)
            titles << inner->tabText(i);
        QCOMPARE(titles, QStringList({"Statistisch", "Schein Optimierung", "Mathematisch",
                                      "n° CHANCE", "Allgemein"}));
        QCOMPARE(window->diagrammPage()->objectName(), QString("TabSheetDiagramm"));
        QVERIFY(window->diagrammPage()->layout());
        // An edit with its up-down is one spin box under the up-down's name.
        QCOMPARE(control<QSpinBox>("UpDown12")->property("associatedEdit").toString(),
                 QString("Edit85"));
        QCOMPARE(control<QSpinBox>("UpDown12")->value(), 30);
        QCOMPARE(control<QSpinBox>("UpDown8")->maximum(), 12);
        // CheckBox9's caption keeps its long run of spaces.
        QCOMPARE(control<QCheckBox>("CheckBox9")->text(),
                 QString("Tipp darf noch keinen              er aus der Datenbank entsprechen"));
        QVERIFY(control<QLineEdit>("ProxyHostEdit") && control<QLineEdit>("ProxyPortEdit"));
        QCOMPARE(control<QDateEdit>("DateTimePicker1")->minimumDate(), october(6));
    }

    // Every designed caption and hint, exactly as the window shows it.
    void designedCaptionsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // One row per control: name, caption and hint; fromUtf8 below turns the umlauts of the
        // source literals into QString.
        const struct {
            const char* name;
            const char* caption;
            const char* hint;
        } controls[] = {
            // Tipp-Übersicht.
            {"Label28", "1. Tipp", "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"},
            {"Label61", "10. Tipp", "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"},
            {"SpeedButton6", "", "vorhergehende Ziehung anzeigen"},
            {"SpeedButton7", "", "nächste Ziehung anzeigen"},
            {"Tipp4Edit", "...",
             "Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen"},
            {"Tipp5Edit", "...",
             "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
             "Zufallsgenerator erzeugen wollen"},
            {"Tipp9Edit", "...",
             "Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen"},
            {"SpeedButton11", "", "Löschen aller Tipps"},
            {"SpeedButton15", "", "Speichern des Tipps"},
            {"SpeedButton16", "", "Tipp laden aus Datei"},
            {"SpeedButton4", "Tipps in DB suchen",
             "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"},
            {"Button6", "Verteilung der Tipps",
             "Hier sehen Sie im Diagramm welche Zahlen wie oft gezogen wurden"},
            {"BitBtn7", "Tipp ausdrucken", "Drucken SIe hier die berechneten Tipps aus"},
            {"BitBtn4", "Tipps berechnen", "Starten Sie hier die Berechnung der Tippreihen."},
            {"SpeedButton13", "",
             "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"},
            {"OnlineTipp", "Tipp &abgeben", "Hier können Sie den Tipp Online abgeben"},
            {"Label44", "Q u e l l m a r", "Neuste Update finden Sie immer auf der Internetseite"},
            // Berechnung.
            {"CheckBox2", "Zahlen die besonders oft gezogen wurden bevorzugen", ""},
            {"CheckBox14", "Zahlen die besonders selten gezogen wurden bevorzugen", ""},
            {"CheckBox10", "Zahlen die am längsten überfällig sind", ""},
            {"CheckBox1", "Zahlen mit einer häufigen Paarebildung bevorzugen", ""},
            {"CheckBox11", "seltensten", ""},
            {"CheckBox6", "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", ""},
            {"CheckBox12", "seltensten", ""},
            {"CheckBox7", "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", ""},
            {"CheckBox13", "seltensten", ""},
            {"CheckBox19", "benachbarte Zahlen der letzten Ziehung bevorzugen", ""},
            {"CheckBox3", "maximale Übereinstimmungen mit anderen Tipps:", ""},
            {"CheckBox24", "minimale Übereinstimmungen mit anderen Tipps:", ""},
            {"CheckBox27", "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden",
             ""},
            {"CheckBox9", "Tipp darf noch keinen              er aus der Datenbank entsprechen",
             ""},
            {"UpDown6", "",
             "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"},
            {"CheckBox28",
             "Tipp darf keinen              er aus den letzten              Ziehungen sein", ""},
            {"CheckBox4", "maximale Übereinstimmung mit der letzten Ziehung zulassen:", ""},
            {"CheckBox5", "maximale Übereinstimmung mit Zahlen der vorletzten Ziehung:", ""},
            {"CheckBox23", "maximale Übereinstimmung mit der vorvorletzten Ziehung:", ""},
            {"CheckBox31", "n° CHANCEl in Übereinstimmungsberechnung mit einbeziehen!", ""},
            {"CheckBox29", "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ",
             ""},
            {"CheckBox30",
             "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp enthalten",
             ""},
            {"Label42", "Quersummen von", ""},
            {"CheckBox22", "mindest Anzahl der Primzahlen pro Tipp", ""},
            {"CheckBox25", "mindest Anzahl der gerade Zahlen in jedem Tipp", ""},
            {"CheckBox26", "mindest Anzahl der ungerade Zahlen in jede m Tipp", ""},
            {"CheckBox8", "eine Paarbildung pro Tipp erzwingen", ""},
            {"CheckBox18", "keine Dreier, Vierer... Gruppen", ""},
            {"RadioButton1", "einfach per Zufall bestimmen", ""},
            {"RadioButton2", "die am seltensten gezogen Zahl verwenden", ""},
            {"RadioButton3", "die am längsten ausstehende Zahl verwenden", ""},
            {"CheckBox16", "keine n° CHANCE Zahl aus den letzten Ziehungen", ""},
            {"CheckBox15", "für den Tipp nur bevorzugte Zahlen verwenden!", ""},
            {"CheckBox20", "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", ""},
            // Datenbank.
            {"DateTimePicker1", "",
             "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
             "berücksichtigt"},
            {"SpeedButton5", "", "Bewertung des Tipps für die Ziehung des gewählten Datums"},
            {"BitBtn1", "&Datenbank aktualisieren", ""},
            {"SpeedButton8", "", "Stoppt das Einlesen"},
            {"BitBtn6", "Löschen", "Löschen der aktuell angezeigten Ziehung"},
            {"BitBtn8", "Eingeben", "manuelle eingaben der Ziehungsdaten."},
            {"Button2", "Paare suchen", ""},
            {"Button3", "Dreier suchen", ""},
            {"Button4", "Vierer suchen", ""},
            {"Button5", "Ausstehende", ""},
            {"Button8", "Powerball ausstehende", ""},
            {"BitBtn9", "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
             ""},
            {"BitBtn19", "Historische Analyse beginnend mit dem oben gewähltem Datum", ""},
        };
        // Each data row is named after its control, so a failure names the control.
        for (const auto& entry : controls)
            QTest::newRow(entry.name) << QString(entry.name) << QString::fromUtf8(entry.caption)
                                      << QString::fromUtf8(entry.hint);
    }
    void designedCaptionsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        auto* widget = control<QWidget>(qPrintable(name));
        QString shown;
        // The caption is a button's or label's text; other widgets, such as DateTimePicker1 or
        // UpDown6, are compared with an empty caption.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        QCOMPARE(shown, caption);
        QCOMPARE(widget->toolTip(), hint);
    }

    // Only the designed controls put their hint into the status bar, and a
    // control without a hint empties it.
    void hoveredControlsOfTheHintListOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        // Listed controls write their hint into the status bar; CheckBox1, CheckBox14 and others
        // listed here have an empty hint, so hovering them empties the status text.
        const char* const listed[] = {
            "Label43",       "Label44",      "SpeedButton11", "SpeedButton15", "SpeedButton16",
            "SpeedButton4",  "Tipp1Edit",    "Tipp12Edit",    "Button6",       "BitBtn7",
            "SpeedButton13", "OnlineTipp",   "BitBtn4",       "SpeedButton6",  "SpeedButton7",
            "SpeedButton10", "SpeedButton2", "SpeedButton9",  "SpeedButton21", "SpeedButton5",
            "SpeedButton8",  "BitBtn1",      "BitBtn6",       "BitBtn8",       "BitBtn9",
            "Button2",       "Button5",      "CheckBox1",     "CheckBox14",    "CheckBox18",
            "CheckBox23",    "CheckBox24",   "CheckBox27",    "CheckBox28",    "UpDown4",
            "UpDown6",       "UpDown18",     "UpDown14"};
        // Unlisted controls leave the status text alone even where they carry a tooltip.
        const char* const unlisted[] = {"CheckBox15", "CheckBox16", "CheckBox31", "UpDown3",
                                        "UpDown9",    "BitBtn19",   "Label29"};
        for (const char* name : listed)
            QTest::newRow(name) << QString(name) << true;
        for (const char* name : unlisted)
            QTest::newRow(name) << QString(name) << false;
    }
    void hoveredControlsOfTheHintListOnly() {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        auto* widget = control<QWidget>(qPrintable(name));
        // "-" serves as a marker: unlisted controls leave it, listed ones replace it with their
        // tooltip, an empty one included.
        window->setStatusText(1, "-");
        // The enter event is sent straight to the widget, so neither a real mouse nor a shown
        // window is needed.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
        QCOMPARE(window->statusText(1), listed ? widget->toolTip() : QString("-"));
    }

    // The stop button shows only while the draws are read.
    void theUpdatesStopButtonWaitsForTheUpdate() {
        // With no update running, SpeedButton8 starts hidden.
        QVERIFY(control<QAbstractButton>("SpeedButton8")->isHidden());
    }

    void typedCellsAreValidated_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Number cells take 1 to 49 and the chance cell Edit12 takes 1 to 10: "07" shows 7, "50",
        // "0" and "11" are emptied, and "-3" shows 3 because "-" alone is emptied before "3" is
        // typed.
        QTest::newRow("leading zero") << "Edit7"
                                      << "07"
                                      << "7";
        QTest::newRow("too high") << "Edit7"
                                  << "50"
                                  << "";
        QTest::newRow("lowest") << "Edit1"
                                << "1"
                                << "1";
        QTest::newRow("highest") << "Edit1"
                                 << "49"
                                 << "49";
        QTest::newRow("zero") << "Edit1"
                              << "0"
                              << "";
        QTest::newRow("negative") << "Edit2"
                                  << "-3"
                                  << "3";
        QTest::newRow("letters") << "Edit3"
                                 << "abc"
                                 << "";
        QTest::newRow("chance too high") << "Edit12"
                                         << "11"
                                         << "";
        QTest::newRow("chance highest") << "Edit12"
                                        << "10"
                                        << "10";
    }
    void typedCellsAreValidated() {
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Each key stroke is one change: "-" is emptied, then "3" stays.
        typeInto(cell.toLatin1(), typed);
        QCOMPARE(this->cell(cell.toLatin1())->text(), shown);
        // Maps the cell to its slip position: Edit1 to Edit3 are row 0, column being the digits
        // after "Edit" minus one; Edit7 and Edit12 are row 1 columns 0 and 5, given directly
        // because the digits of Edit12 would give 11.
        const int row = cell == "Edit1" || cell == "Edit2" || cell == "Edit3" ? 0 : 1;
        const int column = cell == "Edit12" ? 5 : cell == "Edit7" ? 0 : cell.mid(4).toInt() - 1;
        QCOMPARE(QString::fromStdString(window->session().slip.cell(row, column)), shown);
    }

    void fifthNumberOfLowerRowsIsReadOnly() {
        // Edit5, the fifth number of row 0, can be typed into; the listed cells further down are
        // read-only, and Edit93 and Edit104 are not visible even within the window.
        QVERIFY(!cell("Edit5")->isReadOnly());
        for (const char* name : {"Edit11", "Edit17", "Edit53", "Edit60", "Edit78"})
            QVERIFY2(cell(name)->isReadOnly(), name);
        QVERIFY(!cell("Edit93")->isVisible() && !cell("Edit104")->isVisibleTo(window.get()));
    }

    void tabOrderRunsThroughTheGridRowByRow() {
        showActive();
        cell("Edit1")->setFocus();
        QStringList visited{"Edit1"};
        // Thirteen Tab presses from Edit1 must visit Edit2 to Edit14 in order, crossing from row
        // 0's chance cell Edit6 into Edit7 and passing through the read-only Edit11.
        for (int step = 0; step < 13; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                              "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}));
        // The same order holds further down the grid, from Edit73 to Edit74.
        cell("Edit73")->setFocus();
        QTest::keyClick(cell("Edit73"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit74"));
    }

    void clickingTippLabelLocksAndUnlocksTheRow() {
        auto* label = control<QLabel>("Label30");
        // Label30 belongs to row index 1 and shows a pointing hand; one click locks the row and
        // paints the label red, a second unlocks it and restores the earlier colour, and row 0
        // stays unlocked throughout.
        QCOMPARE(label->text(), QString("2. Tipp"));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        const QColor windowText = foreground(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(window->session().slip.isLocked(1));
        QCOMPARE(foreground(label), kRed);
        QVERIFY(!window->session().slip.isLocked(0));
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!window->session().slip.isLocked(1));
        QCOMPARE(foreground(label), windowText);
    }

    void hintOfHoveredControlGoesToTheStatusBar() {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Label64 carries the lock hint; hovering SpeedButton6 afterwards replaces it with its
        // own.
        QApplication::sendEvent(control<QLabel>("Label64"), &enter);
        QCOMPARE(window->statusText(1),
                 QString("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"));
        QApplication::sendEvent(control<QToolButton>("SpeedButton6"), &enter);
        QCOMPARE(window->statusText(1), QString("vorhergehende Ziehung anzeigen"));
    }

    void enteredDrawIsStoredWhereItsDateBelongs_data() {
        QTest::addColumn<QDate>("picker");
        QTest::addColumn<QDate>("entered");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QDate>("shown");
        // With 6 and 11 October stored, each row gives the picker, the entered date, the days
        // stored afterwards and the date shown. An entry on a stored date replaces it. In all four
        // rows the shown date is the first draw on or after the picker among those stored before
        // the entry: picker 8 shows 11, picker 6 shows 6.
        QTest::newRow("between") << october(8) << october(8) << QList<int>{6, 8, 11} << october(11);
        QTest::newRow("same date")
            << october(11) << october(11) << QList<int>{6, 11} << october(11);
        QTest::newRow("after the newest")
            << october(11) << october(13) << QList<int>{6, 11, 13} << october(11);
        QTest::newRow("before the first")
            << october(6) << october(2) << QList<int>{2, 6, 11} << october(6);
    }
    void enteredDrawIsStoredWhereItsDateBelongs() {
        QFETCH(QDate, picker);
        QFETCH(QDate, entered);
        QFETCH(QList<int>, days);
        QFETCH(QDate, shown);
        storeDraws(
            {draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 11, {6, 7, 8, 9, 10}, 2)});
        control<QDateEdit>("DateTimePicker1")->setDate(picker);
        // The numbers are typed unsorted, 40, 2, 33, 7, 19 with chance 9, and must be stored
        // sorted as 2, 7, 19, 33, 40.
        enterDraw(entered, {40, 2, 33, 7, 19}, 9);

        std::vector<int> expected;
        for (int day : days)
            expected.push_back(octoberDay(day));
        // The entered day lands in date order, so 2 October comes before 6 and 13 October after
        // 11.
        QCOMPARE(storedDays(*file), expected);
        for (const TZiehung& record : file->readAll())
            if (record.day() == octoberDay(entered.day())) {
                QCOMPARE(record.Zahlen, (std::array<std::uint8_t, 5>{2, 7, 19, 33, 40}));
                QCOMPARE(int(record.Chance), 9);
            }
        QCOMPARE(control<QDateEdit>("DateTimePicker1")->date(), shown);
        QCOMPARE(window->session().display.aktuelleZiehung().day(), octoberDay(shown.day()));
    }

    void abortedEntryWritesNothing() {
        storeDraws({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)});
        control<QDateEdit>("DateTimePicker1")->setDate(october(6));
        // BitBtn1 aborts the entry; only 6 October stays stored, and Label29 still shows that
        // draw.
        enterDraw(october(9), {11, 12, 13, 14, 15}, 3, false);
        QCOMPARE(storedDays(*file), std::vector<int>{octoberDay(6)});
        QVERIFY(control<QLabel>("Label29")->text().startsWith("Mo 06.10.08"));
    }

    // A draw with a number twice is refused with a message; the dialog stays
    // open with what was entered, and nothing is stored.
    void entryWithANumberTwiceIsRefusedAndTheDialogStaysOpen() {
        storeDraws({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)});
        control<QDateEdit>("DateTimePicker1")->setDate(october(6));
        // 7 is typed twice among the five numbers.
        const QList<int> typed = {7, 12, 7, 30, 41};
        QString message;
        bool stillOpen = false;
        QList<int> kept;
        testsupport::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<numora::TForm3*>(modal);
            QVERIFY(dialog);
            dialog->findChild<QDateEdit*>("DateTimePicker1")->setDate(october(9));
            for (int i = 0; i < 5; ++i)
                dialog->findChild<QSpinBox*>(QString("UpDown%1").arg(i + 1))->setValue(typed[i]);
            // Queued inside the dialog's handler before OK, so the refusal's message box is read
            // and closed while the OK click is still running; afterwards the dialog's visibility
            // and values are read before it is aborted.
            testsupport::whenModal([&](QWidget* box) {
                if (auto* messageBox = qobject_cast<QMessageBox*>(box))
                    message = messageBox->text();
                box->close();
            });
            QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
            stillOpen = dialog->isVisible();
            for (int i = 0; i < 5; ++i)
                kept << dialog->findChild<QSpinBox*>(QString("UpDown%1").arg(i + 1))->value();
            QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>("BitBtn8"), Qt::LeftButton);

        QVERIFY2(message.contains("Die Zahl 7 ist zweimal eingegeben"), qPrintable(message));
        QVERIFY(stillOpen);
        QCOMPARE(kept, typed);
        QCOMPARE(storedDays(*file), std::vector<int>{octoberDay(6)});
    }

    void enteredDrawIsShownAndCheckedAgainstTheSlip() {
        storeDraws(
            {draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 11, {6, 7, 8, 9, 10}, 2)});
        const char* const row1[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
        // Row 0 is typed through the keyboard, which sorts and checks it like a user's input.
        const char* const typed[] = {"7", "3", "45", "12", "30", "4"};
        for (int i = 0; i < 6; ++i)
            typeInto(row1[i], typed[i]);
        // Rows whose fifth cell cannot be typed into are filled through the slip.
        numora::TTippSchein& slip = window->session().slip;
        // Rows 1 and 2 go through the slip because their fifth cells are read-only.
        const std::array<std::array<const char*, 6>, 2> rows = {
            {{"3", "5", "6", "8", "9", "4"}, {"1", "2", "5", "6", "8", "4"}}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 6; ++c)
                slip.setCell(r + 1, c, rows[std::size_t(r)][std::size_t(c)]);
        window->showSlip();

        // Correct the newest draw through the dialog: it replaces the stored one and is shown.
        control<QDateEdit>("DateTimePicker1")->setDate(october(11));
        // 11 October is entered again, unsorted, as 41, 3, 30, 22, 12 with chance 4, replacing 6
        // to 10 with chance 2.
        enterDraw(october(11), {41, 3, 30, 22, 12}, 4);

        // Both draw labels show the numbers sorted; Quersumme is 3+12+22+30+41 = 108.
        QCOMPARE(control<QLabel>("Label29")->text(),
                 QString("Sa 11.10.08    3  12  22  30  41   n°: 4"));
        QCOMPARE(control<QLabel>("Label35")->text(), control<QLabel>("Label29")->text());
        QCOMPARE(control<QLabel>("Label13")->text(), QString("Quersumme: 108"));

        // Row 1: sorted, three lime hits, a red "3", a red chance cell and the sound.
        const QStringList sorted = {"3", "7", "12", "30", "45"};
        // Row 0, typed as 7, 3, 45, 12, 30, shows sorted as 3, 7, 12, 30, 45; hits 3, 12 and 30
        // are lime, chance 4 matches so Edit6 is red, Label22 shows a red 3, and Label36's 97 is
        // the row's sum.
        const QList<bool> hit = {true, false, true, true, false};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(cell(row1[i])->text(), sorted[i]);
            QCOMPARE(background(cell(row1[i])) == kLime, hit[i]);
        }
        QCOMPARE(background(cell("Edit6")), kRed);
        QCOMPARE(control<QLabel>("Label22")->text(), QString("3"));
        QCOMPARE(foreground(control<QLabel>("Label22")), kRed);
        QCOMPARE(control<QLabel>("Label36")->text(), QString("97"));
        // Row 2: one hit with the chance is no win.
        QCOMPARE(control<QLabel>("Label23")->text(), QString("1"));
        // Row 1, 3, 5, 6, 8, 9, hits only 3; its chance cell Edit12 still turns red while the
        // label stays black.
        QCOMPARE(foreground(control<QLabel>("Label23")), kBlack);
        QCOMPARE(background(cell("Edit12")), kRed);
        // Row 3: no hit with the chance wins.
        QCOMPARE(control<QLabel>("Label24")->text(), QString("0 + n°"));
        // Row 2, 1, 2, 5, 6, 8, hits none, but its matching chance makes "0 + n°" in red.
        QCOMPARE(foreground(control<QLabel>("Label24")), kRed);
        // Row 4 is empty: no hits text, white cells.
        QCOMPARE(control<QLabel>("Label25")->text(), QString());
        // Row 3 has no numbers, so its first two cells keep one shared, non-lime background.
        QCOMPARE(background(cell("Edit19")), background(cell("Edit20")));
        QVERIFY(background(cell("Edit19")) != kLime);

        QVERIFY(!played.empty());
        // The win plays yippee.wav from the window's folder.
        QCOMPARE(played.back(), folder->path() / "yippee.wav");
    }

    // Without a current draw the slip shows no hits of the draw checked last.
    void noCurrentDrawClearsTheHits_data() {
        // Two ways of losing the current draw: deleting the only one, or emptying the file and
        // choosing the date again.
        QTest::addColumn<bool>("byDeleting");
        QTest::newRow("the last draw deleted") << true;
        QTest::newRow("the draw file emptied") << false;
    }
    void noCurrentDrawClearsTheHits() {
        QFETCH(bool, byDeleting);
        storeDraws({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)});
        numora::TTippSchein& slip = window->session().slip;
        // Row 0 equals the only draw, so choosing 6 October first shows "5 + n°" and lime cells.
        const char* const row[] = {"1", "2", "3", "4", "5", "1"};
        for (int c = 0; c < 6; ++c)
            slip.setCell(0, c, row[c]);
        chooseDate(october(6));
        QCOMPARE(control<QLabel>("Label22")->text(), QString("5 + n°"));
        QCOMPARE(background(cell("Edit1")), kLime);

        if (byDeleting) {
            QTest::mouseClick(control<QPushButton>("BitBtn6"), Qt::LeftButton);
        } else {
            storeDraws({});
            chooseDate(october(6));
        }
        QVERIFY(file->readAll().empty());
        // With no current draw the hits label is empty and not red, no cell keeps lime or red, and
        // the typed numbers stay.
        QVERIFY(!window->session().display.hasCurrent());
        QCOMPARE(control<QLabel>("Label22")->text(), QString());
        QVERIFY(foreground(control<QLabel>("Label22")) != kRed);
        for (const char* name : {"Edit1", "Edit5", "Edit6"})
            QVERIFY2(background(cell(name)) != kLime && background(cell(name)) != kRed, name);
        QCOMPARE(cell("Edit1")->text(), QString("1"));
    }

    void leavingACellChecksOnlyWithAutoPruefung() {
        storeDraws({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)});
        chooseDate(october(6));
        showActive();
        // AutoPruefung is turned off after the draw is chosen; the digits typed into Edit1 to
        // Edit5 are 1 to 5, taken from the names.
        window->session().AutoPruefung = false;
        cell("Edit1")->setFocus();
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            typeInto(name, QString(name).mid(4));
        // Moving focus to Edit7 leaves row 0 unchecked while AutoPruefung is off.
        cell("Edit7")->setFocus();
        QCOMPARE(control<QLabel>("Label22")->text(), QString());
        QVERIFY(background(cell("Edit1")) != kLime);

        window->session().AutoPruefung = true;
        // With AutoPruefung on, moving into and out of Edit1 checks the row: five hits, with no "+
        // n°" because row 0's chance cell is empty.
        cell("Edit1")->setFocus();
        cell("Edit7")->setFocus();
        QCOMPARE(control<QLabel>("Label22")->text(), QString("5"));
        QCOMPARE(background(cell("Edit1")), kLime);
    }

    void previousNextAndDelete() {
        storeDraws({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 8, {6, 7, 8, 9, 10}, 2),
                    draw(2008, 10, 11, {11, 12, 13, 14, 15}, 3)});
        auto* previous = control<QToolButton>("SpeedButton6");
        auto* next = control<QToolButton>("SpeedButton7");
        auto* picker = control<QDateEdit>("DateTimePicker1");
        auto* line = control<QLabel>("Label35");
        // 7 October has no draw, and the picker moves on to 8 October.
        chooseDate(october(7));
        QCOMPARE(picker->date(), october(8));
        QCOMPARE(line->text(), QString("Mi 08.10.08    6  7  8  9  10 n°:2"));

        // Previous from 8 gives 6 and stays at 6 on the first draw; next gives 8, then 11, and
        // stays at 11 on the last; previous goes back to 8; the current draw follows each step.
        const struct {
            QToolButton* button;
            QDate shown;
        } steps[] = {{previous, october(6)}, {previous, october(6)}, {next, october(8)},
                     {next, october(11)},    {next, october(11)},    {previous, october(8)}};
        for (const auto& step : steps) {
            QTest::mouseClick(step.button, Qt::LeftButton);
            QCOMPARE(picker->date(), step.shown);
            QCOMPARE(window->session().display.aktuelleZiehung().day(),
                     octoberDay(step.shown.day()));
        }
        QCOMPARE(line->text(), QString("Mi 08.10.08    6  7  8  9  10   n°: 2"));
        QCOMPARE(control<QLabel>("Label29")->text(), line->text());

        // Deleting asks nothing and shows the next later draw.
        QTest::mouseClick(control<QPushButton>("BitBtn6"), Qt::LeftButton);
        // Deleting 8 October leaves 6 and 11 stored and moves the picker to 11, with no override
        // cursor left behind.
        QCOMPARE(storedDays(*file), (std::vector<int>{octoberDay(6), octoberDay(11)}));
        QCOMPARE(picker->date(), october(11));
        QVERIFY(!QApplication::overrideCursor());
    }

    void missingDrawFileAsksToReadTheDrawsFirst() {
        // With no draw file, SpeedButton5 asks for the draws to be read first; the click also
        // leaves a draw file behind.
        QCOMPARE(messageAfterClicking(control<QToolButton>("SpeedButton5")),
                 QString("Lesen Sie zuerst die Daten der Ziehungen ein"));
        QVERIFY(file->exists());
    }

    void unreadableDrawFileIsReportedAndTheWindowStaysUsable() {
        // A directory in place of the draw file makes every read fail; SpeedButton5, 6 and 7 each
        // report the path with a critical icon, and BitBtn6's message names Numora.dat.
        std::filesystem::create_directory(file->path());
        for (const char* name : {"SpeedButton5", "SpeedButton6", "SpeedButton7"}) {
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            const QString text = messageAfterClicking(control<QToolButton>(name), &icon);
            QVERIFY2(text.contains(QString::fromStdString(file->path().string())),
                     qPrintable(text));
            QCOMPARE(icon, QMessageBox::Critical);
        }
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QVERIFY(
            messageAfterClicking(control<QPushButton>("BitBtn6"), &icon).contains("Numora.dat"));
        QCOMPARE(icon, QMessageBox::Critical);
        // After the errors no wait cursor remains and the cells still take typing.
        QVERIFY(!QApplication::overrideCursor());
        typeInto("Edit1", "12");
        QCOMPARE(cell("Edit1")->text(), QString("12"));
    }

    void evenAndOddMinimumsAreCoupledOnTheMouse() {
        auto* even = control<QSpinBox>("UpDown15");
        auto* odd = control<QSpinBox>("UpDown16");
        // Odd is set to 4 and even to 2 through setValue; two up-arrow clicks on even leave it at
        // 2 with maximum 2 and the model's UpDown15 at 2, and odd's up-arrow leaves it at 4.
        odd->setValue(4);
        even->setValue(2);
        clickArrow(even, QStyle::SC_SpinBoxUp);
        clickArrow(even, QStyle::SC_SpinBoxUp);
        QCOMPARE(even->value(), 2);
        QCOMPARE(even->maximum(), 2);
        QCOMPARE(window->session().parameters.UpDown15.position(), 2);
        clickArrow(odd, QStyle::SC_SpinBoxUp);
        QCOMPARE(odd->value(), 4);
    }

    void overlapBoundsAreCoupledOnTheMouse() {
        auto* maximum = control<QSpinBox>("UpDown3");
        auto* minimum = control<QSpinBox>("UpDown9");
        // From maximum 2 and minimum 1, the first down-click takes the maximum to 1 and the second
        // is held there; the minimum's upper limit follows to 1. Up on the minimum stays 1, down
        // gives 0, and the maximum's lower limit and the model's minimum follow to 0.
        QCOMPARE(maximum->value(), 2);
        QCOMPARE(minimum->value(), 1);
        clickArrow(maximum, QStyle::SC_SpinBoxDown);
        clickArrow(maximum, QStyle::SC_SpinBoxDown);
        QCOMPARE(maximum->value(), 1); // not below the minimum overlap
        QCOMPARE(minimum->maximum(), 1);
        clickArrow(minimum, QStyle::SC_SpinBoxUp);
        QCOMPARE(minimum->value(), 1);
        clickArrow(minimum, QStyle::SC_SpinBoxDown);
        QCOMPARE(minimum->value(), 0);
        QCOMPARE(maximum->minimum(), 0);
        QCOMPARE(window->session().parameters.UpDown3.minimum(), 0);
    }

    void checkBoxesAndRadioButtonsWriteTheModel() {
        numora::TBerechnungsParameter& parameters = window->session().parameters;
        showActive();
        // The Berechnung page and its fourth inner page are brought up before the clicks.
        control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        control<QTabWidget>("PageControl2")->setCurrentIndex(3);
        QTest::mouseClick(control<QCheckBox>("CheckBox31"), Qt::LeftButton);
        QVERIFY(parameters.CheckBox31);
        QTest::mouseClick(control<QRadioButton>("RadioButton3"), Qt::LeftButton);
        // Choosing RadioButton3 clears the other two in the model.
        QVERIFY(parameters.RadioButton3 && !parameters.RadioButton2 && !parameters.RadioButton1);
        control<QSpinBox>("UpDown7")->setValue(120);
        // UpDown7 set to 120 gives MaxLaeufe 120000.
        QCOMPARE(parameters.MaxLaeufe(), 120000);
        // The other direction: the model is changed first and showParameters copies it into the
        // widgets.
        parameters.UpDown18.setPosition(99);
        parameters.CheckBox2 = true;
        window->showParameters();
        QCOMPARE(control<QSpinBox>("UpDown18")->value(), 99);
        QVERIFY(control<QCheckBox>("CheckBox2")->isChecked());
    }

    // With QUELLMAR_SCREENSHOT_DIR set, saves what a user sees: the grid with a
    // draw shown and each page of the window.
    void screenshots() {
        const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("QUELLMAR_SCREENSHOT_DIR not set");
        storeDraws(
            {draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 11, {3, 12, 22, 30, 41}, 4)});
        numora::TTippSchein& slip = window->session().slip;
        // Four rows against the 11 October draw, with row 2 locked so its label shows red in the
        // image.
        const int rows[4][6] = {
            {7, 3, 45, 12, 30, 4}, {3, 5, 6, 8, 9, 4}, {1, 2, 5, 6, 8, 4}, {41, 22, 30, 12, 3, 4}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c)
                slip.setCell(r, c, std::to_string(rows[r][c]));
        slip.toggleLock(2);
        window->showSlip();
        chooseDate(october(11));
        showActive();
        auto* pages = control<QTabWidget>("PageControl1");
        auto* inner = control<QTabWidget>("PageControl2");
        window->grab().save(target + "/main-grid.png");
        // Each inner page of Berechnung is grabbed, then the top pages from index 2 on; the first
        // page is already in main-grid.png.
        for (int i = 0; i < inner->count(); ++i) {
            pages->setCurrentIndex(1);
            inner->setCurrentIndex(i);
            window->grab().save(target + QString("/berechnung-%1.png").arg(i));
        }
        for (int i = 2; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            window->grab().save(target + QString("/page-%1.png").arg(i));
        }
        // TForm3 is filled with the newest stored draw and shown only long enough to grab it.
        window->form3().showDraw(file->readAll().back());
        window->form3().show();
        window->form3().grab().save(target + "/form3.png");
        window->form3().hide();
    }
};

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
