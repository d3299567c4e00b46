#include "numora/app/NumoraCli.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/PayoutStore.h"
#include "platform/http/QtHttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/OperatorArchives.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sstream>

using testsupport::LocalHttpServer;
using testsupport::OperatorArchive;

namespace {

// 22.08.2026, a Saturday three days after the newest draw of the history.
const std::string kToday = "22.08.2026";
const QByteArray kLastModified = "Sat, 22 Aug 2026 08:00:00 GMT";

QByteArray etagOf(const QByteArray& body) {
    return '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() + '"';
}

// The operator's download service: /era0 (the current era) to /era3, each a
// ZIP with an ETag, answering 304 to a request that names its ETag. A path
// may be given a whole raw answer instead.
struct ArchiveSite {
    std::map<QByteArray, QByteArray> bodies;
    std::map<QByteArray, QByteArray> raw;

    QByteArray operator()(const LocalHttpServer::Request& request) const {
        if (const auto it = raw.find(request.target); it != raw.end())
            return it->second;
        const auto it = bodies.find(request.target);
        if (it == bodies.end())
            return LocalHttpServer::answer(404, "Not Found", "<html>nicht da</html>");
        const QByteArray etag = etagOf(it->second);
        if (request.headers.value("if-none-match") == etag)
            return "HTTP/1.1 304 Not Modified\r\nETag: " + etag + "\r\nConnection: close\r\n\r\n";
        return LocalHttpServer::answer(200, "OK", it->second,
                                       "ETag: " + etag + "\r\nLast-Modified: " + kLastModified +
                                           "\r\n");
    }
};

std::string bytesOf(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? testsupport::readWhole(file) : std::string("<missing>");
}

// Claims an expanded size of about 4 GB for the first member, in its local
// header and in the central directory alike.
QByteArray claimingFourGigabytes(QByteArray zip) {
    const auto patch = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = static_cast<char>((0xF0000000u >> (8 * i)) & 0xFF);
    };
    patch(22);
    patch(zip.indexOf(QByteArray("PK\x01\x02", 4)) + 24);
    return zip;
}

} // namespace

class ArchiveUpdateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestCertificate> certificate;
    std::unique_ptr<testsupport::TempFolder> folder;
    std::unique_ptr<testsupport::TempFolder> scratch;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<quellmar::QtHttpClient> client;
    ArchiveSite site;
    std::array<OperatorArchive, 4> archives;
    std::ostringstream out;
    std::ostringstream err;

    QByteArray zipOf(const OperatorArchive& archive) const {
        return QByteArray::fromStdString(archive.zip(scratch->path()));
    }
    // Serves `live` as the operator's current archives.
    void serve(const std::array<OperatorArchive, 4>& live) {
        for (std::size_t era = 0; era < live.size(); ++era)
            site.bodies["/era" + QByteArray::number(qulonglong(era))] = zipOf(live[era]);
    }
    std::string address(std::size_t era) const {
        return server->address().toStdString() + "/era" + std::to_string(era);
    }
    int cli(std::vector<std::string> args, quellmar::HttpClient* http = nullptr) {
        out.str("");
        err.str("");
        numora::NumoraCli command(out, err, folder->path(), http ? http : client.get());
        command.setUpdateSource(true, {address(0), address(1), address(2), address(3)});
        return command.run(std::move(args));
    }
    std::filesystem::path drawFile() const { return folder->path() / "Numora.dat"; }
    std::filesystem::path payoutFile() const { return folder->path() / "Gewinnquoten.db"; }
    // The current era without its newest `count` draws.
    std::array<OperatorArchive, 4> withoutNewest(std::size_t count) const {
        std::array<OperatorArchive, 4> older = archives;
        older[0].lines.erase(older[0].lines.begin() + 1, older[0].lines.begin() + 1 + count);
        return older;
    }
    // numora-cli import of the live CSV files, into a folder of its own.
    std::unique_ptr<testsupport::TempFolder> imported(const std::array<OperatorArchive, 4>& live) {
        auto importFolder = std::make_unique<testsupport::TempFolder>();
        std::vector<std::string> args = {"--folder", importFolder->path().string(), "import"};
        for (const OperatorArchive& archive : live) {
            const std::filesystem::path csv = scratch->path() / archive.member;
            std::ofstream(csv, std::ios::binary) << archive.csv();
            args.push_back(csv.string());
        }
        std::ostringstream ignored;
        numora::NumoraCli(ignored, ignored, importFolder->path()).run(args);
        return importFolder;
    }

