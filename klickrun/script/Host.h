#pragma once

#include "klickrun/script/Clock.h"
#include "klickrun/script/Dialogs.h"
#include "klickrun/script/Page.h"
#include "klickrun/script/Publisher.h"
#include "klickrun/script/Screen.h"
#include "klickrun/script/Window.h"

namespace klickrun {

// Everything outside the engine that a run talks to.
struct Host {
    Page& page;
    Screen& screen;
    Dialogs& dialogs;
    Clock& clock;
    Publisher& publisher;
    Window& window;
};

} // namespace klickrun
