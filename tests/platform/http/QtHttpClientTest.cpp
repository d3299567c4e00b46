/*
 * Runs QtHttpClient::get against a LocalHttpServer on a local port, whose handler sees each parsed
 * request and returns the raw bytes to send back. The server keeps every request it received, so
 * each test checks both sides: the response fields and the method, target and headers that went
 * out. drawServer routes a fixed set of targets to a normal answer with a cookie, a single
 * redirect, a redirect to itself, no answer and a 404. Failures are recognised by statusCode 0
 * with a non-empty statusText, and the timeout cases depend on short timeouts set on the request
 * itself.
 */
#include "platform/http/QtHttpClient.h"

#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

using quellmar::HttpRequest;
using quellmar::HttpResponse;
using quellmar::QtHttpClient;
using testsupport::LocalHttpServer;

namespace {

// Includes the query string, so the tests also check that the target reaches the server unchanged.
const QByteArray kDrawPath = "/zahlen/numora.asp?Programm=Numora&Datum=20081008";
const QByteArray kDrawLine = "17, 3,45, 9,28, 6,1234567\r\n";

// Routes by the exact request target; anything not listed falls through to the 404 answer.
QByteArray drawServer(const LocalHttpServer::Request& request) {
    if (request.target == kDrawPath)
        return LocalHttpServer::answer(200, "OK", kDrawLine, "Set-Cookie: sitzung=42\r\n");
    // One redirect to the normal answer, for checking that the client follows it.
    if (request.target == "/umgezogen")
        return LocalHttpServer::answer(302, "Found", "", "Location: " + kDrawPath + "\r\n");
    // Redirects to itself, so following it never reaches an answer and only maxRedirects ends the
    // request.
    if (request.target == "/kreis")
        return LocalHttpServer::answer(302, "Found", "", "Location: /kreis\r\n");
    // Returns no bytes; the /haengt test expects this to end in the client's read timeout.
    if (request.target == "/haengt")
        return {};
    return LocalHttpServer::answer(404, "Not Found", "<html>nicht da</html>");
}

HttpRequest drawRequest(const QString& url) {
    HttpRequest request;
    request.url = url.toStdString();
    request.accept = "text/html, */*";
    request.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    return request;
}

} // namespace

