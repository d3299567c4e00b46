#pragma once

#include <string>

namespace quellmar {

// The items through which other programs of the user's session read what the
// program publishes. Each item holds one text; publishing replaces it and
// tells every client that listens.
class DataExchange {
public:
    virtual ~DataExchange() = default;

    virtual void publish(const std::string& item, const std::string& text) = 0;
    // The name under which clients reach the items; empty when they cannot.
    virtual std::string serviceName() const = 0;
    // 1 for the first program of its name on the bus, 2 for the second, ...;
    // 0 when the items cannot be reached.
    virtual int instance() const = 0;
    // Why the items cannot be reached, when they cannot.
    virtual std::string failure() const = 0;
};

} // namespace quellmar
