#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The ";"-separated fields of a line of the operator's history files.
inline std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
        result.push_back(line.substr(start, end - start));
    result.push_back(line.substr(start));
    return result;
}

// An amount of the files ("23,60", "4000000") in cents.
inline std::int64_t csvCents(std::string amount) {
    std::replace(amount.begin(), amount.end(), ',', '.');
    return std::llround(std::stod(amount) * 100.0);
}

} // namespace testsupport
