/*
 * Starts the draw server script of tools/ as a python child process on a free port, serving the
 * folder of the operator's history. It then runs a draw update against it with the real HTTP
 * client into a file seeded with one draw, and compares the stored draws with those the history
 * file itself holds after that day. The test is skipped when the history file is absent.
 */
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawUpdate.h"
#include "numora/draws/DrawUpdateWindow.h"
#include "numora/draws/OperatorHistoryImport.h"
#include "numora/texts/MessageTable.h"
#include "platform/http/QtHttpClient.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>

using numora::DayCount;
using numora::DrawFile;
using numora::TZiehung;

namespace {

const std::filesystem::path kHistory = std::filesystem::path(QUELLMAR_FDJ_DIR) / "loto_201911.csv";

// A window with no proxy host, no stop request and no display, so the update runs unattended.
class QuietWindow : public numora::DrawUpdateWindow {
public:
    std::string proxyHost() const override { return ""; }
    std::string proxyPort() const override { return "80"; }
    bool stopRequested() const override { return false; }
    void setRunning(bool) override {}
    void showStatus(int, const std::string&) override {}
    void showDownloadedDraw(const std::string&, const std::string&) override {}
    void processEvents() override {}
};

} // namespace

// The draw server of tools/ serves the operator's history in the form the
// update reads: a run against it stores the same draws the history holds.
class DrawServerToolTest : public QObject {
    Q_OBJECT

private slots:
    void anUpdateAgainstTheToolStoresTheHistorysDraws() {
        if (!std::filesystem::exists(kHistory))
            QSKIP("the operator's history is not beside the project");
        QProcess server;
        server.start("python3", {QUELLMAR_SOURCE_DIR "/tools/draw_server.py", "--port", "0",
                                 "--history", QString::fromStdString(kHistory.parent_path())});
        QVERIFY(server.waitForStarted());
        QVERIFY(server.waitForReadyRead(10000));
        const QString port = QString::fromLatin1(server.readLine()).trimmed();

        // The last draws of the history: 10 to 19 August 2026.
        std::vector<TZiehung> expected;
        // Only draws after the seeded day are expected; each gets its numbers sorted before being
        // kept for the comparison with the stored draws.
        for (TZiehung draw : numora::OperatorHistoryImport::parseFile(kHistory))
            if (draw.day() > DayCount::fromCivil(2026, 8, 10)) {
                draw.sortNumbers();
                expected.push_back(draw);
            }
        // Ordered oldest first by date, the order the comparison below expects of the stored
        // records.
        std::sort(expected.begin(), expected.end(),
                  [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });

        testsupport::TempFolder folder;
        DrawFile file(folder.path());
        TZiehung newest;
        // Seeds the file with one placeholder draw on 10 August as its newest record; it stays
        // first in the file and is removed below before comparing.
        newest.Datum = DayCount::fromCivil(2026, 8, 10);
        newest.Zahlen = {1, 2, 3, 4, 5};
        newest.Chance = 1;
        file.rewrite({newest}, DrawFile::kEntryTemporary);
        numora::MessageTable messages;
        numora::DrawDisplay display(file, messages);
        quellmar::QtHttpClient http;
        QuietWindow window;
        // The run goes up to 24 August 2026, past the history's last draw on 19 August.
        numora::DrawUpdate(file, display, messages, http, window)
            .run("http://127.0.0.1:" + port.toStdString(), DayCount::fromCivil(2026, 8, 24));
        server.kill();
        server.waitForFinished();

        std::vector<TZiehung> stored = file.readAll();
        // Drops the seeded placeholder so only the downloaded draws remain to compare, field by
        // field, with the expected ones.
        stored.erase(stored.begin());
        QCOMPARE(stored.size(), expected.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            QCOMPARE(stored[i].Datum, expected[i].Datum);
            QCOMPARE(stored[i].Zahlen, expected[i].Zahlen);
            QCOMPARE(stored[i].Chance, expected[i].Chance);
        }
    }
};

QTEST_MAIN(DrawServerToolTest)
#include "DrawServerToolTest.moc"
