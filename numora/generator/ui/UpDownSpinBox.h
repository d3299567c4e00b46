#pragma once

#include "numora/slip/UpDownModel.h"

#include <QSpinBox>
#include <string>

namespace numora {

// An edit with its up-down: one spin box named after the up-down, showing an
// UpDownModel's range and position and writing every change back to it. The
// associated edit's name stays readable as the property "associatedEdit".
class UpDownSpinBox : public QSpinBox {
    Q_OBJECT

public:
    UpDownSpinBox(UpDownModel& model, const std::string& name, const std::string& editName,
                  QWidget* parent = nullptr);

    // Shows the model's current range and position.
    void showModel();

signals:
    // Before the press steps the value, and after the release has.
    void mousePressed();
    void mouseReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void forwardValue(int value);

    UpDownModel& model_;
};

} // namespace numora
