#include "klickrun/script/MaskedPublisher.h"

#include "klickrun/script/SecretMask.h"

namespace klickrun {

void MaskedPublisher::status(const std::string& text) {
    shown_.status(SecretMask(secret_).hide(text));
}

void MaskedPublisher::label(const std::string& text) {
    shown_.label(SecretMask(secret_).hide(text));
}

} // namespace klickrun
