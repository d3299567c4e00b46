#include "numora/draws/DrawFile.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/ui/ArchiveLoadProgress.h"
#include "numora/shell/ui/TForm1.h"
#include "numora/texts/MessageTable.h"
#include "support/LocalHttpServer.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"
#include "support/OperatorArchives.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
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
    // The server refuses every archive.
    bool refuse = false;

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

    // Runs `command` and gives the text of the first message box it shows,
    // closing every one; a progress dialog is left to the command.
    QString textOfNextMessageBoxDuring(const std::function<void()>& command) {
        QString text;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (text.isEmpty())
                    text = box->text();
                box->close();
            }
        });
        watch.start(20);
        command();
        watch.stop();
        return text;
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
        refuse = false;
        prepareFolder({});
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request& r) {
            const auto it = zips.find(r.target);
            return refuse || it == zips.end() ? LocalHttpServer::answer(404, "Not Found", "")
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

    // A first load that stores nothing says so in one sentence of the status
    // bar: nothing loaded, why, and where to turn; the narrow panel holds no
    // bare status code. The message box names the archive and the reason.
    void aFailedFirstLoadSaysWhyAndWhatToDo() {
        refuse = true;
        QString question;
        answerOffer(QMessageBox::Yes, &question);
        const QString warning = textOfNextMessageBoxDuring([this] { window->offerHistoryLoad(); });
        QVERIFY(file->readAll().empty());
        QCOMPARE(window->statusText(0), QString());
        QCOMPARE(window->statusText(1),
                 QString("Keine Ziehungen geladen (HTTP-Status 404 Not Found). Prüfen Sie die "
                         "Internetverbindung und die Archiv-Adressen auf \"Internet-Optionen\" "
                         "oder lesen Sie die Ziehungen mit \"Ziehungen aus Datei "
                         "importieren...\" ein."));
        QCOMPARE(window->statusBar()->toolTip(), window->statusText(1));
        QVERIFY2(warning.startsWith(QString::fromStdString(
                     "Das Archiv " + address(3) + " konnte nicht gelesen werden: HTTP-Status 404")),
                 qPrintable(warning));
        picture(*window, "archive-failed.png");
    }

    // In French the offer, the archive messages, the status bar and the
    // archive settings speak French, and name the controls as the French
    // window does.
    void theFirstStartSpeaksTheLanguageShown() {
        std::filesystem::copy(NUMORA_LAND_DIR, folder->path() / "land");
        control<QAction>("Franzoesisch")->trigger();
        QCOMPARE(window->session().messages.Meldung(77),
                 std::string("Le fichier des tirages ne contient encore aucun tirage."));
        auto* source = control<QComboBox>("ZiehungsquelleBox");
        QCOMPARE(source->itemText(0), QString("Archive de l’opérateur de la loterie"));
        QCOMPARE(source->itemText(1), QString("Serveur des tirages"));
        QCOMPARE(source->toolTip(), QString("D’où « Mettre à jour la base » charge les tirages"));
        QStringList labels;
        for (const QLabel* label : control<QWidget>("ZiehungsquellePanel")->findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels,
                 QStringList({"Source des tirages", "Archive depuis le 04.11.2019",
                              "Archive depuis le 27.02.2019", "Archive depuis le 06.03.2017",
                              "Archive depuis le 06.10.2008"}));

        QString question;
        answerOffer(QMessageBox::No, &question);
        window->offerHistoryLoad();
        QVERIFY2(question.startsWith("Le fichier des tirages ne contient encore aucun tirage.\n\n"
                                     "Charger tous les tirages depuis le 06.10.2008"),
                 qPrintable(question));
        QCOMPARE(window->statusText(1),
                 QString("Aucun tirage : Ctrl+A les charge, ou importez-les d’un fichier"));
        QCOMPARE(window->statusBar()->toolTip(),
                 QString("Aucun tirage : « Mettre à jour la base » (Ctrl+A) les charge depuis "
                         "l’opérateur de la loterie, « Importer des tirages depuis un "
                         "fichier... » depuis des fichiers."));

        refuse = true;
        control<QTabWidget>("PageControl1")->setCurrentIndex(0);
        const QString warning = textOfNextMessageBoxDuring([this] { window->ZahlorinClick(); });
        QVERIFY2(warning.contains("L’archive " + QString::fromStdString(address(3)) +
                                  " n’a pas pu être lue : Statut HTTP 404 Not Found\nRien n’en a "
                                  "été enregistré. Vérifiez les adresses des archives dans "
                                  "« Options Internet » ou importez les tirages avec « Importer "
                                  "des tirages depuis un fichier... »."),
                 qPrintable(warning));
        QVERIFY2(window->statusText(1).startsWith("Aucun tirage chargé (Statut HTTP 404"),
                 qPrintable(window->statusText(1)));
        auto* tabs = control<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(tabs->count() - 1);
        picture(*window, "archive-options-fr.png");
    }

    // The bar moves with the bytes of the archive under way: as a share of
    // its size where the answer names it, else busy with the kilobytes.
    void theProgressMovesWithTheBytesReceived() {
        const numora::MessageTable messages;
        numora::ArchiveLoadProgress progress(window.get(), messages);
        QVERIFY(progress.advance(2, 4, "https://archiv.example/2"));
        QCOMPARE(progress.dialog().labelText(),
                 QString("Archiv 2 von 4\nhttps://archiv.example/2"));
        progress.received(51200, 204800);
        QCOMPARE(progress.dialog().value() * 4, progress.dialog().maximum());
        QCOMPARE(progress.dialog().labelText(),
                 QString("Archiv 2 von 4\nhttps://archiv.example/2\n50 von 200 kB"));
        progress.received(20480, 0);
        QCOMPARE(progress.dialog().maximum(), 0);
        QCOMPARE(progress.dialog().labelText(),
                 QString("Archiv 2 von 4\nhttps://archiv.example/2\n20 kB empfangen"));
        picture(progress.dialog(), "archive-progress-busy.png");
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
