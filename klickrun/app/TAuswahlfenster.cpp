/*
 * Builds a modal list dialog that returns the text of the entry the user picks, with the list's
 * tab stops laid out by a delegate.
 */
#include "klickrun/app/TAuswahlfenster.h"

#include "klickrun/app/TabStopDelegate.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace klickrun {

namespace {

// The list's tab width in dialog units (a quarter of an average character).
constexpr int kTabWidthDialogUnits = 20;

} // namespace

TAuswahlfenster::TAuswahlfenster(QWidget* parent)
    : QDialog(parent), ListBox1_(new QListWidget(this)), OK_(new QPushButton("OK", this)) {
    setObjectName("TAuswahlfenster");
    setWindowTitle("Treffen Sie eine Auswahl");
    setFont(QFont("Tahoma"));
    ListBox1_->setObjectName("ListBox1");
    // The delegate takes the list as its Qt parent, so it lives as long as the list.
    ListBox1_->setItemDelegate(new TabStopDelegate(kTabWidthDialogUnits, ListBox1_));
    OK_->setObjectName("OK");
    OK_->setDefault(true);
    connect(OK_, &QPushButton::clicked, this, &QDialog::accept);
    // A click selects the item before itemClicked fires, so accept already finds it in
    // selectedItems.
    connect(ListBox1_, &QListWidget::itemClicked, this, &QDialog::accept);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    row->addWidget(OK_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListBox1_, 1);
    layout->addWidget(panel);
    setGeometry(kClientArea);
}

std::optional<QString> TAuswahlfenster::auswaehlen(const QStringList& entries) {
    ListBox1_->clear();
    ListBox1_->addItems(entries);
    // Nothing is chosen until the user picks an entry.
    ListBox1_->setCurrentRow(-1);
    // Position and size are reset on every call, so a window the user moved opens in the same
    // place next time.
    setGeometry(kClientArea);
    const bool accepted = exec() == QDialog::Accepted;
    const QList<QListWidgetItem*> chosen = ListBox1_->selectedItems();
    // A rejected dialog and OK with nothing selected both give no choice.
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    return chosen.first()->text();
}

} // namespace klickrun
