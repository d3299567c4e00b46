#pragma once

#include <QComboBox>

namespace klickrun {

// The address box: an editable list of addresses. It tells a choice from its
// drop-down list (which navigates at once) from Enter in its text (Go's).
class AddressBox : public QComboBox {
    Q_OBJECT

public:
    explicit AddressBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    // An entry of the list was chosen.
    void entryChosen(const QString& address);

private:
    bool listOpen_ = false;
};

} // namespace klickrun
