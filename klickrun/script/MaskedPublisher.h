#pragma once

#include "klickrun/script/Publisher.h"

#include <string>
#include <vector>

namespace klickrun {

// The run's displays with TEXT2 as dots (SecretMask) while a line that holds
// it runs, and the handed-over password and its copies always; any other text is shown as it is.
// The status and the label are for people; the caption is the data-exchange topic and the items are
// read by other programs, so those pass unchanged.
class MaskedPublisher : public Publisher {
public:
    MaskedPublisher(Publisher& shown, const std::vector<std::string>& secrets)
        : shown_(shown), secrets_(secrets) {}

    void variableChanged(Variable variable, const std::string& text) override {
        shown_.variableChanged(variable, text);
    }
    void status(const std::string& text) override;
    void label(const std::string& text) override;
    void caption(const std::string& text) override { shown_.caption(text); }
    void applicationTitle(const std::string& text) override { shown_.applicationTitle(text); }
    void runStateChanged(bool active) override { shown_.runStateChanged(active); }
    void switchesChanged() override { shown_.switchesChanged(); }

private:
    Publisher& shown_;
    // TEXT2's value while the line that holds it runs, and the handed-over
    // password with every copy of it.
    const std::vector<std::string>& secrets_;
};

} // namespace klickrun
