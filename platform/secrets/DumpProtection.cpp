/*
 * Both calls go to prctl: one clears the dumpable flag, the other reads it.
 */
#include "platform/secrets/DumpProtection.h"

#include <sys/prctl.h>

namespace quellmar {

bool DumpProtection::secretHeld() {
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
}

bool DumpProtection::dumpable() {
    return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) > 0;
}

} // namespace quellmar
