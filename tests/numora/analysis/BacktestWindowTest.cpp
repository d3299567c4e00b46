/*
 * Drives the window's historical back-test through its BitBtn9 button with Qt's test tools,
 * answering each modal dialog as it opens. init opens the window over twelve weekly draws and
 * swaps in a RecordingOpener, so report paths are collected and no viewer starts. It also sets the
 * picker three draws before the newest. answerYesAndSeed must be armed before the click, since the
 * click returns only after the run and its dialogs end; its `afterwards` hook lets a test act
 * while the run is still going. The tests then check the caption, the status line, the report
 * file, the slip's ranks and the cursor.
 */
#include "common/TextFile.h"
#include "numora/analysis/BacktestReport.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/generator/ui/TippGrid.h"
#include "numora/shell/ui/PrizeTexts.h"
#include "numora/shell/ui/TForm1.h"
#include "numora/slip/ui/ResultText.h"
#include "support/DrawFixture.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <memory>

using numora::TForm1;

namespace {

// Replaces the desktop opener: it stores each report path in the test's vector and returns true as
// if a viewer had shown it.
class RecordingOpener : public numora::ReportOpener {
public:
    explicit RecordingOpener(std::vector<std::filesystem::path>& opened) : opened_(opened) {}
    bool open(const std::filesystem::path& report) override {
        opened_.push_back(report);
        return true;
    }

private:
    // Refers to the test object's vector, which outlives the opener the window takes over in init.
    std::vector<std::filesystem::path>& opened_;
};

// Answers the question with Yes, the seed box and the row price box with
// their presets; `afterwards` runs once the price box is closed, inside the
// back-test's run.
void answerYesAndSeed(std::function<void()> afterwards,
                      const QString& priceCaption = "Preis einer Reihe") {
    // The handlers nest because each dialog exists only once the previous one is accepted: each
    // level arms the watcher for the next dialog before it answers its own.
    testsupport::whenModal([afterwards, priceCaption](QWidget* question) {
        testsupport::whenModal([afterwards, priceCaption](QWidget* seedBox) {
            testsupport::whenModal([afterwards, priceCaption](QWidget* priceBox) {
                auto* box = qobject_cast<QInputDialog*>(priceBox);
                QCOMPARE(box->windowTitle(), priceCaption);
                QCOMPARE(box->textValue(), QString()); // no price set: each draw's own
                // Posted with a zero-delay timer rather than called here, so it runs from the
                // event loop after the price box closes, while the back-test is still running.
                if (afterwards)
                    QTimer::singleShot(0, afterwards);
                box->accept();
            });
            qobject_cast<QInputDialog*>(seedBox)->accept();
        });
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
    });
}

} // namespace

// The parameter back-test from its button: the report opened through the
// window's opener, and the second click that stops the run.
class BacktestWindowTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    std::vector<std::filesystem::path> opened;
    // Day number of the last fixture draw; set in init and used to place the picker and to check
    // where the run leaves it.
    int newest = 0;

    QAbstractButton* bitBtn9() {
        return testsupport::namedControl<QAbstractButton>(*window, "BitBtn9");
    }

