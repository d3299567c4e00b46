#pragma once

#include <string>

namespace quellmar {
class RegistryStore;
}

namespace numora {

// Where the internet update asks for the draws: the base address of the draw
// server, kept as a string value beside Numora's other settings. Without a
// stored value the update asks a server on this machine (tools/draw_server.py
// serves the operator's history there), never a host that someone else runs.
class DrawServer {
public:
    static constexpr const char* kValueName = "ZiehungsServer";
    static constexpr const char* kDefaultAddress = "http://127.0.0.1:8080";

    // The stored address, or the default when there is no store, no value, an
    // empty value, or one that cannot be read; reading never throws.
    static std::string address(const quellmar::RegistryStore* store);
};

} // namespace numora