private slots:
    void initTestCase() {
        certificate = std::make_unique<testsupport::TestCertificate>();
        archives = testsupport::operatorArchives();
        scratch = std::make_unique<testsupport::TempFolder>();
    }

    void init() {
        folder = std::make_unique<testsupport::TempFolder>();
        site = {};
        server =
            std::make_unique<LocalHttpServer>(std::ref(site), &certificate->serverConfiguration());
        client = std::make_unique<quellmar::QtHttpClient>(certificate->pem());
    }

    // An empty program folder: all four eras, oldest first, give the whole
    // history and its payouts, the same as the import of the same files.
    void firstStartLoadsTheWholeHistoryAsTheImportDoes() {
        serve(archives);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str(), address(3) + "\t200 OK\t1317\t1317\n" + address(2) +
                                "\t200 OK\t310\t310\n" + address(1) + "\t200 OK\t107\t107\n" +
                                address(0) + "\t200 OK\t1063\t1063\n");
        QCOMPARE(err.str(), std::string());
        QCOMPARE(numora::DrawFile(folder->path()).readAll().size(), std::size_t(2797));

        const auto reference = imported(archives);
        QVERIFY(bytesOf(drawFile()) == bytesOf(reference->path() / "Numora.dat"));
        QVERIFY(numora::PayoutStore(folder->path()).load().byDay() ==
                numora::PayoutStore(reference->path()).load().byDay());
    }

    // Three draws later only the current era is asked and exactly those three
    // are stored; asked again, the archive is unchanged (304) and nothing is.
    void updateStoresTheNewDrawsAndThenNothing() {
        serve(withoutNewest(3));
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(numora::DrawFile(folder->path()).readAll().size(), std::size_t(2794));

        serve(archives);
        std::filesystem::create_directories(folder->path() / "Tipps");
        std::ofstream(folder->path() / "Tipps" / "20260819.qlt", std::ios::binary)
            << "14,18,21,1,2,7,\r\n14,14,14,14,14,7,0\r\n";
        const std::size_t asked = server->requests().size();
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(server->requests().size(), asked + 1);
        QVERIFY2(out.str().starts_with(address(0) + "\t200 OK\t3\t3\n"), out.str().c_str());
        QVERIFY2(out.str().find("Tipp vom 19.08.2026, Reihe 1: Rang ") != std::string::npos,
                 out.str().c_str());
        // A row that repeats a number is named as the window names it.
        QVERIFY2(out.str().find("Tipp vom 19.08.2026, Reihe 2: Zahl 14 mehrfach\n") !=
                     std::string::npos,
                 out.str().c_str());
        QVERIFY2(out.str().find("Reihe 2: Rang") == std::string::npos, out.str().c_str());
        const auto reference = imported(archives);
        QVERIFY(bytesOf(drawFile()) == bytesOf(reference->path() / "Numora.dat"));
        QVERIFY(numora::PayoutStore(folder->path()).load().byDay() ==
                numora::PayoutStore(reference->path()).load().byDay());

        const std::string before = bytesOf(drawFile());
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str(), address(0) + "\t304 Not Modified\t0\t0\n");
        QCOMPARE(server->requests().back().headers.value("if-none-match"),
                 etagOf(site.bodies.at("/era0")));
        QCOMPARE(server->requests().back().headers.value("if-modified-since"), kLastModified);
        QVERIFY(bytesOf(drawFile()) == before);
    }

    // A stored draw that the archive shows otherwise is named with both
    // versions and kept.
    void aChangedPastDrawIsReportedAndNotStored() {
        serve(archives);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        const std::string before = bytesOf(drawFile());
        std::array<OperatorArchive, 4> changed = archives;
        QCOMPARE(changed[0].get(1, "date_de_tirage"), std::string("17/08/2026"));
        const std::string ball = changed[0].get(1, "boule_1");
        changed[0].set(1, "boule_1", ball == "49" ? "48" : "49");
        serve(changed);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str().substr(0, out.str().find('\n') + 1), address(0) + "\t200 OK\t0\t0\n");
        QVERIFY2(out.str().find("\n17.08.2026\tstored ") != std::string::npos, out.str().c_str());
        QVERIFY2(out.str().find("\tarchive ") != std::string::npos, out.str().c_str());
        QVERIFY(bytesOf(drawFile()) == before);
    }

    // An archive that cannot be had: one message naming the address and the
    // reason, exit 1, and the draw file and the payouts as they were.
    void anArchiveThatCannotBeHadChangesNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("reason");
        std::array<OperatorArchive, 4> missingColumn = archives;
        std::string& header = missingColumn[0].lines.front();
        header.replace(header.find("boule_3;"), 8, "boule_x;");
        const QByteArray zip = zipOf(archives[0]);
        const std::filesystem::path noCsv = scratch->path() / "nocsv.zip";
        testsupport::writeZip(noCsv, {{"liesmich.txt", "Keine Ziehungen"}});

        QTest::newRow("truncated zip")
            << zip.left(zip.size() / 2) << QByteArray() << "not a zip archive";
        QTest::newRow("html page with 200") << QByteArray("<html><body>Maintenance</body></html>")
                                            << QByteArray() << "not a zip archive";
        QTest::newRow("missing column")
            << zipOf(missingColumn[0]) << QByteArray() << "no column \"boule_3\"";
        QTest::newRow("4 GB expansion claim")
            << claimingFourGigabytes(zip) << QByteArray() << "larger than";
        QTest::newRow("no csv member") << QByteArray::fromStdString(testsupport::readWhole(noCsv))
                                       << QByteArray() << "keine CSV-Datei";
        QTest::newRow("http error status")
            << QByteArray() << LocalHttpServer::answer(503, "Service Unavailable", "busy")
            << "HTTP-Status 503 Service Unavailable";
        QTest::newRow("redirect to http")
            << QByteArray()
            << LocalHttpServer::answer(302, "Found", "", "Location: http://127.0.0.1:9/era0\r\n")
            << "only https";
    }
    void anArchiveThatCannotBeHadChangesNothing() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, raw);
        QFETCH(QString, reason);
        serve(withoutNewest(3));
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        const std::string draws = bytesOf(drawFile());
        const std::string payouts = bytesOf(payoutFile());
        serve(archives);
        if (raw.isEmpty())
            site.bodies["/era0"] = body;
        else
            site.raw["/era0"] = raw;
        QCOMPARE(cli({"update", "--to", kToday}), 1);
        const std::string message = err.str();
        QVERIFY2(message.find("Das Archiv " + address(0) + " konnte nicht gelesen werden") !=
                     std::string::npos,
                 message.c_str());
        QVERIFY2(message.find(reason.toStdString()) != std::string::npos, message.c_str());
        QVERIFY2(message.find("Internet-Optionen") != std::string::npos, message.c_str());
        QVERIFY(bytesOf(drawFile()) == draws);
        QVERIFY(bytesOf(payoutFile()) == payouts);
    }

    // A certificate that the client was not told to trust ends the request;
    // nothing is stored, the empty draw file stays empty.
    void anUntrustedCertificateIsNeverIgnored() {
        serve(archives);
        quellmar::QtHttpClient trustingNothingSpecial;
        QCOMPARE(cli({"update", "--to", kToday}, &trustingNothingSpecial), 1);
        QVERIFY2(err.str().find(address(3)) != std::string::npos, err.str().c_str());
        QVERIFY2(err.str().find("SSL") != std::string::npos ||
                     err.str().find("certificate") != std::string::npos,
                 err.str().c_str());
        QCOMPARE(std::filesystem::file_size(drawFile()), std::uintmax_t(0));
        QVERIFY(!std::filesystem::exists(payoutFile()));
    }

    // When the current archive ends more than eight days before today the
    // operator may have moved it: the message says so and names the setting.
    void aStaleArchiveNamesTheSetting() {
        serve(archives);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(cli({"update", "--to", "27.08.2026"}), 0);
        QCOMPARE(err.str(), std::string());
        QCOMPARE(cli({"update", "--to", "28.08.2026"}), 0);
        QVERIFY2(err.str().find("vom 19.08.2026") != std::string::npos, err.str().c_str());
        QVERIFY2(err.str().find("vielleicht verlegt") != std::string::npos, err.str().c_str());
        QVERIFY2(err.str().find("Archiv-Adressen auf \"Internet-Optionen\"") != std::string::npos,
                 err.str().c_str());
    }

    // Wrong command lines end with 2 before anything is asked.
    void wrongCommandLinesAskNothing() {
        const std::vector<std::vector<std::string>> wrong = {
            {"update", "--source", "ftp"},
            {"update", "--archive", "http://example.org/loto.zip"},
            {"update", "--archive", "https://a.example/1", "--server", "http://127.0.0.1:9"},
            {"update", "--archive", "https://a.example/1", "--archive", "https://a.example/2",
             "--archive", "https://a.example/3", "--archive", "https://a.example/4", "--archive",
             "https://a.example/5"},
        };
        for (const auto& args : wrong)
            QCOMPARE(cli(args), 2);
        QVERIFY(server->requests().empty());
        QVERIFY(!std::filesystem::exists(drawFile()));
    }

    // A history loaded before second draws were kept (its store has no table
    // for them) gains them at the next update: the current era is asked in
    // full once, the older eras not at all; then the answer is 304 again.
    void aStoreWithoutSecondDrawsGainsThemOnce() {
        serve(archives);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str(), address(0) + "\t304 Not Modified\t0\t0\n");
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(payoutFile().c_str(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "DROP TABLE second_draws", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(!numora::PayoutStore(folder->path()).load().knowsSecondDraws());

        const std::size_t asked = server->requests().size();
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(server->requests().size(), asked + 1);
        QCOMPARE(server->requests().back().target, QByteArray("/era0"));
        QCOMPARE(server->requests().back().headers.value("if-none-match"), QByteArray());
        QCOMPARE(out.str(), address(0) + "\t200 OK\t0\t0\n");
        const auto reference = imported(archives);
        QVERIFY(numora::PayoutStore(folder->path()).load().byDay() ==
                numora::PayoutStore(reference->path()).load().byDay());

        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str(), address(0) + "\t304 Not Modified\t0\t0\n");
    }

    // A new draw whose second draw the archive leaves empty is stored without
    // one, and the update names it.
    void aDrawWithAnEmptySecondDrawIsNamed() {
        serve(withoutNewest(1));
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        std::array<OperatorArchive, 4> empty = archives;
        for (int i = 1; i <= 5; ++i)
            empty[0].set(0, "boule_" + std::to_string(i) + "_second_tirage", "");
        serve(empty);
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        QCOMPARE(out.str().substr(0, out.str().find('\n') + 1), address(0) + "\t200 OK\t1\t1\n");
        QVERIFY2(err.str().find("numora-cli: the draw of 19.08.2026 has no second draw in the "
                                "archive (stored without one)\n") != std::string::npos,
                 err.str().c_str());
        const numora::PayoutTable table = numora::PayoutStore(folder->path()).load();
        const numora::DrawPayouts* newest = table.find(numora::DayCount::fromCivil(2026, 8, 19));
        QVERIFY(newest && !newest->second);
        QVERIFY(table.find(numora::DayCount::fromCivil(2026, 8, 17))->second);
    }

    // --archive replaces the stored addresses for the run, newest era first.
    void archivesOnTheCommandLineReplaceTheStoredOnes() {
        site.bodies["/elsewhere"] = zipOf(archives[0]);
        serve(withoutNewest(3));
        QCOMPARE(cli({"update", "--to", kToday}), 0);
        const std::string elsewhere = server->address().toStdString() + "/elsewhere";
        QCOMPARE(cli({"update", "--source", "archive", "--archive", elsewhere, "--to", kToday}), 0);
        QCOMPARE(out.str(), elsewhere + "\t200 OK\t3\t3\n");
    }
};

QTEST_GUILESS_MAIN(ArchiveUpdateTest)
#include "ArchiveUpdateTest.moc"
