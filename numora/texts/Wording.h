#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace numora {

// How the core words a text that a user reads. The core writes the German
// text and asks translate(context, german) for the words to show: numora-cli
// takes the German text as it is, the window looks it up in the program's
// translation files (Qt's, which lupdate fills from these very calls, so the
// context and the text must be literals at the call).
class Wording {
public:
    virtual ~Wording() = default;
    virtual std::string translate(const char* /*context*/, const char* german) const {
        return german;
    }

    // The German texts as they are, for the whole run of the program: a
    // default that outlives whatever holds it.
    static const Wording& plain();

    // `text` with "%1", "%2", ... replaced by the values in order; the values
    // are not scanned again.
    static std::string arg(std::string_view text, std::initializer_list<std::string> values);
};

} // namespace numora
