#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// The placeholders of a script line and their values. The first occurrence
// of each placeholder in the line is replaced, all in one pass over the line
// as written: a value that was put in is never searched again, so a text a
// page handed over (into TEXT1, say) cannot name another variable and have
// its value sent where the page wants.
class Placeholders {
public:
    void add(std::string_view placeholder, std::string value);
    std::string replaceFirstOfEach(std::string_view line) const;

private:
    struct Entry {
        std::string_view placeholder;
        std::string value;
    };
    std::vector<Entry> entries_;
};

} // namespace klickrun
