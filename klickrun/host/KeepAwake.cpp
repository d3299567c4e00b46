/*
 * Gives the desktop's reason text for staying awake; a running script takes precedence over a
 * waiting automat.
 */
#include "klickrun/host/KeepAwake.h"

namespace klickrun {

std::string KeepAwake::reason() const {
    if (runActive_)
        return "Ein Klickrun-Script läuft";
    if (automatOn_)
        return "Der Klickrun-Automat wartet auf den nächsten Lauf";
    // Empty exactly when wanted() is false.
    return {};
}

} // namespace klickrun
