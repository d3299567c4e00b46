#include "platform/dataexchange/BusName.h"

#include <algorithm>

namespace quellmar {

namespace {

// A bus name holds at most 255 characters, the prefix and an instance number included.
constexpr std::size_t kMaxServiceLength = 200;

bool allowedInBusName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

} // namespace

std::string BusName::serviceName(const std::string& programFileName) {
    std::string name =
        programFileName.substr(0, std::min(programFileName.find('.'), kMaxServiceLength));
    for (char& c : name)
        if (!allowedInBusName(c))
            c = '_';
    // A part of a bus name is never empty and never begins with a digit.
    if (name.empty() || (name.front() >= '0' && name.front() <= '9'))
        name.insert(0, "_");
    return name;
}

std::string BusName::forInstance(const std::string& service, int instance) {
    std::string name = kPrefix + service;
    if (instance > 1)
        name += "-" + std::to_string(instance);
    return name;
}

} // namespace quellmar
