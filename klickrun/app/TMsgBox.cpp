#include "klickrun/app/TMsgBox.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace klickrun {

TMsgBox::TMsgBox(QWidget* parent) : QDialog(parent), Memo1_(new QPlainTextEdit(this)) {
    setObjectName("TMsgBox");
    setWindowTitle("Meldung");
    Memo1_->setObjectName("Memo1");
    Memo1_->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1_);
    layout->addWidget(buttons);
    resize(420, 260);
}

void TMsgBox::zeigen(const QString& text) {
    Memo1_->setPlainText(text);
    exec();
}

} // namespace klickrun
