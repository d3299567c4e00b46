#pragma once

#include <QToolButton>

namespace klickrun {

// A speed button whose raised look means "on" and whose flat look means
// "off"; each click toggles it.
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(const QString& name, const QString& text, QWidget* parent = nullptr);

    bool isFlat() const { return flat_; }
    void setFlat(bool flat);

signals:
    void toggledFlat(bool flat);

private:
    bool flat_ = true;
};

} // namespace klickrun
