/*
 * Builds the script choice dialog in code and connects its three buttons; setValues and values
 * move the five fields in and out. Each time the dialog is shown, FormShow refills the template
 * list from the script folder and keeps the typed text. OK runs the optional update check before
 * accepting. Browsing and the check are std::function members, so they can be replaced.
 */
#include "numora/online/ui/TQKSForm.h"

#include "numora/online/TemplateChoice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace numora {

namespace {

QString fromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Only an existing file can be picked. A cancel or an empty selection returns an empty string,
// which BitBtn1Click treats as no change.
QString browseWithFileDialog(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QString(), folder, "Quellmars Click Script (*.qks)");
    dialog.setDefaultSuffix(TemplateChoice::kDefaultExtension);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TQKSForm::TQKSForm(std::filesystem::path programmordner, QWidget* parent)
    : QDialog(parent), programmordner_(std::move(programmordner)) {
    setObjectName("QKSForm");
    setWindowTitle(QString::fromUtf8(kCaption));
    // The default browse opens a file dialog with this form as parent; setBrowse replaces it.
    browse_ = [this](const QString& folder) { return browseWithFileDialog(this, folder); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Quellmars Click-Script File", this));
    auto* scriptRow = new QHBoxLayout;
    LabeledEdit1 = new QComboBox(this);
    LabeledEdit1->setObjectName("LabeledEdit1");
    // With NoInsert, a typed path stays as edit text and never becomes a list item, so the list
    // holds only files found in the folder.
    LabeledEdit1->setEditable(true);
    LabeledEdit1->setInsertPolicy(QComboBox::NoInsert);
    LabeledEdit1->setMinimumWidth(420);
    BitBtn1 = new QPushButton("...", this);
    BitBtn1->setObjectName("BitBtn1");
    scriptRow->addWidget(LabeledEdit1, 1);
    scriptRow->addWidget(BitBtn1);
    layout->addLayout(scriptRow);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    // The label string serves both as the row label and as the edit's accessible name.
    const auto add = [&](const char* name, const char* label, const char* text) {
        QLineEdit* edit = labeledEdit(name, label, text);
        form->addRow(label, edit);
        return edit;
    };
    LabeledEdit2 = add("LabeledEdit2", "ZAHL1", "0");
    LabeledEdit4 = add("LabeledEdit4", "TEXT1", "Login");
    LabeledEdit3 = add("LabeledEdit3", "ZAHL2", "0");
    LabeledEdit5 = add("LabeledEdit5", "TEXT2", "");
    // The portal password: shown as dots, and never left in the dialog's
    // designed content, where it could be sent unnoticed.
    LabeledEdit5->setEchoMode(QLineEdit::Password);
    // retranslate dereferences LabeledEdit5, so it has to come after that edit exists.
    retranslate();

    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton("OK", this);
    BitBtn2->setObjectName("BitBtn2");
    // OK is the default button, so pressing Enter also goes through BitBtn2Click and its update
    // check.
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton("Abbrechen", this);
    BitBtn3->setObjectName("BitBtn3");
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TQKSForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TQKSForm::BitBtn2Click);
    // Abbrechen rejects directly, without any check.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TQKSForm::labeledEdit(const char* name, const QString& label, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    return edit;
}

void TQKSForm::setValues(const Values& values) {
    LabeledEdit1->setEditText(values.script);
    LabeledEdit2->setText(values.zahl1);
    LabeledEdit4->setText(values.text1);
    LabeledEdit3->setText(values.zahl2);
    LabeledEdit5->setText(values.text2);
}

// For an editable combo box, currentText is the edit text, whether it was typed or picked.
TQKSForm::Values TQKSForm::values() const {
    return {LabeledEdit1->currentText(), LabeledEdit2->text(), LabeledEdit4->text(),
            LabeledEdit3->text(), LabeledEdit5->text()};
}

void TQKSForm::retranslate() {
    LabeledEdit5->setPlaceholderText(QCoreApplication::translate("TQKSForm", "Passwort"));
}

void TQKSForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// FormShow runs before the base handler on every show, so each exec() sees the folder's current
// files.
void TQKSForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TQKSForm::FormShow() {
    // clear() also empties an editable combo box's text, so the text is saved first. initialText
    // then prefers it over the listed templates.
    const QString remembered = LabeledEdit1->currentText();
    LabeledEdit1->clear();
    const TemplateChoice choice(programmordner_);
    const std::vector<std::filesystem::path> listed = choice.templates();
    for (const std::filesystem::path& file : listed)
        LabeledEdit1->addItem(fromPath(file));
    LabeledEdit1->setEditText(
        QString::fromStdString(choice.initialText(remembered.toStdString(), listed)));
}

void TQKSForm::BitBtn1Click() {
    // The browse dialog starts in the program folder's "Script" subfolder.
    const QString chosen = browse_(fromPath(TemplateChoice(programmordner_).folder()));
    if (!chosen.isEmpty())
        LabeledEdit1->setEditText(chosen);
}

void TQKSForm::BitBtn2Click() {
    if (updateCheck_) {
        // The check lets the window's events run: Abbrechen or closing the
        // window meanwhile is the user's answer, and the accept must not
        // overrule it.
        BitBtn2->setEnabled(false);
        updateCheck_(LabeledEdit1->currentText());
        BitBtn2->setEnabled(true);
        // If the dialog is hidden here, it was cancelled or closed while the check ran.
        if (!isVisible())
            return;
    }
    accept();
}

} // namespace numora
