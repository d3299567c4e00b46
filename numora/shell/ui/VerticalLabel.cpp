#include "numora/shell/ui/VerticalLabel.h"

#include <QPainter>

namespace numora {

QSize VerticalLabel::sizeHint() const {
    const QSize horizontal = QLabel::sizeHint();
    return {horizontal.height(), horizontal.width()};
}

QSize VerticalLabel::minimumSizeHint() const {
    // The panel may be shorter than the text; the text is then cut at its end.
    return {QLabel::sizeHint().height(), 0};
}

void VerticalLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(0, height());
    painter.rotate(-90);
    const QRect turned(0, 0, height(), width());
    painter.drawText(turned, Qt::AlignCenter, text());
}

} // namespace numora
