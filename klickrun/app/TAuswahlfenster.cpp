#include "klickrun/app/TAuswahlfenster.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace klickrun {

TAuswahlfenster::TAuswahlfenster(QWidget* parent)
    : QDialog(parent), ListBox1_(new QListWidget(this)) {
    setObjectName("TAuswahlfenster");
    setWindowTitle("Treffen Sie eine Auswahl");
    ListBox1_->setObjectName("ListBox1");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ListBox1_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1_);
    layout->addWidget(buttons);
    resize(360, 300);
}

std::optional<QString> TAuswahlfenster::auswaehlen(const QStringList& entries) {
    ListBox1_->clear();
    ListBox1_->addItems(entries);
    if (!entries.isEmpty())
        ListBox1_->setCurrentRow(0);
    if (exec() != QDialog::Accepted || !ListBox1_->currentItem())
        return std::nullopt;
    return ListBox1_->currentItem()->text();
}

} // namespace klickrun
