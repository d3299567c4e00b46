/*
 * Edits a script group: one file path and one interval in minutes for each of ScriptGroup::kSlots
 * slots. buildWindow builds one grid row per slot and keeps its editors in files_ and intervals_.
 * setGroup and group() copy values between those widgets and a ScriptGroup. The save and load
 * buttons pass that group through ScriptGroupFile and show any exception in a message box. Every
 * file question goes through the dialogs_ pair, starting in dialogFolder_, which follows the last
 * chosen file.
 */
#include "klickrun/app/TMakroForm.h"

#include "klickrun/host/ScriptGroupFile.h"
#include "klickrun/script/ScriptFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace klickrun {

namespace {

constexpr int kFileEditWidth = 360;

// "Name|*.ext", as the filters are kept, in the form Qt's dialogs show.
QString qtFilter(const QString& stored) {
    // Only a filter with exactly one '|' is converted, e.g. "Gruppen|*.qsg" becomes "Gruppen
    // (*.qsg)". Any other string is passed on unchanged.
    const QStringList parts = stored.split('|');
    return parts.size() == 2 ? parts[0] + " (" + parts[1] + ")" : stored;
}

// Both lambdas give the dialog an empty title. Cancelling returns an empty string, which every
// caller treats as "nothing chosen".
TMakroForm::FileDialogs platformDialogs() {
    return {[](QWidget* parent, const QString& folder, const QString& filter) {
                return QFileDialog::getOpenFileName(parent, {}, folder, qtFilter(filter));
            },
            [](QWidget* parent, const QString& folder, const QString& filter) {
                return QFileDialog::getSaveFileName(parent, {}, folder, qtFilter(filter));
            }};
}

std::filesystem::path toPath(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

} // namespace

// Dialogs first open in the program folder. The open filter defaults to script files and is
// swapped only inside SpeedButton8Click.
TMakroForm::TMakroForm(const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent), dialogFolder_(QString::fromStdString(programFolder.string())),
      openFilter_(ScriptFile::kFilter), dialogs_(platformDialogs()) {
    setObjectName("TMakroForm");
    setWindowTitle(kCaption);
    buildWindow();
}

void TMakroForm::buildWindow() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Makros "), 0, 0, 1, 2);
    grid->addWidget(new QLabel("Intervall in Min"), 0, 2);
    // Slots count from 1 because grid row 0 holds the headings. The interval boxes continue the
    // object names after the file edits, as Edit(slot + kSlots).
    for (int slot = 1; slot <= ScriptGroup::kSlots; ++slot) {
        auto* file = new QLineEdit;
        file->setObjectName(QString("Edit%1").arg(slot));
        file->setMinimumWidth(kFileEditWidth);
        auto* browse = toolButton(QString("SpeedButton%1").arg(slot), "...", "Script wählen");
        connect(browse, &QToolButton::clicked, this, [this, slot] { browseClick(slot); });
        auto* minutes = new QSpinBox;
        minutes->setObjectName(QString("Edit%1").arg(slot + ScriptGroup::kSlots));
        // Because of this range, any interval later set through setGroup is clamped by the spin
        // box.
        minutes->setRange(ScriptGroup::kMinimumInterval, ScriptGroup::kMaximumInterval);
        minutes->setValue(ScriptGroup::kDefaultInterval);
        grid->addWidget(file, slot, 0);
        grid->addWidget(browse, slot, 1);
        grid->addWidget(minutes, slot, 2);
        files_[slot - 1] = file;
        intervals_[slot - 1] = minutes;
    }

    BitBtn2_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abbrechen");
    BitBtn2_->setObjectName("BitBtn2");
    BitBtn1_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK");
    BitBtn1_->setObjectName("BitBtn1");
    BitBtn1_->setDefault(true);
    QToolButton* save = toolButton("SpeedButton7", {}, "Script-Gruppe speichern");
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    QToolButton* load = toolButton("SpeedButton8", {}, "Script-Gruppe laden");
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(BitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QToolButton::clicked, this, &TMakroForm::SpeedButton7Click);
    connect(load, &QToolButton::clicked, this, &TMakroForm::SpeedButton8Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2_);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch();
    buttons->addWidget(BitBtn1_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addSpacing(8);
    column->addLayout(buttons);
    // The dialog is fixed at the size its layout asks for, so the user cannot resize it.
    setFixedSize(sizeHint());
}

QToolButton* TMakroForm::toolButton(const QString& name, const QString& text, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// The group's files and intervals arrays are indexed for every slot, so each must hold kSlots
// entries.
void TMakroForm::setGroup(const ScriptGroup& group) {
    for (int slot = 0; slot < ScriptGroup::kSlots; ++slot) {
        files_[slot]->setText(QString::fromStdString(group.files[slot]));
        intervals_[slot]->setValue(group.intervals[slot]);
    }
}

ScriptGroup TMakroForm::group() const {
    ScriptGroup group;
    for (int slot = 0; slot < ScriptGroup::kSlots; ++slot) {
        group.files[slot] = files_[slot]->text().toStdString();
        group.intervals[slot] = intervals_[slot]->value();
    }
    return group;
}

// The slot is 1-based, as buildWindow passes it. Cancelling leaves the slot's text unchanged.
void TMakroForm::browseClick(int slot) {
    const QString file = askOpenFile();
    if (!file.isEmpty())
        fileEdit(slot)->setText(file);
}

// The save button pressed: the six slots are written as a script group (".qsg").
void TMakroForm::SpeedButton7Click() {
    QString file = dialogs_.save(this, dialogFolder_, ScriptGroupFile::kSaveFilter);
    if (file.isEmpty())
        return;
    // An extension is added only when none was typed, e.g. "gruppe" gets "." plus
    // kDefaultExtension, while "gruppe.txt" stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QString(".") + ScriptGroupFile::kDefaultExtension;
    // The folder is remembered before writing, so even a failed write moves the next dialog to
    // that folder.
    rememberFolder(file);
    try {
        ScriptGroupFile::write(toPath(file), group());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, kCaption, QString::fromStdString(error.what()));
    }
}

// The load button pressed: a script group fills the six slots.
void TMakroForm::SpeedButton8Click() {
    // The open dialog shows group files for this one question only.
    openFilter_ = ScriptGroupFile::kLoadFilter;
    const QString file = askOpenFile();
    // The filter is restored before the early return, so it is restored after a cancel as well.
    openFilter_ = ScriptFile::kFilter;
    if (file.isEmpty())
        return;
    try {
        // The current slots are also handed to read. If read throws, setGroup is skipped and the
        // slots keep their values.
        setGroup(ScriptGroupFile::read(toPath(file), group()));
    } catch (const std::exception& error) {
        QMessageBox::critical(this, kCaption, QString::fromStdString(error.what()));
    }
}

QString TMakroForm::askOpenFile() {
    const QString file = dialogs_.open(this, dialogFolder_, openFilter_);
    if (!file.isEmpty())
        rememberFolder(file);
    return file;
}

void TMakroForm::rememberFolder(const QString& file) {
    // Keeps the folder containing the chosen file, not the file itself.
    dialogFolder_ = QFileInfo(file).absolutePath();
}

} // namespace klickrun
