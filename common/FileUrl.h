#pragma once

#include <string>
#include <string_view>

namespace quellmar {

// A file's address for a browser or the desktop's handler.
class FileUrl {
public:
    // "file://" and the path with every byte outside a URL's unreserved set
    // (letters, digits, "-", ".", "_", "~") and "/" percent-encoded.
    static std::string of(std::string_view path);
};

} // namespace quellmar
