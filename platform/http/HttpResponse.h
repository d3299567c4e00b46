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
    // No connection to the server came about at all (refused, no such host,
    // the connect time-out): the next request would fare no better.
    bool unreachable = false;
    // The validators of the answer, for a later conditional request.
    std::string etag{};
    std::string lastModified{};
};

} // namespace quellmar
