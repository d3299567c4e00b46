#pragma once

#include <cstdint>
#include <string>

namespace quellmar {

// One GET as the programs send it. The time-outs are values of the request so
// that tests can shorten them.
struct HttpRequest {
    std::string url;
    // Empty: no proxy.
    std::string proxyHost;
    std::uint16_t proxyPort = 80;
    // Until the server's first answer, and then between two pieces of the body.
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 5000;
    int maxRedirects = 15;
    std::string accept;
    std::string userAgent;
};

} // namespace quellmar
