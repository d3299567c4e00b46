/*
 * Draws one computed line of text that fits itself to its width. It first tries the widget's font,
 * then smaller fonts down to 75 % of it, and finally elides the middle of the text. The tooltip
 * always holds the full text.
 */
#include "numora/slip/ui/ResultText.h"

#include <QPainter>

namespace numora {

namespace {

// The room left of the text.
constexpr int kMargin = 2;

} // namespace

ResultText::ResultText(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ResultText::setText(const QString& text) {
    // An unchanged text costs no layout pass or repaint.
    if (text == text_)
        return;
    text_ = text;
    setToolTip(text);
    // The size hint depends on the text, so the layout must ask again.
    updateGeometry();
    update();
}

QSize ResultText::sizeHint() const {
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(text_) + 4 + margins.left() + margins.right(),
            metrics.height() + 2};
}

QSize ResultText::minimumSizeHint() const {
    // A zero width lets layouts shrink the widget; the shrinking font and eliding then keep the
    // text readable.
    return {0, QFontMetrics(font()).height() + 2};
}

QFont ResultText::shownFont() const {
    QFont shown = font();
    const double designed = font().pointSizeF();
    // A font set in pixels reports no point size, so it is shown as is.
    if (designed <= 0)
        return shown;
    const int room = textRoom();
    // Steps of 0.5 pt: a 10 pt font tries 10, 9.5 … 7.5. If none fits, the 7.5 pt font is kept and
    // the text is elided in it.
    for (double size = designed; size >= designed * kSmallestShare; size -= 0.5) {
        shown.setPointSizeF(size);
        if (QFontMetrics(shown).horizontalAdvance(text_) <= room)
            return shown;
    }
    return shown;
}

QString ResultText::shownText() const {
    return QFontMetrics(shownFont()).elidedText(text_, Qt::ElideMiddle, textRoom());
}

int ResultText::textRoom() const {
    return contentsRect().width() - kMargin;
}

void ResultText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(shownFont());
    painter.drawText(contentsRect().adjusted(kMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     shownText());
}

} // namespace numora
