/*
 * Forwards each dialog call to the wrapped Dialogs after running its shown texts through
 * SecretMask::hideEach with the secrets list.
 */
#include "klickrun/script/MaskedDialogs.h"

#include "klickrun/script/SecretMask.h"

namespace klickrun {

// secrets_ is held by reference, so each call masks with the list's contents at that moment, not
// as they were at construction.
std::string MaskedDialogs::hidden(const std::string& text) const {
    return SecretMask::hideEach(text, secrets_);
}

void MaskedDialogs::messageBox(const std::string& text) {
    shown_.messageBox(hidden(text));
}

std::optional<std::string> MaskedDialogs::inputBox(const std::string& caption,
                                                   const std::string& prompt,
                                                   const std::string& defaultText) {
    return shown_.inputBox(hidden(caption), hidden(prompt), defaultText);
}

void MaskedDialogs::messageWindow(const std::string& text) {
    shown_.messageWindow(hidden(text));
}

void MaskedDialogs::errorBox(const std::string& text) {
    shown_.errorBox(hidden(text));
}

} // namespace klickrun
