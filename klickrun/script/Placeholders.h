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
    // Where a value was put into the line: its place in the result and the
    // placeholder it stands for.
    struct Placed {
        std::size_t position;
        std::size_t length;
        std::string_view placeholder;
    };

    void add(std::string_view placeholder, std::string value);
    // `placed`, when given, receives where each value went.
    std::string replaceFirstOfEach(std::string_view line,
                                   std::vector<Placed>* placed = nullptr) const;

private:
    struct Entry {
        std::string_view placeholder;
        std::string value;
    };
    std::vector<Entry> entries_;
};

} // namespace klickrun
