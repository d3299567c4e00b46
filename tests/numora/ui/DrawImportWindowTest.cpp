#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/ui/DrawImportProgress.h"
#include "numora/generator/ui/TippGrid.h"
#include "numora/shell/ui/TForm1.h"
#include "numora/slip/TippDatei.h"
#include "numora/slip/ui/ResultText.h"
#include "support/DrawFixture.h"
#include "support/FixedToday.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"
#include "support/ZipWriter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <memory>

using numora::DayCount;
using numora::DrawFile;
using numora::TForm1;
using numora::TZiehung;

namespace {

const std::string kHeader =
    "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n";

// The draws 1 2 3 4 5 + 6 with nine ranks, rank 6 paying 20,90 €.
std::string payoutFile(const std::vector<int>& days) {
    std::string text = "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance";
    for (int rank = 1; rank <= 9; ++rank)
        text += ";nombre_de_gagnant_au_rang" + std::to_string(rank) + ";rapport_du_rang" +
                std::to_string(rank);
    text += "\n";
    for (int day : days) {
        const numora::CivilDate date = DayCount::toCivil(day);
        char slashed[16];
        std::snprintf(slashed, sizeof slashed, "%02d/%02d/%04d", date.day, date.month, date.year);
        text += std::string(slashed) + ";1;2;3;4;5;6";
        for (int rank = 1; rank <= 9; ++rank)
            text += rank == 6 ? ";100;20,90" : ";1;" + std::to_string(rank * 1000) + ",00";
        text += "\n";
    }
    return text;
}

} // namespace

// The main window's import from files and its message on damaged records,
// driven through the menu and the buttons with the dialogs answered as a
// user would.
class DrawImportWindowTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    QString chosen;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    // Answers every modal window: the file dialog picks `chosen`, a message
    // box is noted and closed.
    testsupport::ModalAnswerer answerer{"the import's file dialog and its messages",
                                        [this](QWidget* modal) { answerModal(modal); }};

    void answerModal(QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
            QCOMPARE(dialog->nameFilters(), QStringList{"Ziehungen (*.csv *.zip)"});
            if (chosen.isEmpty()) {
                dialog->reject();
                return;
            }
            testsupport::chooseFile(dialog, chosen);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            icons << box->icon();
            box->accept();
        } else {
            modal->close();
        }
    }
    void click(const char* button) {
        QTest::mouseClick(testsupport::namedControl<QAbstractButton>(*window, button),
                          Qt::LeftButton);
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(folder->path() / name, std::ios::binary) << text;
    }

