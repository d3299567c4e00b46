#include "klickrun/app/SpeedButton.h"

namespace klickrun {

SpeedButton::SpeedButton(const QString& name, const QString& text, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(name);
    setText(text);
    setCheckable(true);
    setFlat(true);
    connect(this, &QToolButton::clicked, this, [this] {
        setFlat(!flat_);
        emit toggledFlat(flat_);
    });
}

void SpeedButton::setFlat(bool flat) {
    flat_ = flat;
    // Checked draws the button sunken-raised in every style; the flat look is autoRaise.
    setChecked(!flat);
    setAutoRaise(flat);
}

} // namespace klickrun
