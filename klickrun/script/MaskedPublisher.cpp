/*
 * Passes status and label texts through SecretMask::hideEach with the current secrets list before
 * forwarding them.
 */
#include "klickrun/script/MaskedPublisher.h"

#include "klickrun/script/SecretMask.h"

namespace klickrun {

void MaskedPublisher::status(const std::string& text) {
    shown_.status(SecretMask::hideEach(text, secrets_));
}

void MaskedPublisher::label(const std::string& text) {
    shown_.label(SecretMask::hideEach(text, secrets_));
}

} // namespace klickrun
