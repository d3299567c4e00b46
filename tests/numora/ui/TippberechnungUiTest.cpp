/*
 * Drives the tip calculation of the main window through its button, its action and a close during
 * a run. The window works on a temporary folder that holds the imported operator history, with a
 * recording sound player and a fixed today clock. Each test gets a fresh window from init, which
 * hands the watching store to FormCreate and sets UpDown7 to 1. Checks read the grid by cell name
 * and the status bar by index. Zero-delay single shots or a modal handler act while a click's run
 * is still going, since the click returns only after the run has ended.
 */
#include "numora/shell/Einstellungen.h"
#include "numora/shell/ui/TForm1.h"
#include "support/FakeRegistryStore.h"
#include "support/FixedToday.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/OperatorHistory.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using numora::TForm1;
using numora::TTippSchein;

namespace {

// Tells what the window's state is at the moment the settings are written.
class WatchingStore : public testsupport::FakeRegistryStore {
public:
    std::function<void()> onWrite;
    // Calls the hook first and then stores the values, so the hook sees the window as it is when
    // the save begins; with no hook set it only stores.
    void setValues(const std::string& key, const quellmar::RegistryNamedValues& values) override {
        if (onWrite)
            onWrite();
        FakeRegistryStore::setValues(key, values);
    }
};

} // namespace

// "Tipps berechnen" from the main window over the operator's whole history,
// with the smallest run budget.
class TippberechnungUiTest : public QObject {
    Q_OBJECT

private:
    // Reset after the window in cleanup, because the window was built on its path.
    std::unique_ptr<testsupport::TempFolder> folder;
    // Filled with the paths of the sounds the window plays, by the RecordingSoundPlayer handed
    // over in init.
    std::vector<std::filesystem::path> played;
    // Not reset between test functions; the closing test reads back what the last save wrote into
    // it.
    WatchingStore settings;
    std::unique_ptr<TForm1> window;

    template <class Widget> Widget* control(const QString& name) {
        return testsupport::namedControl<Widget>(*window, qPrintable(name));
    }
    // Reads the tip-sheet line edit whose object name TTippSchein::cellName gives for the row and
    // column.
    QString cell(int row, int column) {
        return control<QLineEdit>(QString::fromStdString(TTippSchein::cellName(row, column)))
            ->text();
    }
    // A row counts as shown only when its first five cells and the chance cell all hold text. For
    // example, five numbers with an empty chance cell give false.
    bool rowShown(int row) {
        for (int c = 0; c < 5; ++c)
            if (cell(row, c).isEmpty())
                return false;
        return !cell(row, TTippSchein::kChanceCell).isEmpty();
    }
    QAbstractButton* bitBtn4() { return control<QAbstractButton>("BitBtn4"); }

private slots:
    void init() {
        folder = std::make_unique<testsupport::TempFolder>();
        // The history goes into the folder's draw file before the window is built, so the window
        // finds it from the start.
        testsupport::importOperatorHistory(numora::DrawFile(folder->path()));
        window = std::make_unique<TForm1>(
            folder->path(), std::make_unique<testsupport::RecordingSoundPlayer>(played),
            numora::RandomGenerator::Clock{}, testsupport::fixedTodayClock());
        window->FormCreate(settings);
        // With UpDown7 at 1, the run uses the smallest budget; the closing test expects this 1 in
        // the saved settings.
        control<QSpinBox>("UpDown7")->setValue(1);
    }
    void cleanup() {
        // The window goes first, because it was built on the folder's path.
        window.reset();
        folder.reset();
    }

    void theButtonAndCtrlRCalculateTheRows() {
        QVERIFY(bitBtn4()->isEnabled());
        QVERIFY(control<QAction>("Berechnen")->isEnabled());
        QString captionDuringRun;
        // Fires from the event loop while the click's run is under way, so it records the caption
        // the button has during the run.
        QTimer::singleShot(0, this, [&] { captionDuringRun = bitBtn4()->text(); });
        QTest::mouseClick(bitBtn4(), Qt::LeftButton);

        QCOMPARE(captionDuringRun, QString("Stoppen"));
        // The test requires exactly the first five rows filled; rows 5 up to kRows - 1 must stay
        // empty in their first cell.
        for (int r = 0; r < 5; ++r)
            QVERIFY2(rowShown(r), qPrintable(QString::number(r + 1)));
        for (int r = 5; r < TTippSchein::kRows; ++r)
            QVERIFY(cell(r, 0).isEmpty());
        QCOMPARE(window->statusText(1), QString("Tipps wurden neu berechnet"));
        QCOMPARE(bitBtn4()->text(), QString("Tipps berechnen"));
        QVERIFY(!window->session().BerechnungLaeuft);

        // Clearing status text 1 first makes the later compare prove that the action itself wrote
        // it again.
        window->setStatusText(1, QString());
        control<QAction>("Berechnen")->trigger();
        QVERIFY(rowShown(0));
        QCOMPARE(window->statusText(1), QString("Tipps wurden neu berechnet"));
    }

    void aSecondClickStopsTheRun() {
        // The second click arrives during the first click's run; afterwards no row has a first
        // cell, and no override cursor is left.
        QTimer::singleShot(0, this, [this] { QTest::mouseClick(bitBtn4(), Qt::LeftButton); });
        QTest::mouseClick(bitBtn4(), Qt::LeftButton);

        for (int r = 0; r < TTippSchein::kRows; ++r)
            QVERIFY(cell(r, 0).isEmpty());
        QCOMPARE(window->statusText(1), QString("Tipps wurden neu berechnet"));
        QCOMPARE(bitBtn4()->text(), QString("Tipps berechnen"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void closingDuringARunStopsItAndSavesOnceItHasEnded() {
        bool savedWhileRunning = false;
        int saves = 0;
        // Counts every save and flags any save made while session().AutoPruefung is false.
        settings.onWrite = [&] {
            ++saves;
            savedWhileRunning |= !window->session().AutoPruefung;
        };
        // The close is queued so that it reaches the window while the click's run is going.
        QTimer::singleShot(0, this, [this] { window->close(); });
        QTest::mouseClick(bitBtn4(), Qt::LeftButton);

        QVERIFY(!window->isVisible());
        QVERIFY(saves > 0);
        // Saved only after the run had put its parameters and flags back.
        QVERIFY(!savedWhileRunning);
        // The saved UpDown7 is the 1 that init set.
        QCOMPARE(settings.readDword(numora::kEinstellungenSchluessel, "UpDown7"),
                 std::optional<std::uint32_t>(1));
        QCOMPARE(bitBtn4()->text(), QString("Tipps berechnen"));
    }

    void aBrokenLockedRowEndsInTheErrorBox() {
        // Edit1Change puts "7" into row 2, column 0, and Label30Click acts on row 2; the run then
        // meets an empty cell text, as the expected message shows.
        window->Edit1Change(2, 0, "7");
        window->Label30Click(2);
        QString text;
        // Checks that the box is a critical QMessageBox and closes it, so the click can return.
        testsupport::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            text = box->text();
            modal->close();
        });
        QTest::mouseClick(bitBtn4(), Qt::LeftButton);

        QCOMPARE(text, QString("'' is not a valid integer value."));
        // After the error, row 0 is still shown, the caption is back, AutoPruefung is true and no
        // override cursor remains.
        QVERIFY(rowShown(0));
        QCOMPARE(bitBtn4()->text(), QString("Tipps berechnen"));
        QVERIFY(window->session().AutoPruefung);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TippberechnungUiTest)
#include "TippberechnungUiTest.moc"
