#include "numora/draws/DrawFile.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/ui/TForm1.h"
#include "support/LocalHttpServer.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"
#include "support/OperatorArchives.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

using testsupport::LocalHttpServer;

namespace {

// With QUELLMAR_SCREENSHOT_DIR set, saves a picture of `widget` there.
void picture(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget.grab().save(folder + "/" + name);
}

} // namespace

// The first start with an empty draw file: the window offers the history from
// the operator's archives (here on 127.0.0.1, where plain http is allowed),
// shows the progress archive by archive, and says in its status bar what it
// stored.
class ArchiveWindowTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

    std::unique_ptr<testsupport::TempFolder> scratch;
    std::map<QByteArray, QByteArray> zips;
    std::unique_ptr<LocalHttpServer> server;

    template <class Widget> Widget* control(const char* name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    std::string address(int era) const {
        return server->address().toStdString() + "/era" + std::to_string(era);
    }
    // Answers the question of the offer with `button` and hands any later
    // message box to `laterMessage`.
    void answerOffer(QMessageBox::StandardButton button, QString* question) {
        testsupport::whenModal([button, question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box, "the offer is a message box");
            *question = box->text();
            box->button(button)->click();
        });
    }

private slots:
    void initTestCase() {
        scratch = std::make_unique<testsupport::TempFolder>();
        const auto archives = testsupport::operatorArchives();
        for (std::size_t era = 0; era < archives.size(); ++era)
            zips["/era" + QByteArray::number(qulonglong(era))] =
                QByteArray::fromStdString(archives[era].zip(scratch->path()));
    }
    void init() {
        prepareFolder({});
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request& r) {
            const auto it = zips.find(r.target);
            return it == zips.end() ? LocalHttpServer::answer(404, "Not Found", "")
                                    : LocalHttpServer::answer(200, "OK", it->second);
        });
        for (int era = 0; era < 4; ++era)
            settings.setValue(numora::kEinstellungenSchluessel,
                              numora::kZiehungsArchivWert + std::to_string(era + 1), address(era));
        openWindow();
        window->show();
    }
    void cleanup() {
        window.reset();
        server.reset();
        closeWindow();
    }

    void internetOptionsShowTheSourceAndTheArchiveOfEachEra() {
        QCOMPARE(control<QComboBox>("ZiehungsquelleBox")->currentText(),
                 QString("Archiv des Lotteriebetreibers"));
        for (int era = 0; era < 4; ++era)
            QCOMPARE(control<QLineEdit>(qPrintable(QString("ZiehungsArchiv%1Edit").arg(era + 1)))
                         ->text()
                         .toStdString(),
                     address(era));
        auto* tabs = control<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(tabs->count() - 1);
        picture(*window, "archive-options.png");
    }

    // "Ja" loads the four archives with their progress; the status bar names
    // what was stored and the newest draw.
    void yesLoadsTheWholeHistoryWithItsProgress() {
        QString question;
        answerOffer(QMessageBox::Yes, &question);
        // The progress is pictured while the third archive is on its way.
        server->answerDelayMs = [](const LocalHttpServer::Request& r) {
            return r.target == "/era1" ? 400 : 0;
        };
        bool pictured = false;
        // The window's today (14.12.2026) lies months after the archive's
        // newest draw: the note on a stale archive follows the load.
        QString later;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && pictured) {
                later = box->text();
                box->close();
            }
            auto* progress = window->findChild<QProgressDialog*>("ArchiveProgress");
            if (pictured || !progress || !progress->isVisible() ||
                !progress->labelText().startsWith("Archiv 3 von 4"))
                return;
            picture(*progress, "archive-progress.png");
            pictured = true;
        });
        watch.start(20);
        window->offerHistoryLoad();
        watch.stop();
        QVERIFY2(question.contains("06.10.2008"), qPrintable(question));
        QVERIFY(pictured);
        QCOMPARE(file->readAll().size(), std::size_t(2797));
        QCOMPARE(window->statusText(1), QString("2797 neue Ziehungen, neueste Mi 19.08.26"));
        QVERIFY2(!later.contains("nicht gelesen"), qPrintable(later));
        QVERIFY2(later.contains("Die neueste Ziehung im Archiv") && later.contains("19.08.2026"),
                 qPrintable(later));
        picture(*window, "archive-result.png");
    }

    // "Nein" stores nothing and says how to get draws.
    void noLeavesAnEmptyProgramThatSaysHowToGetDraws() {
        QString question;
        answerOffer(QMessageBox::No, &question);
        window->offerHistoryLoad();
        QVERIFY(server->requests().empty());
        QVERIFY(file->readAll().empty());
        QVERIFY2(window->statusText(1).startsWith("Keine Ziehungen"),
                 qPrintable(window->statusText(1)));
        QVERIFY(window->statusBar()->toolTip().contains("Ziehungen aus Datei importieren"));
        picture(*window, "archive-declined.png");
    }
};

QTEST_MAIN(ArchiveWindowTest)
#include "ArchiveWindowTest.moc"
