/*
 * Makes a plain-text label behave like a link: a hand cursor, optional underlined link colouring,
 * and a clicked signal on a left release.
 */
#include "numora/generator/ui/LinkLabel.h"

#include <QMouseEvent>

namespace numora {

LinkLabel::LinkLabel(const char* name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::showAsLink() {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so pressing and then dragging off it does not count
    // as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace numora
