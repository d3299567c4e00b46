/*
 * Drives the commands under the slip's grid through a real main window that NumoraWindowFixture
 * opens over three test draws, of 6, 8 and 10 January 2024. Each test fills rows, either straight
 * into the session's slip followed by showSlip or through the row editor TForm6. It then clicks a
 * named button and reads back the shown cells, the files written in the fixture's folder and the
 * paths recorded as opened. Dialogs are answered by handlers queued with testsupport::whenModal
 * before the click that opens them, so the handlers are in place when the modal appears. init and
 * cleanup open and close a fresh window around every test function.
 */
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/PayoutStore.h"
#include "numora/generator/ui/TippGrid.h"
#include "numora/slip/ui/ResultText.h"
#include "numora/generator/ui/TForm6.h"
#include "numora/shell/ui/TForm1.h"
#include "support/DrawFixture.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"
#include "support/RecordingDocumentOpener.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>

using numora::DayCount;
using numora::TForm1;
using numora::TTippSchein;

namespace {

// Reads the whole file as raw bytes, so the CRLF line ends the tests compare come back unchanged;
// a file that cannot be opened yields an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode puts the given bytes on disk unchanged, embedded zero bytes and CRLF included; an
// existing file is overwritten.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `handle` on the file dialog the next command opens.
void whenFileDialog(std::function<void(QFileDialog*)> handle) {
    // The handler fails the test through QVERIFY if the next modal is not a QFileDialog, which
    // returns from the lambda before handle is called.
    testsupport::whenModal([handle](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        handle(dialog);
    });
}

// Takes the text of the next message box and closes it.
void whenMessageBox(QString& text) {
    // text is captured by reference, so the caller's variable must still exist when the box
    // appears; accept closes the box so the command can go on.
    testsupport::whenModal([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        box->accept();
    });
}

} // namespace

