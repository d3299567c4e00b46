#pragma once

#include "numora/texts/Wording.h"

namespace numora {

// The core's texts in the language of the installed translation.
class QtWording : public Wording {
public:
    std::string translate(const char* context, const char* german) const override;
};

} // namespace numora
