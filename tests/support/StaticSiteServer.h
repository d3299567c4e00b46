#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

// Serves the files of one folder on 127.0.0.1 in the test's own thread.
// Path prefixes change the answer: "/slow/<file>" answers after
// `slowDelayMs`, "/hold/<anything>" never answers (a page that never
// finishes loading), "/trickle/<anything>" sends its head and then one byte
// of its body every 100 ms for ever, "/cut/<file>" sends half the file and
// closes the connection, "/events/<anything>" is an event stream that sends
// the next number every 100 ms for ever. A path in `redirects` answers 302 to its address,
// one in `pages` with its HTML. Every requested path is kept in `paths`.
// A second origin listens on another loopback address, such as 127.0.0.2.
class StaticSiteServer {
public:
    explicit StaticSiteServer(const QString& folder, const QString& address = "127.0.0.1")
        : folder_(folder), address_(address) {
        server_.listen(QHostAddress(address), 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    quint16 port() const { return server_.serverPort(); }
    QString url(const QString& path) const {
        return QString("http://%1:%2/%3").arg(address_).arg(port()).arg(path);
    }

    int slowDelayMs = 1500;
    QStringList paths;
    QMap<QString, QString> redirects;
    QMap<QString, QByteArray> pages;

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_[socket].append(socket->readAll());
                if (request_[socket].contains("\r\n\r\n"))
                    respond(socket, request_.take(socket));
            });
        }
    }

    void respond(QTcpSocket* socket, const QByteArray& head) {
        QString path = QString::fromUtf8(head.left(head.indexOf("\r\n")).split(' ').value(1));
        path = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
        paths << path;
        if (redirects.contains(path))
            return send(socket, "HTTP/1.1 302 Found\r\nLocation: " + redirects[path].toUtf8() +
                                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        if (pages.contains(path))
            return send(socket, StaticSiteServer::head(200, "OK", pages[path].size()) + pages[path]);
        if (path.startsWith("/hold/"))
            return;
        if (path.startsWith("/trickle/"))
            return trickle(socket);
        if (path.startsWith("/events/"))
            return stream(socket);
        if (path.startsWith("/cut/")) {
            const QByteArray answer = fileAnswer(path.mid(4));
            socket->write(answer.left(answer.indexOf("\r\n\r\n") + 4 +
                                      (answer.size() - answer.indexOf("\r\n\r\n")) / 2));
            socket->flush();
            socket->abort();
            return;
        }
        const bool slow = path.startsWith("/slow/");
        const QByteArray answer = fileAnswer(slow ? path.mid(5) : path);
        if (!slow) {
            send(socket, answer);
            return;
        }
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(slowDelayMs, socket, [guarded, answer] {
            if (guarded)
                send(guarded, answer);
        });
    }

    static void trickle(QTcpSocket* socket) {
        socket->write(head(200, "OK", 100'000'000) + "<html><body><p>");
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("."); });
        drip->start(100);
    }

    static void stream(QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                      "Cache-Control: no-cache\r\nConnection: close\r\n\r\n");
        auto* tick = new QTimer(socket);
        auto* number = new int(0);
        QObject::connect(tick, &QTimer::destroyed, [number] { delete number; });
        QObject::connect(tick, &QTimer::timeout, socket, [socket, number] {
            socket->write("data: " + QByteArray::number(++*number) + "\n\n");
        });
        tick->start(100);
    }

    QByteArray fileAnswer(const QString& path) const {
        // Only plain names inside the folder are served.
        const QString name = path.mid(1);
        QFile file(QDir(folder_).filePath(name));
        if (name.isEmpty() || name.contains("..") || name.contains('/') ||
            !file.open(QIODevice::ReadOnly))
            return head(404, "Not Found", 0);
        const QByteArray body = file.readAll();
        return head(200, "OK", body.size()) + body;
    }

    static QByteArray head(int status, const QByteArray& reason, qsizetype length) {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
               "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
               "Content-Length: " +
               QByteArray::number(length) + "\r\n\r\n";
    }

    static void send(QTcpSocket* socket, const QByteArray& answer) {
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QString folder_;
    QString address_;
    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> request_;
};

} // namespace testsupport
