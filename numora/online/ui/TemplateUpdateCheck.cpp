/*
 * Fetches a template's newer version with a GET that blocks in a local event loop, then lets
 * TemplateUpdate judge and write it. run stops at the first failing step and returns false. Those
 * steps are no address, no local file, an incomplete download, an unreadable date, or a local copy
 * that is not older.
 */
#include "numora/online/ui/TemplateUpdateCheck.h"

#include "numora/online/TemplateUpdate.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace numora {

namespace {

struct Download {
    QByteArray body;
    QByteArray lastModified;
    bool complete = false;
};

// The body of an HTTPS GET that answered 200, never more than the largest
// template; redirects only to HTTPS.
Download fetch(const QUrl& url, int timeoutMs) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // Redirects from HTTPS to HTTP are refused, and at most five are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network.get(request);
    Download download;
    QEventLoop loop;
    // Bytes are collected as they arrive. Past kLargestTemplate the reply is aborted, which leaves
    // complete false.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        download.body += reply->readAll();
        if (static_cast<std::size_t>(download.body.size()) > TemplateUpdate::kLargestTemplate)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The timer is tied to the loop, so it is dropped when fetch returns. An abort emits finished,
    // which ends the loop.
    QTimer::singleShot(timeoutMs, &loop, [reply] { reply->abort(); });
    // A reply that has already finished will not emit finished again, so the loop is entered only
    // while it is still running.
    if (!reply->isFinished())
        loop.exec();
    download.body += reply->readAll();
    download.complete = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                        reply->url().scheme() == "https";
    download.lastModified = reply->rawHeader("Last-Modified");
    reply->deleteLater();
    return download;
}

} // namespace

TemplateUpdateCheck::TemplateUpdateCheck(std::string scriptsAddress, int timeoutMs)
    : scriptsAddress_(std::move(scriptsAddress)), timeoutMs_(timeoutMs) {}

bool TemplateUpdateCheck::run(const std::filesystem::path& localTemplate) const {
    const std::optional<std::string> address =
        TemplateUpdate::address(scriptsAddress_, localTemplate);
    if (!address || !std::filesystem::exists(localTemplate))
        return false;
    const Download download = fetch(QUrl(QString::fromStdString(*address)), timeoutMs_);
    if (!download.complete)
        return false;
    const auto lastModified = TemplateUpdate::parseHttpDate(download.lastModified.toStdString());
    if (!lastModified ||
        !TemplateUpdate::shouldReplace(localTemplate, *lastModified,
                                       static_cast<std::size_t>(download.body.size())))
        return false;
    return TemplateUpdate::replace(
        localTemplate, std::string_view(download.body.constData(),
                                        static_cast<std::size_t>(download.body.size())));
}

} // namespace numora
