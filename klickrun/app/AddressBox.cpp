/*
 * Emits entryChosen for an activated entry only while its drop-down list is open, from showPopup
 * until just after hidePopup, so activations that do not come from the list are not reported as
 * choices.
 */
#include "klickrun/app/AddressBox.h"

#include <QTimer>

namespace klickrun {

AddressBox::AddressBox(QWidget* parent) : QComboBox(parent) {
    setObjectName("Address");
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (listOpen_ && index >= 0)
            emit entryChosen(itemText(index));
    });
}

void AddressBox::showPopup() {
    listOpen_ = true;
    QComboBox::showPopup();
}

void AddressBox::hidePopup() {
    QComboBox::hidePopup();
    // The list closes before the box reports the chosen entry.
    QTimer::singleShot(0, this, [this] { listOpen_ = false; });
}

} // namespace klickrun
