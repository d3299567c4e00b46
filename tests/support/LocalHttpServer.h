#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// A minimal HTTP server on 127.0.0.1 in the test's own thread: it answers each
// request with what the handler returns and keeps every request it saw. An
// empty answer leaves the client waiting, as a server that hangs would. Given
// a TLS configuration (the test's own certificate and key) it speaks HTTPS.
class LocalHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: the path and query, or the whole URL to a proxy
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };
    using Handler = std::function<QByteArray(const Request&)>;

    explicit LocalHttpServer(Handler handler, const QSslConfiguration* tls = nullptr)
        : handler_(std::move(handler)), tls_(tls != nullptr) {
        if (tls) {
            auto server = std::make_unique<QSslServer>();
            server->setSslConfiguration(*tls);
            server_ = std::move(server);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        server_->listen(QHostAddress(QHostAddress::LocalHost), 0);
        // A TLS connection is pending only once its handshake is done.
        if (tls)
            QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(),
                             [this] { accept(); });
        else
            QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(),
                             [this] { accept(); });
    }

    quint16 port() const { return server_->serverPort(); }
    QString address() const {
        return QString(tls_ ? "https://127.0.0.1:%1" : "http://127.0.0.1:%1").arg(port());
    }
    const std::vector<Request>& requests() const { return requests_; }
    // False: the connection stays open after an answer, as a server that
    // stalls in the middle of the body leaves it.
    bool closeAfterAnswer = true;
    // How long a request waits for its answer, in milliseconds; none when unset.
    std::function<int(const Request&)> answerDelayMs;

    static QByteArray answer(int status, const QByteArray& reason, const QByteArray& body,
                             const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
               "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                takeRequests(socket, *buffer);
            });
        }
    }
    // Each head is answered once. A connection that closes after its answer
    // serves one request: what a client sends on it afterwards is never
    // answered, so it is not kept as a request either.
    void takeRequests(QTcpSocket* socket, QByteArray& buffer) {
        for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
            const QByteArray head = buffer.left(end + 4);
            buffer.remove(0, end + 4);
            respond(socket, head);
            if (closeAfterAnswer) {
                QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                return;
            }
        }
    }
    void respond(QTcpSocket* socket, const QByteArray& head) {
        const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
        const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
        Request request{requestLine.value(0), requestLine.value(1), {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
        requests_.push_back(request);
        const QByteArray response = handler_(request);
        if (response.isEmpty())
            return;
        const int delay = answerDelayMs ? answerDelayMs(request) : 0;
        if (delay > 0)
            QTimer::singleShot(delay, socket, [this, socket, response] { send(socket, response); });
        else
            send(socket, response);
    }
    void send(QTcpSocket* socket, const QByteArray& response) {
        socket->write(response);
        if (closeAfterAnswer)
            socket->disconnectFromHost();
    }

    Handler handler_;
    bool tls_ = false;
    std::unique_ptr<QTcpServer> server_;
    std::vector<Request> requests_;
};

} // namespace testsupport
