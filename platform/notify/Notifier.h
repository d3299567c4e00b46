#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quellmar {

// A notice on the desktop: a one-line summary, a body of plain-text lines and
// buttons, each naming the action it stands for.
struct Notice {
    struct Action {
        std::string key;
        std::string label;
    };
    std::string summary;
    std::string body;
    std::vector<Action> actions;
};

// The desktop's notification service.
class Notifier {
public:
    using ActionChosen = std::function<void(const std::string& key)>;

    virtual ~Notifier() = default;
    // Shows `notice`; false when no notification service answers. A notice
    // with actions is watched until the user chooses one (`chosen` gets its
    // key) or closes it, for a bounded time only.
    virtual bool show(const Notice& notice, const ActionChosen& chosen) = 0;
};

} // namespace quellmar
