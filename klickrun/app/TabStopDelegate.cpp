/*
 * Paints list entries in two passes. The style first draws the item with its text removed. Then
 * the text itself is drawn into the style's text rectangle, with a non-wrapping layout whose tab
 * stop distance comes from the item's font.
 */
#include "klickrun/app/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

namespace klickrun {

TabStopDelegate::TabStopDelegate(int dialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), dialogUnits_(dialogUnits) {}

qreal TabStopDelegate::tabStopPixels(const QFont& font) const {
    // A dialog unit is a quarter of the average character width. With an average width of 6 px and
    // 32 units, stops fall every 48 px.
    return QFontMetricsF(font).averageCharWidth() * dialogUnits_ / 4.0;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The style draws the background and the selection; the text follows with its tab stops.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(tabStopPixels(item.font));
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(
        item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textArea, text, layout);
    painter->restore();
}

} // namespace klickrun
