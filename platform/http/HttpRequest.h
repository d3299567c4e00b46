#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quellmar {

// One GET as the programs send it. The time-outs are values of the request so
// that tests can shorten them.
struct HttpRequest {
    std::string url;
    // Empty: no proxy.
    std::string proxyHost;
    std::uint16_t proxyPort = 80;
    // Until the request is sent, and then between two pieces of the answer.
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 5000;
    int maxRedirects = 15;
    // Limits against a server that never stops sending; 0 means none. A body
    // beyond maxBodyBytes, or a transfer longer than totalTimeoutMs, ends the
    // request as a failure.
    std::size_t maxBodyBytes = 0;
    int totalTimeoutMs = 0;
    std::string accept;
    std::string userAgent;
    // A conditional request: the validators of the copy the caller holds.
    // The server answers 304 when its copy is the same.
    std::string ifNoneMatch;
    std::string ifModifiedSince;
    // Follow redirects only to https addresses; another one ends the request
    // as a failure.
    bool httpsRedirectsOnly = false;
    // Asked while the transfer runs; true ends it as a failure.
    std::function<bool()> cancelled;
    // Told as the body arrives: the bytes so far, and the body's size when
    // the answer's headers name it (else 0).
    std::function<void(std::uint64_t bytes, std::uint64_t size)> received;
};

} // namespace quellmar
