#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace numora {

// The script choice dialog of the submission: the click-script template
// (LabeledEdit1, with the templates of the folder "Script" in its list), a
// browse button (BitBtn1) and the four values handed to the script: ZAHL1
// (LabeledEdit2), TEXT1 (LabeledEdit4), ZAHL2 (LabeledEdit3) and TEXT2
// (LabeledEdit5, the portal password, shown as dots). OK (BitBtn2) first lets
// the template update check run, then closes with OK.
class TQKSForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Script für Zahlenübergabe auswählen!";

    struct Values {
        QString script;
        QString zahl1;
        QString text1;
        QString zahl2;
        QString text2;
    };
    // Returns the chosen file or an empty text; starts in the given folder.
    using Browse = std::function<QString(const QString& folder)>;
    // Runs when OK is clicked, with the chosen template; its outcome never
    // keeps the dialog open.
    using UpdateCheck = std::function<void(const QString& templatePath)>;

    explicit TQKSForm(std::filesystem::path programmordner, QWidget* parent = nullptr);

    void setValues(const Values& values);
    Values values() const;
    void setBrowse(Browse browse) { browse_ = std::move(browse); }
    void setUpdateCheck(UpdateCheck check) { updateCheck_ = std::move(check); }

    QComboBox* LabeledEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* LabeledEdit2 = nullptr;
    QLineEdit* LabeledEdit4 = nullptr;
    QLineEdit* LabeledEdit3 = nullptr;
    QLineEdit* LabeledEdit5 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // A language chosen later words the placeholder anew.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormShow();
    QLineEdit* labeledEdit(const char* name, const QString& label, const QString& text);

    std::filesystem::path programmordner_;
    Browse browse_;
    UpdateCheck updateCheck_;
};

} // namespace numora
