#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace klickrun {

// The message window of MELDUNG:: a text (or a file's content) shown modally
// until the user closes it.
class TMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit TMsgBox(QWidget* parent = nullptr);

    void zeigen(const QString& text);

private:
    QPlainTextEdit* Memo1_;
};

} // namespace klickrun
