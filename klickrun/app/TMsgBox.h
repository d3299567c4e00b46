#pragma once

#include <QDialog>
#include <QRect>

class QPushButton;
class QTextEdit;

namespace klickrun {

// The message window of MELDUNG:: a text (or a file's content) centred on the
// tooltip colour, shown modally until the user presses OK.
class TMsgBox : public QDialog {
    Q_OBJECT

public:
    static constexpr QRect kClientArea{540, 328, 415, 208};

    explicit TMsgBox(QWidget* parent = nullptr);

    void zeigen(const QString& text);

    QTextEdit* RichEdit1() const { return RichEdit1_; }
    QPushButton* OK() const { return OK_; }

private:
    void centreText();

    QTextEdit* RichEdit1_;
    QPushButton* OK_;
};

} // namespace klickrun
