#pragma once

#include "klickrun/script/PageError.h"

namespace klickrun {

// The input device's click did not reach its element: it landed on
// something else, or nowhere. The line fails with it; no script click
// stands in for the user's.
class ClickMissedError : public PageError {
public:
    using PageError::PageError;
};

} // namespace klickrun
