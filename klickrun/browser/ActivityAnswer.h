#pragma once

#include "klickrun/script/PageActivity.h"

#include <QVariant>

namespace klickrun {

// The page's own report of what it is doing, [ open requests, quiet
// milliseconds or null, navigating ], read from the page's world, where the
// page can change anything. A value that is not what it should be counts
// as settled, a negative one as 0, so a page that tampers with its report
// can only make a run wait up to its bound, never break it.
class ActivityAnswer {
public:
    static PageActivity read(const QVariant& answer);
};

} // namespace klickrun
