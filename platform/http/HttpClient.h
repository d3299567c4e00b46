#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace quellmar {

// A blocking HTTP GET. Failures of the transfer come back as a response,
// never as an exception, so a caller that steps through many requests goes on.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const HttpRequest& request) = 0;
};

} // namespace quellmar