class QtHttpClientTest : public QObject {
    Q_OBJECT

private slots:
    void sendsThePathQueryAndHeadersAndReadsTheAnswer() {
        LocalHttpServer server(drawServer);
        QtHttpClient client;
        const HttpResponse response = client.get(drawRequest(server.address() + kDrawPath));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(response.statusText, std::string("OK"));
        QCOMPARE(response.body, kDrawLine.toStdString());
        // Exactly one request: the client neither retried nor sent a preflight.
        QCOMPARE(server.requests().size(), std::size_t(1));
        const LocalHttpServer::Request& seen = server.requests().front();
        QCOMPARE(seen.method, QByteArray("GET"));
        QCOMPARE(seen.target, kDrawPath);
        QCOMPARE(seen.headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(seen.headers.value("user-agent"),
                 QByteArray("Mozilla/3.0 (compatible; Indy Library)"));

        // Cookies the server set go back with the next request.
        client.get(drawRequest(server.address() + kDrawPath));
        // back() is the second request; it must carry the name and value the first answer set with
        // Set-Cookie.
        QCOMPARE(server.requests().back().headers.value("cookie"), QByteArray("sitzung=42"));
    }

    // The body's bytes are told as they arrive, with the size the headers
    // name, up to the whole body.
    void theBytesOfTheBodyAreToldAsTheyArrive() {
        const QByteArray body(200000, 'x');
        // The sized run goes through answer() and expects its total to be reported; the other
        // writes the status line and Connection: close by hand with no length header, so only the
        // byte counts are checked there, not the size.
        for (const bool sized : {true, false}) {
            LocalHttpServer server([&](const LocalHttpServer::Request&) {
                if (sized)
                    return LocalHttpServer::answer(200, "OK", body);
                return QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + body;
            });
            QtHttpClient client;
            HttpRequest request = drawRequest(server.address() + "/archiv.zip");
            std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
            // Records every (bytes so far, size) report in order, for the checks after the
            // request.
            request.received = [&told](std::uint64_t bytes, std::uint64_t size) {
                told.emplace_back(bytes, size);
            };
            const HttpResponse response = client.get(request);
            QCOMPARE(response.body.size(), std::size_t(body.size()));
            QVERIFY(!told.empty());
            // The last report must cover the whole body, here 200000 bytes.
            QCOMPARE(told.back().first, std::uint64_t(body.size()));
            if (sized)
                QCOMPARE(told.front().second, std::uint64_t(body.size()));
            // Byte counts never go backwards from one report to the next.
            for (std::size_t i = 1; i < told.size(); ++i)
                QVERIFY(told[i].first >= told[i - 1].first);
        }
    }

    void followsARedirectButNotMoreThanTheLimit() {
        LocalHttpServer server(drawServer);
        QtHttpClient client;
        HttpResponse response = client.get(drawRequest(server.address() + "/umgezogen"));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(response.body, kDrawLine.toStdString());
        QCOMPARE(server.requests().back().target, kDrawPath);

        HttpRequest circle = drawRequest(server.address() + "/kreis");
        // With a limit of three, the self-redirect at /kreis must give up instead of looping.
        circle.maxRedirects = 3;
        const std::size_t before = server.requests().size();
        response = client.get(circle);
        // Reaching the limit gives status 0 and error text rather than the last 302.
        QCOMPARE(response.statusCode, 0);
        QVERIFY(!response.statusText.empty());
        // The first request and three follow-ups; Qt's network thread may send
        // one more before the limit is checked, but never goes on round the circle.
        const std::size_t sent = server.requests().size() - before;
        QVERIFY2(sent == 4 || sent == 5, std::to_string(sent).c_str());
    }

    void anErrorStatusComesBackWithItsTextAndBody() {
        LocalHttpServer server(drawServer);
        QtHttpClient client;
        const HttpResponse response = client.get(drawRequest(server.address() + "/fehlt"));
        QCOMPARE(response.statusCode, 404);
        QCOMPARE(response.statusText, std::string("Not Found"));
        QCOMPARE(response.body, std::string("<html>nicht da</html>"));
    }

    // The connection stands and the request went out: a server slow to answer
    // is reachable, so the caller may go on with its next request.
    void aServerThatDoesNotAnswerEndsInAReadTimeOut() {
        LocalHttpServer server(drawServer);
        QtHttpClient client;
        HttpRequest request = drawRequest(server.address() + "/haengt");
        // Both timeouts are short, so the test's time bound below tells this time-out apart from
        // any longer default.
        request.connectTimeoutMs = 200;
        request.readTimeoutMs = 200;
        QElapsedTimer clock;
        clock.start();
        const HttpResponse response = client.get(request);
        QCOMPARE(response.statusCode, 0);
        QCOMPARE(response.statusText, std::string("Read timed out."));
        // The connection was made and the request sent, which unlike a closed port does not count
        // as unreachable.
        QVERIFY(!response.unreachable);
        QVERIFY(response.body.empty());
        // Generous: only that the time-out, not a default of Qt, ended it.
        QVERIFY(clock.elapsed() < 4000);
    }

    void aServerThatStallsInTheBodyEndsInAReadTimeOut() {
        LocalHttpServer server([](const LocalHttpServer::Request&) {
            return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n1,2,3");
        });
        // Keeps the socket open after the 5 of the promised 100 bytes, so only the read timeout
        // can end the request; the partial body is then dropped.
        server.closeAfterAnswer = false;
        QtHttpClient client;
        HttpRequest request = drawRequest(server.address() + kDrawPath);
        request.connectTimeoutMs = 2000;
        request.readTimeoutMs = 200;
        const HttpResponse response = client.get(request);
        QCOMPARE(response.statusCode, 0);
        QCOMPARE(response.statusText, std::string("Read timed out."));
        QVERIFY(response.body.empty());
    }

    void aClosedPortIsAnAnswerWithoutStatus() {
        // The server binds a port and is destroyed at the end of the block, so the client then
        // connects to a port that nobody listens on.
        quint16 closedPort = 0;
        {
            LocalHttpServer gone(drawServer);
            closedPort = gone.port();
        }
        QtHttpClient client;
        const HttpResponse response = client.get(
            drawRequest(QString("http://127.0.0.1:%1%2").arg(closedPort).arg(kDrawPath)));
        QCOMPARE(response.statusCode, 0);
        QVERIFY(!response.statusText.empty());
    }

    // The proxy here is the local server itself: it gets the whole address,
    // and nothing leaves the machine.
    void goesThroughTheProxyOfTheRequest() {
        LocalHttpServer proxy([](const LocalHttpServer::Request&) {
            return LocalHttpServer::answer(200, "OK", kDrawLine);
        });
        QtHttpClient client;
        // The .invalid domain never resolves, so a 200 can only have come through the proxy.
        HttpRequest request = drawRequest("http://ziehungen.invalid" + kDrawPath);
        request.proxyHost = "127.0.0.1";
        request.proxyPort = proxy.port();
        const HttpResponse response = client.get(request);
        QCOMPARE(response.statusCode, 200);
        // A request through an HTTP proxy names the absolute URL as its target, not only the path.
        QCOMPARE(proxy.requests().front().target, "http://ziehungen.invalid" + kDrawPath);
    }
};

QTEST_MAIN(QtHttpClientTest)
#include "QtHttpClientTest.moc"
