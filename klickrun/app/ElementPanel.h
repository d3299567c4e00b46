#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QListWidget;

namespace klickrun {

// Panel2: the lists of the page's frames, forms, fields and links, one entry
// a line. Clicks and double clicks are handed to the main window with the
// entry's text and its position in the list.
class ElementPanel : public QWidget {
    Q_OBJECT

public:
    enum class List { Frames, Forms, Fields, Links };

    explicit ElementPanel(QWidget* parent = nullptr);

    void fill(List list, const std::vector<std::string>& entries);
    void clearAll();
    std::vector<std::string> entries(List list) const;
    QListWidget* widget(List list) const;

signals:
    void entryClicked(klickrun::ElementPanel::List list, int position, const QString& entry);
    void entryDoubleClicked(klickrun::ElementPanel::List list, int position, const QString& entry);

private:
    QListWidget* addList(List list, const QString& name, const QString& title);

    QListWidget* lists_[4] = {};
};

} // namespace klickrun
