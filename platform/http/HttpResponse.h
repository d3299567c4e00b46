#pragma once

#include <string>

namespace quellmar {

// What came back. A request that got no answer at all (no connection, a
// time-out, too many redirects) is an ordinary outcome: status code 0 and the
// reason as the status text.
struct HttpResponse {
    int statusCode = 0;
    // The server's reason phrase ("OK", "Not Found"), or the reason of the failure.
    std::string statusText;
    std::string body;
};

} // namespace quellmar
