#pragma once

#include <functional>

class QWidget;

namespace numora {

// Runs an operation of the core for a handler. An input/output, format or
// conversion error ends the operation and is shown in a critical message box
// that names the file or text and the reason; the window stays usable.
class CoreErrorBox {
public:
    // True when the operation ran to its end.
    static bool run(QWidget* parent, const std::function<void()>& operation);
};

} // namespace numora