private slots:
    // Weekly draws from 6 January 2024 whose numbers shift with the week and whose chance number
    // cycles 1..10; for example week 11 gives {12, 20, 41, 30, 33} with chance 2.
    void init() {
        std::vector<numora::TZiehung> draws;
        for (int week = 0; week < 12; ++week)
            draws.push_back(testsupport::draw(2024, 1, 6 + 7 * week,
                                              {1 + week, 9 + week, 19 + 2 * week, 30, 44 - week},
                                              1 + week % 10));
        newest = draws.back().day();
        openWindow(draws);
        window->setReportOpener(std::make_unique<RecordingOpener>(opened));
        opened.clear();
        // Three weeks before the newest draw, so the run covers the last four draws, which is why
        // the status reads "Runde 4 von etwa 4".
        window->session().display.setPickerDay(newest - 3 * 7);
    }
    void cleanup() { closeWindow(); }

    void theRunWritesAndOpensTheReport() {
        // Saved before the click because the button shows "Stoppen" during the run and must return
        // to this text afterwards.
        const QString caption = bitBtn9()->text();
        QString captionDuringRun;
        answerYesAndSeed([&] { captionDuringRun = bitBtn9()->text(); });
        QTest::mouseClick(bitBtn9(), Qt::LeftButton);

        QCOMPARE(captionDuringRun, QString("Stoppen"));
        QCOMPARE(bitBtn9()->text(), caption);
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(opened[0], folder->path() / "Test.rtf");
        QVERIFY(std::filesystem::exists(opened[0]));
        QVERIFY(window->statusText(1).startsWith("Runde 4 von etwa 4, "));
        // The run leaves the newest draw in the picker, not the day it started from.
        QCOMPARE(window->session().display.pickerDay(), newest);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // In another language the progress and the report's own lines follow it.
    void theRunSpeaksTheChosenLanguage() {
        QTranslator french;
        // Skips rather than fails when the French translation file was not built into
        // NUMORA_QM_DIR.
        if (!french.load(QString(NUMORA_QM_DIR) + "/Numora_fr.qm"))
            QSKIP("the translations were not built");
        QCoreApplication::installTranslator(&french);
        answerYesAndSeed({}, "Prix d’une grille");
        QTest::mouseClick(bitBtn9(), Qt::LeftButton);
        // Removed as soon as the click returns, because the run is over by then; later tests
        // expect the German texts again.
        QCoreApplication::removeTranslator(&french);

        QVERIFY2(window->statusText(1).startsWith("Tour 4 sur environ 4, "),
                 qPrintable(window->statusText(1)));
        QCOMPARE(opened.size(), std::size_t{1});
        const std::string report = quellmar::TextFile::read(opened[0]);
        for (const char* line :
             {"Prix par grille : 2,20 €", "Nombre moyen de bons numéros par grille: "}) {
            // The line as the rich text writes it, without the document around it.
            const std::string document = numora::BacktestReport::rtf({line});
            // Cuts the line's escaped form out of a one-line document: from after the header's
            // first CRLF up to the first \par. For example, the euro sign appears as \'80, as the
            // report file holds it.
            const std::size_t start = document.find("\r\n") + 2;
            const std::string written =
                document.substr(start, document.find("\\par") - start);
            QVERIFY2(report.find(written) != std::string::npos, line);
        }
    }

    // The rank column and the total describe the slip the run leaves, not
    // the one before it.
    void afterTheRunTheRanksFollowTheNewSlip() {
        // Fills row 0 with the newest draw's numbers and chance, so that row ranks first before
        // the run; the run then replaces the slip.
        numora::NumoraSession& session = window->session();
        session.display.ziehungWaehlen(newest);
        window->showDraw();
        const numora::AktuelleZiehung shown = session.display.aktuelleZiehung();
        for (int k = 0; k < 5; ++k)
            session.slip.setCell(0, k, std::to_string(shown.zahl(k + 1)));
        session.slip.setCell(0, numora::TTippSchein::kChanceCell, std::to_string(shown.chance()));
        window->Edit1Exit();
        session.display.setPickerDay(newest - 3 * 7);
        auto& grid = *window->findChild<numora::TippGrid*>();
        QVERIFY2(grid.winText(0)->text().startsWith("Rang 1"), qPrintable(grid.winText(0)->text()));

        answerYesAndSeed({});
        QTest::mouseClick(bitBtn9(), Qt::LeftButton);

        QCOMPARE(opened.size(), std::size_t{1});
        // The expected texts are computed from the slip and draw as they stand after the run, so a
        // grid still showing the old rank 1 would fail.
        const numora::SlipWinnings winnings = numora::SlipWinnings::evaluate(
            session.slip, session.display.aktuelleZiehung(), nullptr);
        const auto expected = numora::PrizeTexts::rows(winnings);
        for (int row = 0; row < numora::TTippSchein::kRows; ++row)
            QCOMPARE(grid.winText(row)->text(), expected[static_cast<std::size_t>(row)]);
        QCOMPARE(testsupport::namedControl<numora::ResultText>(*window, "GewinnPanel")->text(),
                 numora::PrizeTexts::slipTotal(winnings));
    }

    void aSecondClickStopsTheRunWithoutAReport() {
        // The second click happens inside the run, through the price box's afterwards hook, and
        // acts as the stop button.
        answerYesAndSeed([this] { QTest::mouseClick(bitBtn9(), Qt::LeftButton); });
        QTest::mouseClick(bitBtn9(), Qt::LeftButton);

        QVERIFY(opened.empty());
        // A stopped run writes no file at all, not just no opening.
        QVERIFY(!std::filesystem::exists(folder->path() / "Test.rtf"));
        QVERIFY(bitBtn9()->text().startsWith("Historische Analyse"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(BacktestWindowTest)
#include "BacktestWindowTest.moc"
