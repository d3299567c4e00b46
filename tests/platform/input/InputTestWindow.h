#pragma once

#include "platform/input/InputDevice.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string_view>
#include <vector>

namespace testsupport {

// A window with a button, a line edit and a field that records mouse presses,
// placed at a known spot of the screen.
class InputTestWindow : public QWidget {
public:
    InputTestWindow();

    quellmar::InputPoint centreOf(const QWidget* child) const;

    QPushButton* button;
    QLineEdit* edit;
    QWidget* pressField;
    std::vector<Qt::MouseButton> pressedButtons;
    std::vector<QPoint> pressedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Types `text` the way a script's EINFUEGEN does: per character the key that
// keyScan names, with shift, control and alt pressed around it.
void typeText(quellmar::InputDevice& device, std::u32string_view text);

} // namespace testsupport
