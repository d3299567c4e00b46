#pragma once

namespace klickrun {

// The interpreter's on/off states, set by script lines and by the window.
struct Switches {
    bool WarteAufSeite = true;
    bool Entwurfsmodus = false;
    bool Vordergrund = true;
    bool Testmodus = false;
    bool Mausabbruch = true;
    bool Linkshaender = false;
    bool PopupSperre = false;
};

} // namespace klickrun
