#pragma once

#include "platform/input/InputDevice.h"

#include <memory>

namespace quellmar {

// The input device for the running program: XTest on an X server that has
// it, else synthetic events into the program's own windows. Needs the
// QApplication.
std::unique_ptr<InputDevice> makeInputDevice();

} // namespace quellmar
