#pragma once

namespace klickrun {

// Starts Klickrun: the main window with the command line, until it is closed.
int runKlickrun(int argc, char** argv);

} // namespace klickrun
