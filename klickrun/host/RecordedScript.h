#pragma once

#include <optional>
#include <string>

namespace klickrun {

// The lines a recording writes to: the script editor. The user and a run may
// change them meanwhile, so the recorder never keeps a copy.
class RecordedScript {
public:
    virtual ~RecordedScript() = default;

    virtual void clear() = 0;
    virtual void append(const std::string& line) = 0;
    // The last line, or nothing when there are no lines.
    virtual std::optional<std::string> lastLine() const = 0;
    virtual void removeLastLine() = 0;
};

} // namespace klickrun
