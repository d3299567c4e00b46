/*
 * Starts a stall's clock at the first tick after a reset or when the lines' revision changes, and
 * reports true once, when that clock has run kNoticeAfter.
 */
#include "klickrun/script/StallWatch.h"

namespace klickrun {

bool StallWatch::stalledAt(unsigned long linesRevision, std::chrono::milliseconds now) {
    if (!since_ || linesRevision != revision_) {
        since_ = now;
        revision_ = linesRevision;
        noticed_ = false;
    }
    if (noticed_ || now - *since_ < kNoticeAfter)
        return false;
    noticed_ = true;
    return true;
}

} // namespace klickrun
