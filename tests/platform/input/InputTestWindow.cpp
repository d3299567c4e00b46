/*
 * Builds the test window and records presses on pressField through an event filter installed on
 * that child, and defines typeText, which replays text as key presses on an InputDevice using each
 * character's keyScan value.
 */
#include "InputTestWindow.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace testsupport {

InputTestWindow::InputTestWindow()
    : button(new QPushButton("Los", this)), edit(new QLineEdit(this)),
      pressField(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button);
    layout->addWidget(edit);
    layout->addWidget(pressField);
    // Gives the field enough area for a click at a point inside it.
    pressField->setMinimumSize(200, 80);
    pressField->installEventFilter(this);
    // A fixed geometry puts the window at a known place on the screen.
    setGeometry(100, 120, 300, 220);
}

quellmar::InputPoint InputTestWindow::centreOf(const QWidget* child) const {
    // Global screen coordinates, the frame in which a device's click takes its point.
    const QPoint global = child->mapToGlobal(child->rect().center());
    return {global.x(), global.y()};
}

bool InputTestWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pressField && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressedButtons.push_back(mouse->button());
        // Stores the position local to pressField, so tests compare it with the point they mapped
        // to global.
        pressedAt.push_back(mouse->position().toPoint());
    }
    // Passes every event on, so recording never swallows the press.
    return QWidget::eventFilter(watched, event);
}

void typeText(quellmar::InputDevice& device, std::u32string_view text) {
    // Each row pairs a bit of a keyScan value's high byte with the virtual key of shift (1),
    // control (2) or alt (4).
    constexpr int modifierKeys[][2] = {{1, 0x10}, {2, 0x11}, {4, 0x12}};
    for (char32_t c : text) {
        const std::optional<int> scan = device.keyScan(c);
        // Characters the device's layout cannot type are skipped without a key.
        if (!scan)
            continue;
        for (const auto& [bit, key] : modifierKeys)
            if ((*scan >> 8) & bit)
                device.key(true, key);
        // The low byte is the key itself; for 'A', keyScan 0x141 gives shift down, 0x41 down and
        // up, shift up.
        device.key(true, *scan & 0xFF);
        device.key(false, *scan & 0xFF);
        for (const auto& [bit, key] : modifierKeys)
            if ((*scan >> 8) & bit)
                device.key(false, key);
    }
}

} // namespace testsupport
