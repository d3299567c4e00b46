#include "platform/input/InputDeviceFactory.h"

#include "platform/input/SyntheticInputDevice.h"
#include "platform/input/XTestInputDevice.h"

#include <QGuiApplication>

namespace quellmar {

std::unique_ptr<InputDevice> makeInputDevice() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (std::unique_ptr<XTestInputDevice> device = XTestInputDevice::open())
            return device;
    return std::make_unique<SyntheticInputDevice>();
}

} // namespace quellmar
