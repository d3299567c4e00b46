/*
 * Runs the draw update with the real Qt HTTP client against a local server that answers each
 * request by the date at the end of its target. One test mixes malformed, oversized, looping,
 * truncated and binary answers and checks that the draw file keeps its earlier bytes and gains
 * only the two valid draws. Another delays one date past the read time-out through the command
 * line and checks that later dates still arrive. The last points the update at a port where
 * nothing listens.
 */
#include "numora/app/NumoraCli.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawUpdate.h"
#include "numora/draws/DrawUpdateWindow.h"
#include "numora/texts/MessageTable.h"
#include "platform/http/QtHttpClient.h"
#include "support/DrawFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using numora::DayCount;
using numora::DrawFile;
using numora::TZiehung;
using testsupport::LocalHttpServer;

namespace {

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

// The file's raw bytes, for comparing the draw file before and after a run.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes one draw takes in the draw file, kTZiehung::kSize long, for comparing the appended
// records directly.
std::string recordBytes(const TZiehung& draw) {
    const TZiehung::Bytes bytes = draw.serialise();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

// A draw server that answers badly on purpose, one way per date, against the
// real HTTP client: the draw file keeps every earlier record byte for byte and
// gains exactly the valid draws.
class DrawUpdateBadServerTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheValidDrawsAreStored() {
        // A single line of ten megabytes, appended below after one valid line of 20240309.
        const QByteArray tenMegabytes = QByteArray(10 * 1024 * 1024, '7');
        QByteArray garbage;
        // Fixed, repeatable binary noise: byte i is (i * 131 + 7) mod 256, so 4096 bytes cover
        // every value many times.
        for (int i = 0; i < 4096; ++i)
            garbage += static_cast<char>((i * 131 + 7) % 256);
        // Per date: 20240304 has a valid first line followed by further lines; 20240306 has 50
        // among its numbers; 20240307 has a number too large for any integer; 20240309 has a valid
        // line before the huge one; 20240311 is noise; 20240316 is valid with a CR LF end. Dates
        // absent here get an empty 200 answer. Only the draws of 20240304 and 20240316 are
        // expected in the file.
        const std::map<QByteArray, QByteArray> bodies = {
            {"20240304", "3,9,17,28,45,6,1234567\n7,7,8,9,10,1,1234567\n1,2,3,4,5,6,1234567\n"},
            {"20240306", "1,2,3,4,50,6,1234567\n"},
            {"20240307", "99999999999999999999,2,3,4,5,6,1234567\n"},
            {"20240309", "1,2,3,4,5,6,1234567\n" + tenMegabytes + "\n"},
            {"20240311", garbage},
            {"20240316", "10,20,30,40,49,10,7654321\r\n"},
        };
        // The handler needs the server's own address for the redirect, but the server exists only
        // after the handler is built, so the pointer is filled in right after construction.
        LocalHttpServer* self = nullptr;
        LocalHttpServer server([&](const LocalHttpServer::Request& request) -> QByteArray {
            const QByteArray date = request.target.right(8);
            if (date == "20240313") // a redirect loop
                return LocalHttpServer::answer(302, "Found", "",
                                               "Location: " + self->address().toLatin1() +
                                                   request.target + "\r\n");
            if (date == "20240314") // a body announced far longer than it ever gets
                return "HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n1,2,3,4,5,6,1234567\n";
            const auto body = bodies.find(date);
            return LocalHttpServer::answer(200, "OK", body == bodies.end() ? "" : body->second);
        });
        self = &server;
        server.closeAfterAnswer = false;

        testsupport::TempFolder folder;
        const DrawFile file(folder.path());
        TZiehung stored = testsupport::draw(2024, 3, 2, {1, 2, 3, 4, 5}, 1);
        // The draws downloaded later are expected to carry this same Frei23 value, so it is set to
        // something the other draws do not hold.
        stored.Frei23 = {9, 8, 7, 6, 5, 4, 3, 2, 1};
        file.rewrite({testsupport::draw(2024, 2, 28, {6, 7, 8, 9, 10}, 2), stored},
                     DrawFile::kEntryTemporary);
        const std::string before = bytesOf(file.path());

        const numora::MessageTable messages;
        numora::DrawDisplay display(file, messages);
        quellmar::QtHttpClient http;
        QuietWindow window;
        numora::DrawUpdate update(file, display, messages, http, window);
        // The file's newest draw is 2 March, so the run covers the days after it up to 16 March,
        // including the redirect loop of 20240313 and the short body of 20240314.
        update.run(server.address().toStdString(), DayCount::fromCivil(2024, 3, 16));
        QVERIFY(!update.unreachable());

        TZiehung first = testsupport::draw(2024, 3, 4, {3, 9, 17, 28, 45}, 6);
        // The seventh field 1234567 becomes the digits 1 to 7 in order; for 20240316 the field
        // 7654321 gives 7, 6, 5, 4, 3, 2, 1.
        first.Ziffern = {1, 2, 3, 4, 5, 6, 7};
        first.Frei23 = stored.Frei23;
        TZiehung last = testsupport::draw(2024, 3, 16, {10, 20, 30, 40, 49}, 10);
        last.Ziffern = {7, 6, 5, 4, 3, 2, 1};
        last.Frei23 = stored.Frei23;
        const std::string after = bytesOf(file.path());
        // The file grows by exactly two records, its old bytes stay the same, and the new tail is
        // 4 March then 16 March, serialised.
        QCOMPARE(after.size(), before.size() + 2 * TZiehung::kSize);
        QVERIFY(after.compare(0, before.size(), before) == 0);
        QVERIFY(after.substr(before.size()) == recordBytes(first) + recordBytes(last));
    }

    // One date answered only after the read time-out: that date is skipped with
    // its reason on its line, and the draws after it still arrive.
    void aSlowDateIsSkippedAndTheDrawsAfterItArrive() {
        const std::map<QByteArray, QByteArray> bodies = {
            {"20240304", "3,9,17,28,45,6,1234567\n"},
            {"20240306", "1,2,3,4,5,6,1234567\n"},
            {"20240307", "10,20,30,40,49,10,7654321\n"},
            {"20240309", "11,12,13,14,15,2,1111111\n"},
        };
        LocalHttpServer server([&](const LocalHttpServer::Request& request) {
            const auto body = bodies.find(request.target.right(8));
            return LocalHttpServer::answer(200, "OK", body == bodies.end() ? "" : body->second);
        });
        // Only 20240306 is held back, for seven seconds, which the test counts on being longer
        // than the client's read time-out.
        server.answerDelayMs = [](const LocalHttpServer::Request& request) {
            return request.target.endsWith("20240306") ? 7000 : 0;
        };
        testsupport::TempFolder folder;
        const DrawFile file(folder.path());
        file.rewrite({testsupport::draw(2024, 3, 2, {1, 2, 3, 4, 5}, 1)},
                     DrawFile::kEntryTemporary);

        quellmar::QtHttpClient http;
        std::ostringstream out;
        std::ostringstream err;
        numora::NumoraCli cli(out, err, folder.path(), &http);
        QCOMPARE(
            cli.run({"update", "--server", server.address().toStdString(), "--to", "09.03.2024"}),
            0);
        // One line per date: the date, the HTTP status with its reason, and the number of draws
        // stored for it; the timed-out date reports status 0 and 0 draws while the dates around it
        // store one each.
        QCOMPARE(out.str(), std::string("04.03.2024\t200 OK\t1\n"
                                        "06.03.2024\t0 Read timed out.\t0\n"
                                        "07.03.2024\t200 OK\t1\n"
                                        "09.03.2024\t200 OK\t1\n"));
        QCOMPARE(err.str(), std::string());
        std::vector<int> days;
        for (const TZiehung& draw : file.readAll())
            days.push_back(draw.day());
        // 6 March is missing from the file, and the draws of 7 and 9 March follow the earlier ones
        // in order.
        QCOMPARE(days, (std::vector<int>{
                           DayCount::fromCivil(2024, 3, 2), DayCount::fromCivil(2024, 3, 4),
                           DayCount::fromCivil(2024, 3, 7), DayCount::fromCivil(2024, 3, 9)}));
    }

    void anUnreachableServerEndsTheRunNamingAddressAndReason() {
        testsupport::TempFolder folder;
        const DrawFile file(folder.path());
        const numora::MessageTable messages;
        numora::DrawDisplay display(file, messages);
        quellmar::QtHttpClient http;
        QuietWindow window;
        numora::DrawUpdate update(file, display, messages, http, window);
        // Port 1 on the loopback: nothing listens there.
        update.run("http://127.0.0.1:1", DayCount::fromCivil(2024, 3, 16));
        QVERIFY(update.unreachable());
        QCOMPARE(update.unreachable()->address, std::string("http://127.0.0.1:1"));
        QVERIFY(update.unreachable()->reason.find("refused") != std::string::npos);
        // file_size throws when the file is absent, so this also checks that the file exists; it
        // holds no record at all.
        QCOMPARE(std::filesystem::file_size(file.path()), std::uintmax_t{0});
    }
};

QTEST_GUILESS_MAIN(DrawUpdateBadServerTest)
#include "DrawUpdateBadServerTest.moc"
