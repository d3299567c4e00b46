#pragma once

#include <string>

namespace quellmar {

// The names under which a program offers its data-exchange items on the bus.
class BusName {
public:
    static constexpr const char* kPrefix = "de.quellmar.";

    // The service name: the program's file name up to its first ".". Characters
    // a bus name cannot hold become "_".
    static std::string serviceName(const std::string& programFileName);
    // The bus name of the n-th program of a service: the first takes the plain
    // name, the second gets "-2" appended, and so on.
    static std::string forInstance(const std::string& service, int instance);
};

} // namespace quellmar
