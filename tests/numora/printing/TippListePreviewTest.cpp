#include "numora/printing/ui/TippListePreview.h"

#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/shell/ui/TForm1.h"
#include "support/DrawFixture.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"
#include "support/RecordingDocumentOpener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <memory>

using numora::DayCount;
using numora::TForm1;
using numora::TippListePreview;

namespace {

const std::vector<std::string> kList = {
    "Quellmars Lotto-Tipp für  08.01.2024", std::string(46, '~'), "",
    " 1. Quellmars Lotto-Tipp für :  3    7   22   38   45   n° CHANCE:  7"};

QPrintPreviewDialog* openPreview() {
    return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
}

int previewPages(QPrintPreviewDialog* dialog) {
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    return preview ? preview->pageCount() : -1;
}

void saveScreenshot(QWidget* widget, const QString& name) {
    const QString target = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
    if (!target.isEmpty())
        QVERIFY(widget->grab().save(target + "/" + name));
}

} // namespace

// "Drucken mit Vorschau...": the tip list in the print preview, opened without
// blocking its caller, and the command beside "Tipp ausdrucken".
class TippListePreviewTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    std::vector<std::filesystem::path> opened;

    void fillRow(int r, const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            window->session().slip.setCell(r, static_cast<int>(c), cells[c]);
        window->showSlip();
    }
    void clickPreview() {
        auto* button = testsupport::namedControl<QAbstractButton>(*window, "DruckenMitVorschau");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void init() {
        openWindow({testsupport::draw(2024, 1, 6, {3, 17, 22, 38, 45}, 7)});
        window->setDocumentOpener(std::make_unique<testsupport::RecordingDocumentOpener>(opened));
        opened.clear();
        window->session().display.setPickerDay(DayCount::fromCivil(2024, 1, 6));
        window->showDraw();
        window->SpeedButton5Click();
    }
    void cleanup() { closeWindow(); }

    // The preview shows the list on one page under its header line, lets its
    // caller go on, and goes away when closed.
    void thePreviewOpensWithoutBlockingAndCloses() {
        window->show();
        QPointer<QPrintPreviewDialog> dialog = TippListePreview::open(window.get(), kList);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowTitle(), QString("Quellmars Lotto-Tipp für  08.01.2024"));
        QCOMPARE(dialog->printer()->docName(), dialog->windowTitle());
        QTRY_COMPARE(previewPages(dialog), 1);
        saveScreenshot(dialog, "tipp-liste-vorschau.png");
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    // The button beside "Tipp ausdrucken" shows the slip's list; it writes no
    // "Tipp.txt" and opens no other program.
    void theWindowsButtonShowsTheSlipInThePreview() {
        fillRow(0, {"3", "7", "22", "38", "45", "7"});
        fillRow(2, {"1", "12", "23", "34", "45", "10"});
        window->show();
        clickPreview();
        QPointer<QPrintPreviewDialog> dialog = openPreview();
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), window.get());
        // The draw of Saturday 06.01.2024 is shown: the list is for Monday.
        QCOMPARE(dialog->windowTitle(), QString("Quellmars Lotto-Tipp für  08.01.2024"));
        QTRY_COMPARE(previewPages(dialog), 1);
        saveScreenshot(dialog, "tipp-liste-vorschau-fenster.png");
        QVERIFY(opened.empty());
        QVERIFY(!std::filesystem::exists(folder->path() / "Tipp.txt"));
        dialog->reject();
        QTRY_VERIFY(dialog.isNull());
    }

    // A row with an empty cell stops the command with the conversion error,
    // as "Tipp ausdrucken" does, and no preview opens.
    void aRowThatIsNoNumberShowsTheErrorAndNoPreview() {
        fillRow(0, {"3", "7", "22", "38", "45"});
        QString message;
        bool sawPreview = false;
        testsupport::whenModal([&](QWidget* modal) {
            sawPreview = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                box->accept();
            } else {
                modal->close();
            }
        });
        clickPreview();
        QVERIFY(!message.isEmpty());
        QVERIFY(!sawPreview);
        QVERIFY(!window->findChild<QPrintPreviewDialog*>());
        QVERIFY(opened.empty());
    }
};

QTEST_MAIN(TippListePreviewTest)
#include "TippListePreviewTest.moc"
