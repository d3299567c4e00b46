#pragma once

#include <QObject>
#include <QString>

namespace testsupport {

// The child of `parent` with the established control name; a missing control
// ends the test at once, since every later step would only fail obscurely.
template <class Widget> Widget* namedControl(const QObject& parent, const QString& name) {
    auto* widget = parent.findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

} // namespace testsupport
