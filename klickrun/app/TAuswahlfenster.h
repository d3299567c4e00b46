#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QListWidget;

namespace klickrun {

// The selection window: the user picks one entry of a list ("label<TAB>value").
class TAuswahlfenster : public QDialog {
    Q_OBJECT

public:
    explicit TAuswahlfenster(QWidget* parent = nullptr);

    // The chosen entry, or nothing when the user cancels.
    std::optional<QString> auswaehlen(const QStringList& entries);

private:
    QListWidget* ListBox1_;
};

} // namespace klickrun
