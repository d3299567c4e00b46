#pragma once

#include <QStyledItemDelegate>

namespace klickrun {

// Draws a list's entries with tab stops at a fixed width, so that the parts
// of "label<TAB>value" entries line up.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // `dialogUnits`: a quarter of the font's average character width each.
    TabStopDelegate(int dialogUnits, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    qreal tabStopPixels(const QFont& font) const;

private:
    int dialogUnits_;
};

} // namespace klickrun
