#pragma once

namespace numora {

// Starts Numora: the application object, the main window and its event loop.
int runNumora(int argc, char** argv);

} // namespace numora
