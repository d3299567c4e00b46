#pragma once

#include "klickrun/host/ScriptGroup.h"

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace klickrun {

// The macro window "Makroautomat": the automat's six slots, each a script
// file with a browse button and an interval in minutes, and the buttons to
// save and load them as a script group. Created once; its fields keep what
// was typed from one showing to the next.
class TMakroForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Makroautomat";

    // The file dialogs the window asks; tests put their own answers in.
    // An empty answer means the dialog was cancelled.
    struct FileDialogs {
        std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> open;
        std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> save;
    };

    explicit TMakroForm(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    void setGroup(const ScriptGroup& group);
    ScriptGroup group() const;
    void setFileDialogs(FileDialogs dialogs) { dialogs_ = std::move(dialogs); }
    // The filter the open dialog shows now, in the stored "name|pattern" form.
    const QString& openDialogFilter() const { return openFilter_; }

    // Slot n's file (Edit1..Edit6) and interval (Edit7..Edit12 with their up-downs).
    QLineEdit* fileEdit(int slot) const { return files_.at(slot - 1); }
    QSpinBox* intervalEdit(int slot) const { return intervals_.at(slot - 1); }
    QPushButton* BitBtn1() const { return BitBtn1_; }
    QPushButton* BitBtn2() const { return BitBtn2_; }

    // Handlers of the controls, named after them.
    void browseClick(int slot); // SpeedButton1..SpeedButton6
    void SpeedButton7Click();   // save the group
    void SpeedButton8Click();   // load a group

private:
    void buildWindow();
    QToolButton* toolButton(const QString& name, const QString& text, const QString& hint);
    QString askOpenFile();
    void rememberFolder(const QString& file);

    QString dialogFolder_;
    QString openFilter_;
    FileDialogs dialogs_;
    std::array<QLineEdit*, ScriptGroup::kSlots> files_{};
    std::array<QSpinBox*, ScriptGroup::kSlots> intervals_{};
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
};

} // namespace klickrun
