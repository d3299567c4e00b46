#pragma once

#include "platform/http/HttpClient.h"

#include <memory>
#include <string>

class QNetworkAccessManager;

namespace quellmar {

// HTTP GET through Qt Network, blocking for the caller while a local event
// loop keeps the window's events flowing (repaints, the stop button). One
// manager lives as long as the client, so cookies carry from one request to
// the next.
class QtHttpClient : public HttpClient {
public:
    // `trustedCertificatesPem`: certificates (PEM) trusted beside the
    // system's, for a server whose certificate the caller made itself (tests).
    // Every other certificate error ends the request; none is ever ignored.
    explicit QtHttpClient(std::string trustedCertificatesPem = {});
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    HttpResponse get(const HttpRequest& request) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::string trustedCertificatesPem_;
};

} // namespace quellmar
