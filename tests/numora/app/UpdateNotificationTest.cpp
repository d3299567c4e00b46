// `numora-cli update --notify` against a notification service of the test's
// own on a private session bus.
#include "numora/app/CliLanguage.h"
#include "numora/app/NumoraCli.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/PayoutStore.h"
#include "numora/shell/Einstellungen.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/DBusNotifier.h"
#include "support/DrawFixture.h"
#include "support/FakeRegistryStore.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// Address passed with --server; ScriptedServer answers every request, and the failure body
// expected below names exactly this address.
const char* const kServer = "http://127.0.0.1:9";

// The draw server: the draw of Wednesday 09.12.2026 (or also of Saturday
// 12.12.2026), no draw on other days, or no connection at all.
class ScriptedServer : public quellmar::HttpClient {
public:
    // When set, every request fails as a refused connection, which drives the failure notices.
    bool refuse = false;
    bool withSaturday = false;
    quellmar::HttpResponse get(const quellmar::HttpRequest& request) override {
        if (refuse)
            return {0, "Connection refused", "", true};
        // The draw is chosen by the date at the end of the URL; a 200 with an empty body stands
        // for a day without a draw, as 10.12.2026 is in these tests.
        if (request.url.ends_with("20261209"))
            return {200, "OK", "1,2,3,4,5,6,0000000\n"};
        if (withSaturday && request.url.ends_with("20261212"))
            return {200, "OK", "7,8,9,10,11,2,0000000\n"};
        return {200, "OK", ""};
    }
};

struct Run {
    int exitCode = 0;
    std::string out;
    std::string err;
};

} // namespace

class UpdateNotificationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TempFolder> folder_;
    std::unique_ptr<QProcess> service_;
    ScriptedServer server_;
    std::optional<int> opened_;

    // The fake service appends each notice it receives as one JSON object per line to this file in
    // the temporary folder.
    QString logFile() const {
        return QString::fromStdString((*folder_ / "notices.jsonl").string());
    }

    void writeFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = *folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The service answers every notice with the given action key; waiting for its "ready" line
    // keeps the test from notifying before it is up, and ten seconds without it fails the test.
    void startService(const QString& answer) {
        service_ = std::make_unique<QProcess>();
        service_->start(FAKE_NOTIFICATION_SERVICE, {"--log", logFile(), "--answer", answer});
        QVERIFY2(service_->waitForReadyRead(10000), "the notification service did not start");
        QCOMPARE(service_->readLine().trimmed(), QByteArray("ready"));
    }

    QList<QJsonObject> notices() const {
        QList<QJsonObject> list;
        // A missing log means the service got no notice, which yields an empty list.
        QFile file(logFile());
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    list << QJsonDocument::fromJson(line).object();
        return list;
    }

    // A new notifier and cli are built for every call on the same folder, so the once-a-day
    // failure test relies on state that outlives one cli instance. The open callback records the
    // day the answered notice asks to open.
    Run update(const std::string& to, const numora::Wording* wording = nullptr,
               bool notify = true) {
        std::ostringstream out;
        std::ostringstream err;
        quellmar::DBusNotifier notifier("Numora", "de.quellmar.Numora", 10s);
        numora::NumoraCli cli(out, err, folder_->path(), &server_);
        cli.setNoticeParts({&notifier, wording, [this](int day) { opened_ = day; }});
        std::vector<std::string> args{"update", "--server", kServer, "--to", to};
        if (notify)
            args.push_back("--notify");
        const int exitCode = cli.run(args);
        return {exitCode, out.str(), err.str()};
    }

    static std::string bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private slots:
    // The draw file ends with Monday 07.12.2026; the payouts of Wednesday
    // are known; a tip file for Wednesday wins rank 5 in its first row.
    void init() {
        folder_ = std::make_unique<testsupport::TempFolder>();
        // Resetting the server clears refuse and withSaturday left by the previous test.
        server_ = ScriptedServer();
        opened_.reset();
        numora::DrawFile(folder_->path())
            .append({testsupport::draw(2026, 12, 7, {30, 31, 32, 33, 34}, 9)});
        numora::DrawPayouts paid;
        paid.day = numora::DayCount::fromCivil(2026, 12, 9);
        paid.rankCount = 9;
        // Rank 5 sits at index 4, and its 2700 cents become "27,00 €". The first tip row
        // 1,2,3,20,21 with 6 matches three numbers and n° 6 of the Wednesday draw 1 2 3 4 5 n° 6,
        // giving rank 5; the row 40 to 44 with 7 matches nothing.
        paid.ranks[4] = {100, 2700};
        numora::PayoutStore(folder_->path()).store({paid});
        writeFile("Tipps/20261209.qlt", "1,2,3,20,21,6,\r\n40,41,42,43,44,7,\r\n");
    }

    void cleanup() {
        if (service_) {
            // The service is stopped and waited for before the folder it logs into is removed.
            service_->kill();
            service_->waitForFinished(5000);
            service_.reset();
        }
        folder_.reset();
    }

    void aNewDrawWithAWinningTipFileSendsOneNoticeThatOpensNumoraOnIt() {
        startService("open");
        const Run run = update("09.12.2026");
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> sent = notices();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["summary"].toString(),
                 QString("Loto Mittwoch 09.12.2026: 1 2 3 4 5 n° 6"));
        QCOMPARE(sent[0]["body"].toString(),
                 QString("20261209.qlt: Reihe 1 · 3 + n° · Rang 5 · 27,00 €"));
        // The actions arrive flattened as key, label, key, label.
        QCOMPARE(sent[0]["actions"].toArray(), QJsonArray({"default", "Öffnen", "open", "Öffnen"}));
        QCOMPARE(sent[0]["desktop-entry"].toString(), QString("de.quellmar.Numora"));
        // The service answered "open", so the callback got Wednesday's day number.
        QCOMPARE(opened_, std::optional<int>(numora::DayCount::fromCivil(2026, 12, 9)));
        // The notice does not take the place of the update's own lines.
        QVERIFY(run.out.find("Tipp vom 09.12.2026, Reihe 1: Rang 5") != std::string::npos);
        QVERIFY(run.err.empty());
    }

    void nothingNewSendsNoNotice() {
        startService("close");
        QCOMPARE(update("09.12.2026").exitCode, 0);
        QCOMPARE(update("09.12.2026").exitCode, 0);
        QCOMPARE(update("10.12.2026").exitCode, 0);
        // The repeated update to the same day finds nothing new and 10.12.2026 has no draw, so
        // only the first update's notice exists.
        QCOMPARE(notices().size(), 1);
        QVERIFY(!opened_);
    }

    void severalDrawsAndNoWinSayHowManyOfEach() {
        startService("close");
        // Both tip files now hold only the losing row and the server also has Saturday, so two
        // draws and two losing files are told in one notice.
        writeFile("Tipps/20261209.qlt", "40,41,42,43,44,7,\r\n");
        writeFile("Tipps/20261212.qlt", "40,41,42,43,44,7,\r\n");
        server_.withSaturday = true;
        QCOMPARE(update("12.12.2026").exitCode, 0);
        const QList<QJsonObject> sent = notices();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["summary"].toString(),
                 QString("Loto Samstag 12.12.2026: 7 8 9 10 11 n° 2 + 1 weitere Ziehung"));
        QCOMPARE(sent[0]["body"].toString(), QString("Kein Gewinn in 2 Tippdateien"));
    }

    // The same failure is told once a day; the draw file stays as it was.
    void aFailedUpdateSendsOneNoticeADayNamingTheAddress() {
        startService("close");
        server_.refuse = true;
        const std::filesystem::path drawFile = *folder_ / "Numora.dat";
        const std::string before = bytes(drawFile);
        QCOMPARE(update("09.12.2026").exitCode, 1);
        // A refused connection gives exit code 1, and the second failure on the same day is not
        // told again.
        QCOMPARE(update("09.12.2026").exitCode, 1);
        QList<QJsonObject> sent = notices();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["summary"].toString(), QString("Loto: Aktualisierung fehlgeschlagen"));
        QCOMPARE(sent[0]["body"].toString(),
                 QString("http://127.0.0.1:9 konnte nicht gelesen werden: Connection refused\n"
                         "Von dort wurde nichts gespeichert."));
        QVERIFY(sent[0]["actions"].toArray().isEmpty());
        QCOMPARE(bytes(drawFile), before);

        // A new day makes the same failure news again.
        QCOMPARE(update("10.12.2026").exitCode, 1);
        QCOMPARE(notices().size(), 2);
        // Once the update works again, the next failure is news the same day.
        server_.refuse = false;
        // The working update brings in Wednesday's draw as notice 3, after which the failure on
        // the same day is told again as notice 4.
        QCOMPARE(update("10.12.2026").exitCode, 0);
        server_.refuse = true;
        QCOMPARE(update("10.12.2026").exitCode, 1);
        sent = notices();
        QCOMPARE(sent.size(), 4);
        QVERIFY(sent[2]["summary"].toString().startsWith("Loto Mittwoch 09.12.2026"));
        QCOMPARE(sent[3]["summary"].toString(), QString("Loto: Aktualisierung fehlgeschlagen"));
    }

    // No service on the bus: the notice's text goes to the error stream and
    // the exit status is the one of the update without --notify.
    void withoutAServiceTheTextGoesToTheErrorStream_data() {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new draw") << false
                                  << "Loto Mittwoch 09.12.2026: 1 2 3 4 5 n° 6\n"
                                     "20261209.qlt: Reihe 1 · 3 + n° · Rang 5 · 27,00 €\n";
        QTest::newRow("failure") << true
                                 << "Loto: Aktualisierung fehlgeschlagen\n"
                                    "http://127.0.0.1:9 konnte nicht gelesen werden: "
                                    "Connection refused\n";
    }
    // No service is started here, so the notice cannot reach the bus.
    void withoutAServiceTheTextGoesToTheErrorStream() {
        QFETCH(bool, refuse);
        QFETCH(QString, expected);
        server_.refuse = refuse;
        // The plain run without --notify gives the exit code and standard output the notified run
        // must match.
        const Run plain = update("09.12.2026", nullptr, false);
        // Rewriting the draw file back to Monday alone makes Wednesday's draw new again for the
        // notified run.
        numora::DrawFile(folder_->path())
            .rewrite({testsupport::draw(2026, 12, 7, {30, 31, 32, 33, 34}, 9)}, "Numora.tmp");
        const Run notified = update("09.12.2026");
        QCOMPARE(notified.exitCode, plain.exitCode);
        QVERIFY2(notified.err.find(expected.toStdString()) != std::string::npos,
                 notified.err.c_str());
        QCOMPARE(notified.out, plain.out);
        QVERIFY(notices().isEmpty());
    }

    void theTextsFollowTheChosenLanguage() {
        startService("close");
        std::filesystem::create_directories(*folder_ / "land");
        std::filesystem::copy_file(std::filesystem::path(NUMORA_QM_DIR) / "Numora_en.qm",
                                   *folder_ / "land" / "Numora_en.qm");
        testsupport::FakeRegistryStore settings;
        // Sprache 2 under the settings key selects the English texts from the file copied into
        // "land", as the expected strings show; the date and amount keep their formats.
        settings.setValues(numora::kEinstellungenSchluessel, {{"Sprache", std::uint32_t{2}}});
        const numora::CliLanguage english(settings, folder_->path());
        QCOMPARE(update("09.12.2026", &english).exitCode, 0);
        const QList<QJsonObject> sent = notices();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["summary"].toString(),
                 QString("Loto Wednesday 09.12.2026: 1 2 3 4 5 n° 6"));
        QCOMPARE(sent[0]["body"].toString(),
                 QString("20261209.qlt: Line 1 · 3 + n° · rank 5 · 27,00 €"));
        QCOMPARE(sent[0]["actions"].toArray(), QJsonArray({"default", "Open", "open", "Open"}));
    }
};

// Runs the Qt test without a GUI application.
QTEST_GUILESS_MAIN(UpdateNotificationTest)
#include "UpdateNotificationTest.moc"
