/*
 * Starts the demo portal script as a child process with its log in a temporary folder, posts one
 * login whose user name holds a line feed followed by text shaped like a received row, and checks
 * that the log then holds exactly one JSON record with that name unchanged.
 */
#include "support/TempFolder.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

// The demo portal of tools/ keeps a log of logins and received rows.
class DemoPortalToolTest : public QObject {
    Q_OBJECT

private slots:
    // A user name with a line feed once wrote a line that read as a received row.
    void userTextCannotForgeALogLine() {
        testsupport::TempFolder folder;
        const QString log = QString::fromStdString((folder / "portal.log").string());
        QProcess portal;
        portal.start("python3", {QUELLMAR_SOURCE_DIR "/tools/demo-portal/demoportal.py", "--port",
                                 "0", "--log", log});
        QVERIFY(portal.waitForStarted());
        // With port 0 the script takes a free port; the test reads it as the first line the script
        // prints, waiting up to ten seconds for it.
        QVERIFY(portal.waitForReadyRead(10000));
        const QString port = QString::fromLatin1(portal.readLine()).trimmed();

        QUrlQuery form;
        form.addQueryItem("user", "eve\nanna;1,2,3,4,5;6");
        form.addQueryItem("password", "x");
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl("http://127.0.0.1:" + port + "/login"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = network.post(request, form.query(QUrl::FullyEncoded).toUtf8());
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        portal.terminate();
        portal.waitForFinished();

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One record ending in a line feed splits into two pieces, the second empty; a raw line
        // feed from the user name would make a third piece, so the name has to reach the log
        // escaped inside the JSON string.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().isEmpty());
        const QJsonObject record = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(record.value("event").toString(), QString("login"));
        QCOMPARE(record.value("user").toString(), QString("eve\nanna;1,2,3,4,5;6"));
        QCOMPARE(record.value("ok").toBool(), true);
    }
};

QTEST_GUILESS_MAIN(DemoPortalToolTest)
#include "DemoPortalToolTest.moc"
