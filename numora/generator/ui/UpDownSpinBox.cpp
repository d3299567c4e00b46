/*
 * Mirrors an UpDownModel in a spin box. User changes go to the model through forwardValue.
 * showModel pulls the range and position back with signals blocked, so repainting never calls
 * forwardValue again.
 */
#include "numora/generator/ui/UpDownSpinBox.h"

#include <QSignalBlocker>

namespace numora {

UpDownSpinBox::UpDownSpinBox(UpDownModel& model, const std::string& name,
                             const std::string& editName, QWidget* parent)
    : QSpinBox(parent), model_(model) {
    setObjectName(QString::fromStdString(name));
    setProperty("associatedEdit", QString::fromStdString(editName));
    showModel();
    connect(this, &QSpinBox::valueChanged, this, &UpDownSpinBox::forwardValue);
}

void UpDownSpinBox::showModel() {
    const QSignalBlocker blocker(this);
    // The upper bound never falls below the minimum: a minimum of 5 and a maximum of 3 give the
    // range 5..5.
    setRange(model_.minimum(), std::max(model_.minimum(), model_.maximum()));
    setValue(model_.position());
}

void UpDownSpinBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed();
    QSpinBox::mousePressEvent(event);
}

void UpDownSpinBox::mouseReleaseEvent(QMouseEvent* event) {
    QSpinBox::mouseReleaseEvent(event);
    emit mouseReleased();
}

void UpDownSpinBox::forwardValue(int value) {
    model_.setPosition(value);
    // When the model keeps another position than the one set, for example a clamped one, the box
    // shows the model's value.
    if (model_.position() != value)
        showModel();
}

} // namespace numora
