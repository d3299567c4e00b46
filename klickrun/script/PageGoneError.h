#pragma once

#include "klickrun/script/PageError.h"

namespace klickrun {

// The page's process ended (a crash, out of memory, killed). No command can
// go on with it: the run ends instead of waiting for the user.
class PageGoneError : public PageError {
public:
    using PageError::PageError;
};

} // namespace klickrun
