#pragma once

#include "klickrun/script/WaitBounds.h"

#include <QDialog>

class QDoubleSpinBox;

namespace klickrun {

// "Wartegrenzen": the three bounds of the waits every run starts with, in
// seconds; 0 turns a wait off.
class WaitBoundsDialog : public QDialog {
    Q_OBJECT
public:
    explicit WaitBoundsDialog(QWidget* parent = nullptr);

    void setBounds(const WaitBounds& bounds);
    WaitBounds bounds() const;

    QDoubleSpinBox* settle() const { return settle_; }
    QDoubleSpinBox* element() const { return element_; }
    QDoubleSpinBox* pageLoad() const { return pageLoad_; }

private:
    QDoubleSpinBox* secondsBox(const char* name);

    WaitBounds kept_;
    QDoubleSpinBox* settle_;
    QDoubleSpinBox* element_;
    QDoubleSpinBox* pageLoad_;
};

} // namespace klickrun