private slots:
    void init() {
        openWindow({testsupport::draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7)});
        chosen.clear();
        messages.clear();
        icons.clear();
        answerer.start();
    }
    void cleanup() {
        answerer.stop();
        closeWindow();
    }

    // A zip with a good and a bad member and a CSV beside it: one summary
    // names the counts and the refused member with its line; the newest
    // imported draw is shown.
    void theImportSummarisesAndShowsTheNewestDraw() {
        testsupport::writeZip(folder->path() / "Ziehungen.zip",
                              {{"oktober.csv", kHeader + "08/10/2008;44;2;17;30;9;3;\n"
                                                         "06/10/2008;48;3;41;22;17;7;\n"},
                               {"kaputt.csv", kHeader + "10/10/2008;1;2;3;4;5;6;\n"
                                                        "11/10/2008;1;2;3;4;5;66;\n"}});
        writeFile("november.csv", kHeader + "03/11/2008;1;2;3;4;5;6;\n");
        chosen = "\"Ziehungen.zip\" \"november.csv\"";
        testsupport::namedControl<QAction>(*window, "ZiehungenImportieren")->trigger();

        QCOMPARE(messages.size(), 1);
        const QString& text = messages.front();
        QVERIFY2(text.startsWith("Ziehungen gelesen: 3\nNeu gespeichert: 2\nBereits vorhanden: 1"),
                 qPrintable(text));
        QVERIFY2(text.contains("Ziehungen.zip/kaputt.csv, line 3"), qPrintable(text));
        QCOMPARE(icons.front(), QMessageBox::Warning);
        QCOMPARE(file->readAll().size(), std::size_t(3));
        const int newest = DayCount::fromCivil(2008, 11, 3);
        QCOMPARE(window->session().display.aktuelleZiehung().day(), newest);
        QCOMPARE(window->session().display.pickerDay(), newest);
    }

    // The window's today is a Monday. The import takes each date as its file
    // gives it, also a day that is no usual draw day (a Friday): its draw is
    // stored, and the tip file of that day checked, as any other.
    void theImportNamesWhatRecentTipFilesWon_data() {
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("earlier");
        QTest::newRow("Saturday, and the Saturday before")
            << DayCount::fromCivil(2026, 12, 12) << DayCount::fromCivil(2026, 12, 5);
        QTest::newRow("a Friday draw, and the Wednesday before")
            << DayCount::fromCivil(2026, 12, 11) << DayCount::fromCivil(2026, 12, 2);
    }

    // The import with payouts: the summary counts them; a tip file of the
    // last weeks that won in a new draw is named with its rank and payout,
    // one that won nothing is not; the slip shows each row's prize and the
    // total in the status bar.
    void theImportNamesWhatRecentTipFilesWon() {
        QFETCH(const int, recent);
        QFETCH(const int, earlier);
        QVERIFY(recent <= testsupport::fixedToday() && earlier > testsupport::fixedToday() - 56);
        writeFile("quoten.csv", payoutFile({recent, earlier}));
        std::filesystem::create_directory(folder->path() / "Tipps");
        // Row 2 hits 1, 2, 3 without the chance number: rank 6.
        writeFile("Tipps/" + numora::TippDatei::proposedFileName(recent),
                  "10,11,12,13,14,1,\r\n1,2,3,20,21,9,\r\n");
        writeFile(numora::TippDatei::proposedFileName(earlier), "10,11,12,13,14,1,\r\n");
        chosen = "quoten.csv";
        testsupport::namedControl<QAction>(*window, "ZiehungenImportieren")->trigger();

        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].endsWith("Gewinnquoten gespeichert: 2"), qPrintable(messages[0]));
        QCOMPARE(icons[0], QMessageBox::Information);
        QCOMPARE(messages[1], QString("Tipp vom %1, Reihe 2: Rang 6 · 20,90 €")
                                  .arg(QString::fromStdString(DayCount::format(recent))));

        numora::TTippSchein& slip = window->session().slip;
        for (const auto& [row, cells] : std::vector<std::pair<int, std::vector<std::string>>>{
                 {0, {"1", "2", "3", "4", "5", "6"}}, {1, {"1", "2", "3", "20", "21", "9"}},
                 {2, {"1", "30", "31", "32", "33", "6"}}, {3, {"40", "41", "42", "43", "44", "1"}}})
            for (std::size_t c = 0; c < cells.size(); ++c)
                slip.setCell(row, static_cast<int>(c), cells[c]);
        window->Edit1Exit();
        auto& grid = *window->findChild<numora::TippGrid*>();
        QCOMPARE(grid.winText(0)->text(), QString("Rang 1 · 1.000,00 €"));
        QCOMPARE(grid.winText(1)->text(), QString("Rang 6 · 20,90 €"));
        QCOMPARE(grid.winText(2)->text(), QString("Rang 9 · 9.000,00 €"));
        QCOMPARE(grid.winText(3)->text(), QString());
        QCOMPARE(testsupport::namedControl<numora::ResultText>(*window, "GewinnPanel")->text(),
                 QString("Gewinn des Scheins: 10.020,90 €"));
        if (const QByteArray shots = qgetenv("QUELLMAR_SCREENSHOT_DIR"); !shots.isEmpty())
            window->grab().save(QString::fromUtf8(shots) + "/prizes.png");
    }

    void aCancelledDialogImportsNothing() {
        testsupport::namedControl<QAction>(*window, "ZiehungenImportieren")->trigger();
        QVERIFY(messages.isEmpty());
        QCOMPARE(file->readAll().size(), std::size_t(1));
    }

    // Two damaged records among three draws: one message for the opening that
    // names both, the valid draws are used, and stepping does not repeat it.
    void damagedRecordsGiveOneMessagePerOpening() {
        TZiehung repeated = testsupport::draw(2008, 10, 8, {7, 7, 8, 9, 10}, 2);
        TZiehung noChance = testsupport::draw(2008, 10, 9, {1, 2, 3, 4, 5}, 0);
        file->rewrite({testsupport::draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7), repeated,
                       testsupport::draw(2008, 10, 11, {1, 2, 3, 4, 6}, 1), noChance,
                       testsupport::draw(2008, 10, 13, {5, 6, 7, 8, 9}, 3)},
                      DrawFile::kEntryTemporary);
        window->session().display.setPickerDay(DayCount::fromCivil(2008, 10, 20));
        click("SpeedButton5");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QString::fromStdString(file->path().string())),
                 qPrintable(messages.front()));
        QVERIFY2(messages.front().contains("2 beschädigte Datensätze (Nr. 2, 4)"),
                 qPrintable(messages.front()));
        QCOMPARE(window->session().display.aktuelleZiehung().day(),
                 DayCount::fromCivil(2008, 10, 13));
        QCOMPARE(window->session().display.aktuellerIndex(), 2);
        click("SpeedButton6");
        QCOMPARE(window->session().display.aktuelleZiehung().day(),
                 DayCount::fromCivil(2008, 10, 11));
        QTest::qWait(50);
        QCOMPARE(messages.size(), 1);
    }

    // With QUELLMAR_SCREENSHOT_DIR set, saves the import's progress dialog
    // as it stands in the middle of a large archive.
    void screenshotOfTheImportProgress() {
        const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("QUELLMAR_SCREENSHOT_DIR not set");
        numora::DrawImportProgress progress(window.get());
        QVERIFY(progress.advance(7412, 20000,
                                 "/home/anna/Ziehungen/loto_archiv.zip/2014/loto_201407.csv"));
        progress.dialog().show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress.dialog()));
        QVERIFY(progress.dialog().grab().save(target + "/import-progress.png"));
    }
};

QTEST_MAIN(DrawImportWindowTest)
#include "DrawImportWindowTest.moc"
