#pragma once

#include <stdexcept>
#include <string>

namespace klickrun {

// The page could not do what a command asked: it did not answer in time, the
// addressed frame belongs to another origin, or its script failed.
class PageError : public std::runtime_error {
public:
    explicit PageError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace klickrun