// The slip's commands under the grid, driven through the real main window:
// "Löschen aller Tipps", saving and loading tip files, the printout list and
// the lucky number.
class SlipCommandsTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    // Paths the window hands to its document opener, collected by the RecordingDocumentOpener that
    // init installs.
    std::vector<std::filesystem::path> opened;
    // Saturday 6 January 2024 as a day count, the date of the oldest test draw; wednesday is 10
    // January, the newest.
    const int saturday = DayCount::fromCivil(2024, 1, 6);
    const int wednesday = DayCount::fromCivil(2024, 1, 10);

    QAbstractButton* button(const char* name) {
        return testsupport::namedControl<QAbstractButton>(*window, name);
    }
    // Reads cell (r, c) from the widget named by TTippSchein::cellName, so the tests check what
    // the window shows rather than the session's slip.
    QString shownCell(int r, int c) {
        return testsupport::namedControl<QLineEdit>(
                   *window, QString::fromStdString(TTippSchein::cellName(r, c)))
            ->text();
    }
    // Collects all TTippSchein::kCells shown cells of a row; the expectations below hold seven
    // entries, and the last one is empty in every row they check.
    QStringList shownRow(int r) {
        QStringList cells;
        for (int c = 0; c < TTippSchein::kCells; ++c)
            cells << shownCell(r, c);
        return cells;
    }
    // Writes straight into the session's slip, which skips the cells' typing checks, then showSlip
    // redraws the grid; cells past the given values keep what they held.
    void fillRow(int r, const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            window->session().slip.setCell(r, static_cast<int>(c), cells[c]);
        window->showSlip();
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

private slots:
    void init() {
        // Fresh window per test over three draws: Saturday 6th (3, 17, 22, 38, 45, chance 7),
        // Monday 8th and Wednesday 10th (11 to 15, chance 2), which later rows are built to match.
        openWindow({testsupport::draw(2024, 1, 6, {3, 17, 22, 38, 45}, 7),
                    testsupport::draw(2024, 1, 8, {1, 2, 3, 4, 5}, 1),
                    testsupport::draw(2024, 1, 10, {11, 12, 13, 14, 15}, 2)});
        // With the recording opener installed, the printout's open request can be read back from
        // opened; the list is cleared because QtTest runs every test function on the same object.
        window->setDocumentOpener(std::make_unique<testsupport::RecordingDocumentOpener>(opened));
        opened.clear();
        // Each test starts with the picker and the shown draw on Wednesday 10 January.
        window->session().display.setPickerDay(wednesday);
        window->showDraw();
    }
    void cleanup() { closeWindow(); }

    // Rank 1 with a jackpot in every row: each row's prize and the slip's
    // total show whole in the window's designed width, or shortened with
    // the whole text as tooltip.
    void prizeTextsFitTheWindow() {
        // A payout table for the Wednesday draw with only rank 1 set; the stored amount 200000000
        // is expected to show as 2.000.000,00 €.
        numora::DrawPayouts payouts;
        payouts.day = wednesday;
        payouts.rankCount = 9;
        payouts.ranks[0] = {1, 200000000};
        numora::PayoutStore(folder->path()).store({payouts});
        // Choosing the draw again after storing the payouts is what lets the window show prizes
        // for it.
        window->session().display.ziehungWaehlen(wednesday);
        window->showDraw();
        // Every row equals the Wednesday draw, 11 to 15 with chance 2, so each of the kRows rows
        // reaches rank 1 once Edit1Exit runs the check.
        const std::array<const char*, 6> row = {"11", "12", "13", "14", "15", "2"};
        for (int r = 0; r < TTippSchein::kRows; ++r)
            for (int c = 0; c < 6; ++c)
                window->session().slip.setCell(r, c, row[static_cast<std::size_t>(c)]);
        window->Edit1Exit();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Only when the screenshot directory variable is set is the exposed window also saved as
        // an image.
        const QString shots = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window->grab().save(shots + "/slip-tab-prizes.png");

        auto& grid = *window->findChild<numora::TippGrid*>();
        for (int r = 0; r < TTippSchein::kRows; ++r) {
            const numora::ResultText& prize = *grid.winText(r);
            // The full text is also the tooltip; the shown text may be shortened, but it must fit
            // the widget's width in the shown font and still end in €.
            QCOMPARE(prize.text(), QString("Rang 1 · 2.000.000,00 €"));
            QCOMPARE(prize.toolTip(), prize.text());
            const QFontMetrics metrics(prize.shownFont());
            QVERIFY2(metrics.horizontalAdvance(prize.shownText()) <= prize.width(),
                     qPrintable(prize.shownText()));
            QVERIFY2(prize.shownText().endsWith("€"), qPrintable(prize.shownText()));
        }
        auto* total = testsupport::namedControl<numora::ResultText>(*window, "GewinnPanel");
        // The expected total, 24.000.000,00 €, is twelve rows at 2.000.000,00 € each, and the
        // label must be at least as wide as its size hint.
        QVERIFY(total->text().startsWith("Gewinn des Scheins: 24.000.000,00 €"));
        QVERIFY2(total->width() >= total->sizeHint().width(), qPrintable(total->text()));
        const QWidget& bar = *total->parentWidget();
        // The total's right content edge, mapped into its parent bar, must stay at least 4 pixels
        // inside the bar's width.
        QVERIFY2(total->mapTo(&bar, total->contentsRect().topRight()).x() <= bar.width() - 4,
                 "the total touches the edge");
    }

    void theSlipCommandsAreEnabled() {
        // The slip's clear, save, load, print and lucky-number buttons must all be clickable on a
        // fresh window.
        for (const char* name :
             {"SpeedButton11", "SpeedButton15", "SpeedButton16", "BitBtn7", "SpeedButton13"})
            QVERIFY2(button(name)->isEnabled(), name);
    }

    void clearingAllTipsLeavesLockedRows() {
        fillRow(0, {"1", "2", "3", "4", "5", "6"});
        fillRow(1, {"7", "8", "9", "10", "11", "2"});
        fillRow(2, {"12", "13", "14", "15", "16", "3"});
        // Label30Click(1) locks row 1, as a click on its "2. Tipp" label does, so clearing empties
        // rows 0 and 2 and spares row 1.
        window->Label30Click(1);
        click("SpeedButton11");
        QCOMPARE(shownRow(0), QStringList(7, QString()));
        QCOMPARE(shownRow(1), (QStringList{"7", "8", "9", "10", "11", "2", ""}));
        QCOMPARE(shownRow(2), QStringList(7, QString()));
    }

    // From a Wednesday the file is named after the Saturday, and each save
    // moves Enddatum on, whether the user saves or cancels.
    void savingMovesEnddatumAndWritesTheRowsWithFirstNumbers() {
        fillRow(0, {"3", "17", "22", "38", "45", "7"});
        fillRow(2, {"1", "2", "3", "4", "5", "10"});
        QString proposed;
        // The handler keeps the proposed path and checks that the dialog starts in the fixture
        // folder with the qlt suffix and its single filter before accepting.
        whenFileDialog([&](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            QCOMPARE(dialog->directory().absolutePath(),
                     QString::fromStdString(folder->path().string()));
            QCOMPARE(dialog->defaultSuffix(), QString("qlt"));
            QCOMPARE(dialog->nameFilters(), QStringList{"Tippdatei (*.qlt)"});
            static_cast<QDialog*>(dialog)->accept();
        });
        click("SpeedButton15");
        // From Wednesday 10 January the proposed name is 20240113.qlt, and Enddatum becomes
        // saturday + 7, that same 13 January.
        const std::filesystem::path saved = folder->path() / "20240113.qlt";
        QCOMPARE(proposed, QString::fromStdString(saved.string()));
        QCOMPARE(window->session().Enddatum(), saturday + 7);
        // Only the filled rows 0 and 2 are written, each as its six numbers with a trailing comma
        // and CRLF; the empty row 1 leaves no line.
        QCOMPARE(bytesOf(saved), std::string("3,17,22,38,45,7,\r\n1,2,3,4,5,10,\r\n"));

        // The next save starts from Enddatum 13 January and proposes the 15th; the dialog is
        // rejected, yet Enddatum still moves to the 15th and no file is written.
        whenFileDialog([&](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        click("SpeedButton15");
        QVERIFY(proposed.endsWith("20240115.qlt"));
        QCOMPARE(window->session().Enddatum(), DayCount::fromCivil(2024, 1, 15));
        QVERIFY(!std::filesystem::exists(folder->path() / "20240115.qlt"));
    }

    // Line k fills row k through the cells' checks; lines after the twelfth
    // are not read; the draw of Enddatum is chosen and checked afterwards.
    void loadingFillsTheRowsThroughTheCellChecks() {
        // Row 5 is filled first so the test sees the loaded line replace it.
        fillRow(5, {"40", "41", "42", "43", "44", "9"});
        std::string text = "1,2,3,4,50,11,\r\n3,17,22,38,45,7,\r\n";
        for (int line = 3; line <= 14; ++line)
            text += "5,6,7,8," + std::to_string(line + 20) + ",1,\r\n";
        const std::filesystem::path file = folder->path() / "Tipp.qlt";
        writeBytes(file, text);
        // The picker is put on Saturday 6 January, whose draw is exactly the file's second line.
        window->session().display.setPickerDay(saturday);
        whenFileDialog([&](QFileDialog* dialog) {
            // The load dialog only lets the user pick a file that exists.
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            testsupport::chooseFile(dialog, QString::fromStdString(file.string()));
            static_cast<QDialog*>(dialog)->accept();
        });
        click("SpeedButton16");
        QCOMPARE(shownRow(0), (QStringList{"1", "2", "3", "4", "", "", ""}));
        QCOMPARE(shownRow(1), (QStringList{"3", "17", "22", "38", "45", "7", ""}));
        QCOMPARE(shownRow(5), (QStringList{"5", "6", "7", "8", "26", "1", ""}));
        QCOMPARE(shownRow(11), (QStringList{"5", "6", "7", "8", "32", "1", ""}));
        // The draw of 06.01.2024 is shown and row 2 holds all its numbers.
        QCOMPARE(window->session().display.aktuelleZiehung().day(), saturday);
        // Row 1 equals the Saturday draw in full; a non-empty played list is taken as the sign
        // that the check ran after the load.
        QVERIFY(!played.empty());
    }

    void aFileThatIsNoTipFileLeavesTheSlip() {
        fillRow(0, {"3", "17", "22", "38", "45", "7"});
        const std::filesystem::path file = folder->path() / "Bild.qlt";
        // The length 16 is passed explicitly because the literal holds zero bytes, at which the
        // plain char pointer constructor would stop.
        writeBytes(file, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        QString message;
        whenFileDialog([&](QFileDialog* dialog) {
            testsupport::chooseFile(dialog, QString::fromStdString(file.string()));
            // The message handler is queued from inside the file dialog's handler, so it is in
            // place before accept lets the load run and report the file by name.
            whenMessageBox(message);
            static_cast<QDialog*>(dialog)->accept();
        });
        click("SpeedButton16");
        QVERIFY(message.contains("Bild.qlt"));
        // The refused file leaves row 0 as it was.
        QCOMPARE(shownRow(0), (QStringList{"3", "17", "22", "38", "45", "7", ""}));
    }

    void printingWritesTheListAndOpensIt() {
        fillRow(0, {"3", "7", "22", "38", "45", "7"});
        fillRow(2, {"1", "12", "23", "34", "45", "10"});
        // With the picker on Saturday 6 January, SpeedButton5 evaluates the slip for that draw
        // before BitBtn7 prints; the list's header then carries 08.01.2024.
        window->session().display.setPickerDay(saturday);
        click("SpeedButton5");
        click("BitBtn7");
        const std::filesystem::path list = folder->path() / "Tipp.txt";
        // The list is written as Tipp.txt in the folder and handed to the opener exactly once.
        QCOMPARE(opened, std::vector<std::filesystem::path>{list});
        const std::string bytes = bytesOf(list);
        // The header is a title line, 46 tildes and a blank line, each ended by CRLF.
        const std::string header =
            "Quellmars Lotto-Tipp f\xFCr  08.01.2024\r\n" + std::string(46, '~') + "\r\n\r\n";
        QCOMPARE(bytes.substr(0, header.size()), header);
        QVERIFY(bytes.find(" 1. Quellmars Lotto-Tipp f\xFCr :  3    7   22   38   45   n\xB0 "
                           "CHANCE:  7\r\n") != std::string::npos);
        // The printed lines are numbered after the slip's rows, so row 2 appears as "3." even
        // though row 1 is empty.
        QVERIFY(bytes.find("\r\n 3.Quellmars") != std::string::npos);
    }

    void aRowThatIsNoNumberStopsThePrintout() {
        // Only five cells are given, so row 0 has no chance number and the printout is refused
        // with a message before any file is written or opened.
        fillRow(0, {"3", "7", "22", "38", "45"});
        QString message;
        // Queued before the click, since the message appears while the print command runs.
        whenMessageBox(message);
        click("BitBtn7");
        QVERIFY(!message.isEmpty());
        QVERIFY(opened.empty());
        QVERIFY(!std::filesystem::exists(folder->path() / "Tipp.txt"));
    }

    // The row editor shows the row's numbers checked; after OK the checked
    // numbers, lowest first, are the row's, and the chance cell stays.
    // Abbrechen changes nothing.
    void theRowEditorWritesTheCheckedNumbers() {
        fillRow(2, {"3", "17", "22", "38", "45", "7"});
        // edit queues the editor handler and then clicks Tipp3Edit, the button of row index 2;
        // inside, 45 is unchecked and 1 checked before BitBtn1 (OK) or BitBtn2 (Abbrechen) is
        // clicked.
        auto edit = [&](bool ok) {
            testsupport::whenModal([ok](QWidget* modal) {
                auto* form6 = qobject_cast<numora::TForm6*>(modal);
                QVERIFY(form6);
                QCOMPARE(form6->windowTitle(), QString("Zahlen für Tipp  3"));
                auto box = [form6](int n) {
                    return form6->findChild<QCheckBox*>(QString("CheckBox%1").arg(n));
                };
                // The editor opens with the row's numbers checked: 3 and 45 on, 4 off.
                QVERIFY(box(3)->isChecked() && box(45)->isChecked() && !box(4)->isChecked());
                // BitBtn3 stays hidden unless CheckBox20 is set; see the calculation test below.
                QVERIFY(!form6->findChild<QPushButton*>("BitBtn3")->isVisibleTo(form6));
                QTest::mouseClick(box(45), Qt::LeftButton);
                QTest::mouseClick(box(1), Qt::LeftButton);
                form6->findChild<QPushButton*>(ok ? "BitBtn1" : "BitBtn2")->click();
            });
            QTest::mouseClick(button("Tipp3Edit"), Qt::LeftButton);
        };
        edit(false);
        QCOMPARE(shownRow(2), (QStringList{"3", "17", "22", "38", "45", "7", ""}));
        edit(true);
        // After OK the checked set 1, 3, 17, 22, 38 fills the row lowest first, and chance 7
        // stays.
        QCOMPARE(shownRow(2), (QStringList{"1", "3", "17", "22", "38", "7", ""}));
    }

    // A row changed through its number list is checked again at once: its
    // marks, hit label and sum are those of the new numbers, not the old.
    void aRowChangedInTheNumberListIsCheckedAgain() {
        // Row 0 equals the Wednesday draw, so its label reads "5 + n°" and its first cell's Base
        // colour is the hit mark that is compared below.
        window->session().display.ziehungWaehlen(wednesday);
        window->showDraw();
        fillRow(0, {"11", "12", "13", "14", "15", "2"});
        window->Edit1Exit();
        auto& grid = *window->findChild<numora::TippGrid*>();
        QCOMPARE(grid.hitsLabel(0)->text(), QString("5 + n°"));
        const QColor hitColour = grid.cell(0, 0)->palette().color(QPalette::Base);
        // The editor swaps 11 to 15 for 1 to 5 and confirms; chance 2 still matches, so the label
        // becomes "0 + n°" and the sum is 1+2+3+4+5 = 15.
        testsupport::whenModal([](QWidget* modal) {
            for (int n : {11, 12, 13, 14, 15})
                modal->findChild<QCheckBox*>(QString("CheckBox%1").arg(n))->setChecked(false);
            for (int n : {1, 2, 3, 4, 5})
                modal->findChild<QCheckBox*>(QString("CheckBox%1").arg(n))->setChecked(true);
            modal->findChild<QPushButton*>("BitBtn1")->click();
        });
        QTest::mouseClick(button("Tipp1Edit"), Qt::LeftButton);
        QCOMPARE(shownRow(0), (QStringList{"1", "2", "3", "4", "5", "2", ""}));
        QCOMPARE(grid.hitsLabel(0)->text(), QString("0 + n°"));
        QCOMPARE(grid.sumLabel(0)->text(), QString("15"));
        for (int c = 0; c < 5; ++c)
            QVERIFY2(grid.cell(0, c)->palette().color(QPalette::Base) != hitColour,
                     "a number cell still carries the hit mark");
    }

    // OK stays the default button: after Abbrechen was clicked once, Enter
    // in the next showing still accepts the checked numbers.
    void enterIsOkAfterAbbrechenWasClicked() {
        fillRow(2, {"3", "17", "22", "38", "45", "7"});
        // The first showing is closed with Abbrechen, which must not take over the default role
        // from OK.
        testsupport::whenModal([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        });
        QTest::mouseClick(button("Tipp3Edit"), Qt::LeftButton);
        testsupport::whenModal([](QWidget* modal) {
            modal->findChild<QCheckBox*>("CheckBox45")->setChecked(false);
            modal->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
            // Return goes to the focused widget, or to the dialog if nothing has focus, so the
            // default button decides; the row gets 1, 3, 17, 22, 38 as with OK.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : modal, Qt::Key_Return);
        });
        QTest::mouseClick(button("Tipp3Edit"), Qt::LeftButton);
        QCOMPARE(shownRow(2), (QStringList{"1", "3", "17", "22", "38", "7", ""}));
    }

    // "&Zufall" starts the draw, each further click fixes one more number,
    // the last one stops it; five different numbers are written.
    void theRowEditorsRandomDrawGivesFiveDifferentNumbers() {
        testsupport::whenModal([](QWidget* modal) {
            auto* form6 = qobject_cast<numora::TForm6*>(modal);
            QVERIFY(form6);
            // BitBtn4 is the editor's Zufall button; the main window has its own BitBtn4.
            auto* zufall = form6->findChild<QPushButton*>("BitBtn4");
            QCOMPARE(zufall->text(), QString("Zufall"));
            auto checked = [form6] {
                int count = 0;
                for (QCheckBox* box : form6->findChildren<QCheckBox*>())
                    count += box->isChecked() ? 1 : 0;
                return count;
            };
            // The first click starts the draw; QTRY_COMPARE keeps the event loop running until
            // five boxes are checked, since the draw advances over time.
            zufall->click();
            QTRY_COMPARE(checked(), 5);
            QVERIFY(zufall->text().endsWith("Stop"));
            // Five further clicks fix the numbers one by one; after the last one the caption is
            // back to Zufall and five boxes remain checked.
            for (int click = 0; click < 5; ++click)
                zufall->click();
            QCOMPARE(zufall->text(), QString("Zufall"));
            QCOMPARE(checked(), 5);
            form6->findChild<QPushButton*>("BitBtn1")->click();
        });
        QTest::mouseClick(button("Tipp1Edit"), Qt::LeftButton);
        // A strictly rising run from above 0 to at most 49 proves five different numbers in range,
        // written lowest first; the chance cell stays empty because row 0 had none.
        int previous = 0;
        for (int c = 0; c < 5; ++c) {
            const int number = shownCell(0, c).toInt();
            QVERIFY(number > previous && number <= 49);
            previous = number;
        }
        QCOMPARE(shownCell(0, 5), QString());
    }

    // TForm6 during "&Zufall", with two numbers fixed, for looking at.
    void screenshotOfTheRandomDraw() {
        const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("QUELLMAR_SCREENSHOT_DIR not set");
        testsupport::whenModal([&target](QWidget* modal) {
            auto* form6 = qobject_cast<numora::TForm6*>(modal);
            QVERIFY(form6);
            auto* zufall = form6->findChild<QPushButton*>("BitBtn4");
            zufall->click();
            zufall->click();
            // The grab waits until the caption starts with "2 ", then Abbrechen closes the editor.
            QTRY_VERIFY(zufall->text().startsWith("2 "));
            QVERIFY(form6->grab().save(target + "/form6-zufall.png"));
            form6->findChild<QPushButton*>("BitBtn2")->click();
        });
        click("Tipp1Edit");
    }

    // A value list keeps the checked boxes with their weights (an empty hint
    // is saved as 1) and brings them back.
    void theNumberChoiceListSavesAndLoadsValueLists() {
        fillRow(0, {"3", "17", "22", "38", "45", "7"});
        // One list file in the folder serves both the save and the load.
        const std::filesystem::path list = folder->path() / "Liste.qlw";
        testsupport::whenModal([&](QWidget* modal) {
            auto* form6 = qobject_cast<numora::TForm6*>(modal);
            QVERIFY(form6);
            auto box = [form6](int n) {
                return form6->findChild<QCheckBox*>(QString("CheckBox%1").arg(n));
            };
            // chooseList answers both dialogs: it checks the qlw suffix and filter, picks the list
            // path and accepts.
            auto chooseList = [&list](QFileDialog* dialog) {
                QCOMPARE(dialog->defaultSuffix(), QString("qlw"));
                QCOMPARE(dialog->nameFilters(), QStringList{"Werteliste (*.qlw)"});
                testsupport::chooseFile(dialog, QString::fromStdString(list.string()));
                static_cast<QDialog*>(dialog)->accept();
            };
            whenFileDialog(chooseList);
            // SpeedButton1 saves the current checks; 3 is then unchecked, and SpeedButton2 loads
            // the list, checking 3 again with weight "1" as its tooltip while 4 stays off.
            form6->findChild<QAbstractButton*>("SpeedButton1")->click();
            QTest::mouseClick(box(3), Qt::LeftButton);
            QVERIFY(!box(3)->isChecked());
            whenFileDialog(chooseList);
            form6->findChild<QAbstractButton*>("SpeedButton2")->click();
            QVERIFY(box(3)->isChecked());
            QCOMPARE(box(3)->toolTip(), QString("1"));
            QVERIFY(!box(4)->isChecked());
            form6->findChild<QPushButton*>("BitBtn2")->click();
        });
        click("Tipp1Edit");
        // The expected file has 49 CRLF-ended lines: line n is "1" for the row's numbers 3, 17,
        // 22, 38 and 45, and empty for the rest.
        std::string expected;
        for (int n = 1; n <= 49; ++n)
            expected += (n == 3 || n == 17 || n == 22 || n == 38 || n == 45 ? "1" : "") +
                        std::string("\r\n");
        QCOMPARE(bytesOf(list), expected);
    }

    // With CheckBox20 the calculation shows its pool in the same list, with
    // "&Rechnen" in place of "&Zufall"; Abbrechen ends the calculation.
    void theCalculationShowsItsPoolInTheNumberChoiceList() {
        fillRow(0, {"3", "17", "22", "38", "45", "7"});
        // CheckBox20 is set in the model directly; the main window's BitBtn4 then opens the editor
        // with BitBtn3 shown in place of BitBtn4.
        window->session().parameters.CheckBox20 = true;
        bool shown = false;
        testsupport::whenModal([&shown](QWidget* modal) {
            auto* form6 = qobject_cast<numora::TForm6*>(modal);
            QVERIFY(form6);
            QVERIFY(form6->findChild<QPushButton*>("BitBtn3")->isVisibleTo(form6));
            QVERIFY(!form6->findChild<QPushButton*>("BitBtn4")->isVisibleTo(form6));
            shown = true;
            form6->findChild<QPushButton*>("BitBtn2")->click();
        });
        click("BitBtn4");
        QVERIFY(shown);
        // After Abbrechen the main button's caption is back to "Tipps berechnen" and row 0's first
        // cell is empty.
        QCOMPARE(button("BitBtn4")->text(), QString("Tipps berechnen"));
        QCOMPARE(shownCell(0, 0), QString());
    }

    // The same lucky number makes the generator give the same numbers again,
    // here the next proposal; a cancelled box takes its proposal.
    void theLuckyNumberSeedsTheGenerator() {
        QStringList proposals;
        // answer queues an input-box handler that records the box's proposed text, then either
        // enters number and accepts or rejects, and finally clicks SpeedButton13.
        auto answer = [&](const QString& number, bool accept) {
            testsupport::whenModal([&proposals, number, accept](QWidget* modal) {
                auto* box = qobject_cast<QInputDialog*>(modal);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), QString("Ihre Glückszahl (1-99999999)?"));
                proposals << box->textValue();
                // return box->reject() hands back reject's void result, leaving the handler
                // without entering a number.
                if (!accept)
                    return box->reject();
                box->setTextValue(number);
                box->accept();
            });
            click("SpeedButton13");
        };
        // proposals[0] is shown before any number was set, proposals[1] after 4711 was set once
        // and proposals[2] after 4711 was set again.
        answer("4711", true);
        QCOMPARE(window->statusText(1), QString("Glückszahl 4711 gesetzt"));
        answer("4711", true);
        answer("", false);
        // Equal proposals after the same number show the same seed giving the same next value; the
        // cancelled third box still sets its own proposal, as the status text shows.
        QCOMPARE(proposals[1], proposals[2]);
        QCOMPARE(window->statusText(1), "Glückszahl " + proposals[2] + " gesetzt");
    }
};

QTEST_MAIN(SlipCommandsTest)
#include "SlipCommandsTest.moc"
