#include "platform/http/QtHttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string>

namespace quellmar {

namespace {

constexpr const char* kConnectTimedOut = "Connect timed out.";
constexpr const char* kReadTimedOut = "Read timed out.";
// Qt numbers the errors of the connection, the proxy and the redirects below
// this; from here on the server did answer with an error status.
constexpr int kFirstAnsweredError = QNetworkReply::ContentAccessDenied;

QNetworkProxy proxyOf(const HttpRequest& request) {
    if (request.proxyHost.empty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(request.proxyHost),
                         request.proxyPort);
}

void setHeader(QNetworkRequest& result, const char* name, const std::string& value) {
    if (!value.empty())
        result.setRawHeader(name, QByteArray::fromStdString(value));
}

QNetworkRequest networkRequest(const HttpRequest& request, const std::string& trustedPem) {
    QNetworkRequest result(QUrl(QString::fromStdString(request.url)));
    setHeader(result, "Accept", request.accept);
    setHeader(result, "User-Agent", request.userAgent);
    setHeader(result, "If-None-Match", request.ifNoneMatch);
    setHeader(result, "If-Modified-Since", request.ifModifiedSince);
    // Redirects are followed, but never from https down to http; where the
    // caller asks, only to https at all (checked at each redirect).
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        request.httpsRedirectsOnly ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                   : QNetworkRequest::NoLessSafeRedirectPolicy);
    result.setMaximumRedirectsAllowed(request.maxRedirects);
    if (!trustedPem.empty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(trustedPem)));
        result.setSslConfiguration(tls);
    }
    return result;
}

// Waits for `reply` in a local event loop. Until the connection stands and
// the request is sent the connect time-out runs, afterwards the read time-out,
// restarted by every piece that arrives: a server that is slow to answer is a
// read time-out, not one that cannot be reached. The request's limits on the
// whole transfer and on the body's size hold throughout. Returns the failure
// text of a time-out or of a limit.
std::optional<std::string> awaitReply(QNetworkReply& reply, const HttpRequest& request) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QTimer whole;
    whole.setSingleShot(true);
    std::optional<std::string> failure;
    const char* pending = kConnectTimedOut;
    const auto fail = [&](std::string reason) {
        failure = std::move(reason);
        reply.abort();
    };
    QObject::connect(&timer, &QTimer::timeout, &reply, [&] { fail(pending); });
    QObject::connect(&whole, &QTimer::timeout, &reply, [&] {
        fail("The answer did not end within " + std::to_string(request.totalTimeoutMs / 1000) +
             " s.");
    });
    const auto answered = [&] {
        pending = kReadTimedOut;
        timer.start(request.readTimeoutMs);
        if (request.maxBodyBytes > 0 &&
            static_cast<std::size_t>(reply.bytesAvailable()) > request.maxBodyBytes)
            fail("The answer is longer than " + std::to_string(request.maxBodyBytes) + " bytes.");
    };
    QObject::connect(&reply, &QNetworkReply::requestSent, &loop, [&] {
        pending = kReadTimedOut;
        timer.start(request.readTimeoutMs);
    });
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &loop, answered);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, answered);
    QObject::connect(&reply, &QNetworkReply::redirected, &loop, answered);
    if (request.httpsRedirectsOnly)
        QObject::connect(&reply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
            if (target.scheme() == "https")
                emit reply.redirectAllowed();
            else
                fail("Redirect to " + target.toString().toStdString() +
                     " refused: only https addresses are followed.");
        });
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (request.received)
        QObject::connect(
            &reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 bytes, qint64 size) {
                request.received(static_cast<std::uint64_t>(std::max<qint64>(bytes, 0)),
                                 static_cast<std::uint64_t>(std::max<qint64>(size, 0)));
            });
    QTimer stopCheck;
    if (request.cancelled) {
        QObject::connect(&stopCheck, &QTimer::timeout, &reply, [&] {
            if (request.cancelled())
                fail("Cancelled.");
        });
        stopCheck.start(100);
    }
    timer.start(request.connectTimeoutMs);
    if (request.totalTimeoutMs > 0)
        whole.start(request.totalTimeoutMs);
    if (!reply.isFinished())
        loop.exec();
    // The loop also ends when the application quits; the transfer goes with it.
    if (!reply.isFinished())
        reply.abort();
    return failure;
}

bool isUnreachable(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

HttpResponse responseOf(QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if ((error != QNetworkReply::NoError && error < kFirstAnsweredError) || !status.isValid())
        return {0, reply.errorString().toStdString(), "", isUnreachable(error)};
    HttpResponse response{
        status.toInt(),
        reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString(),
        reply.readAll().toStdString()};
    response.etag = reply.rawHeader("ETag").toStdString();
    response.lastModified = reply.rawHeader("Last-Modified").toStdString();
    return response;
}

} // namespace

QtHttpClient::QtHttpClient(std::string trustedCertificatesPem)
    : manager_(std::make_unique<QNetworkAccessManager>()),
      trustedCertificatesPem_(std::move(trustedCertificatesPem)) {}

QtHttpClient::~QtHttpClient() = default;

HttpResponse QtHttpClient::get(const HttpRequest& request) {
    manager_->setProxy(proxyOf(request));
    std::unique_ptr<QNetworkReply> reply(
        manager_->get(networkRequest(request, trustedCertificatesPem_)));
    if (const std::optional<std::string> failed = awaitReply(*reply, request))
        return {0, *failed, "", *failed == kConnectTimedOut};
    return responseOf(*reply);
}

} // namespace quellmar
