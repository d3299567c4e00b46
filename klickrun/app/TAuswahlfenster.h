#pragma once

#include <QDialog>
#include <QRect>
#include <QStringList>
#include <optional>

class QListWidget;
class QPushButton;

namespace klickrun {

// The selection window: the user picks one option of a select field from a
// list of "label<TAB>value" entries. A click on an entry chooses it and closes
// the window at once; OK closes it with the entry that is selected, if any.
class TAuswahlfenster : public QDialog {
    Q_OBJECT

public:
    static constexpr QRect kClientArea{366, 200, 426, 259};

    explicit TAuswahlfenster(QWidget* parent = nullptr);

    // The chosen entry, or nothing when the window closed without a choice.
    std::optional<QString> auswaehlen(const QStringList& entries);

    QListWidget* ListBox1() const { return ListBox1_; }
    QPushButton* OK() const { return OK_; }

private:
    QListWidget* ListBox1_;
    QPushButton* OK_;
};

} // namespace klickrun
