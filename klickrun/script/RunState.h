#pragma once

#include "klickrun/script/ActionAftermath.h"
#include "klickrun/script/LineWait.h"
#include "klickrun/script/ScreenPoint.h"
#include "klickrun/script/ScriptLines.h"
#include "klickrun/script/ScriptVariables.h"
#include "klickrun/script/Switches.h"
#include "klickrun/script/TextOrigin.h"
#include "klickrun/script/TickTimer.h"
#include "klickrun/script/WaitBounds.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace klickrun {

// Everything the interpreter keeps between ticks.
struct RunState {
    ScriptLines Scriptzeilen;
    int Taktzeit = 100;
    Switches switches;
    std::string AktuellerFrame;
    std::string AktuelleDomain;
    std::chrono::milliseconds LetzterKlick{0};
    ScreenPoint Mausanker;
    // Unset until the first tick of a run that was started without reading the cursor.
    std::optional<ScreenPoint> Mausposition;
    ScriptVariables variables;
    // Where TEXT1 and TEXT2 came from.
    TextOrigins origins;
    TickTimer timer;
    // Execute is disabled while a run is active.
    bool runActive = false;
    // The script the open dialog holds (chosen with Execute or Laden, or
    // started by the scheduler); SETTEXT1= shows its name as the caption.
    std::optional<std::filesystem::path> openDialogScript;
    bool elementInfoPending = false;
    // The bounds of this run: the program's settings at its start, changed by WARTEGRENZE:.
    WaitBounds waits;
    LineWait lineWait;
    // The script did something that may change the page (an address, a
    // click, keys, EXECFUNC:): the next line that reads or acts on the page
    // first waits for it to settle.
    bool settlePending = false;
    // What the last action started, which the run's end waits for.
    ActionAftermath aftermath;
    // When the run started, for the times of the run log.
    std::chrono::milliseconds runStartedAt{0};
};

} // namespace klickrun
