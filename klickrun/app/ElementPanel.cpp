/*
 * Stacks four titled list widgets in one column and keeps them in an array indexed by the List
 * value. Their item clicks become signals carrying the list, the row and the text. fill, clearAll
 * and entries reach each list through that array.
 */
#include "klickrun/app/ElementPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace klickrun {

ElementPanel::ElementPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("Panel2");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The table's order is the order on screen; each name becomes the list's object name, and each
    // title its caption and accessible name.
    const struct {
        List list;
        const char* name;
        const char* title;
    } kLists[] = {{List::Frames, "ListBox1", "Frame"},
                  {List::Forms, "Memo3", "Formulare"},
                  {List::Fields, "Memo4", "Felder"},
                  {List::Links, "Memo5", "Links"}};
    for (const auto& entry : kLists) {
        auto* title = new QLabel(entry.title);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        // Stretch 1 on every list and none on the titles shares the free height equally among the
        // four lists.
        layout->addWidget(addList(entry.list, entry.name, entry.title), 1);
    }
}

QListWidget* ElementPanel::addList(List list, const QString& name, const QString& title) {
    auto* widget = new QListWidget;
    widget->setObjectName(name);
    widget->setAccessibleName(title);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // widget(list) reads this slot; the constructor calls addList for all four List values, so
    // clearAll meets no null entry.
    lists_[static_cast<int>(list)] = widget;
    connect(widget, &QListWidget::itemClicked, this, [this, list, widget](QListWidgetItem* item) {
        // row(item) is read at click time, so it matches the entry's position after any refill.
        emit entryClicked(list, widget->row(item), item->text());
    });
    connect(widget, &QListWidget::itemDoubleClicked, this,
            [this, list, widget](QListWidgetItem* item) {
                emit entryDoubleClicked(list, widget->row(item), item->text());
            });
    return widget;
}

void ElementPanel::fill(List list, const std::vector<std::string>& entries) {
    QListWidget* target = widget(list);
    // Clearing first makes fill replace the list's contents rather than append to them.
    target->clear();
    for (const std::string& entry : entries) {
        // The panel is narrow: the whole entry shows when the mouse rests on it.
        auto* item = new QListWidgetItem(QString::fromStdString(entry), target);
        item->setToolTip(item->text());
    }
}

void ElementPanel::clearAll() {
    for (QListWidget* list : lists_)
        list->clear();
}

std::vector<std::string> ElementPanel::entries(List list) const {
    std::vector<std::string> result;
    const QListWidget* source = widget(list);
    for (int row = 0; row < source->count(); ++row)
        result.push_back(source->item(row)->text().toStdString());
    return result;
}

QListWidget* ElementPanel::widget(List list) const {
    return lists_[static_cast<int>(list)];
}

} // namespace klickrun
