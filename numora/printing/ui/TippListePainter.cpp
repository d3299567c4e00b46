/*
 * Paints the stored lines onto a paged device, filling each page from the top and going on to a
 * new page while lines remain. The font is worked out again for each page from all lines: the
 * system's fixed-pitch font at 11 points, shrunk until the widest line fits the page width. print
 * drives the page loop. paintPage paints one page and returns where it stopped, which print uses
 * as the start of the next page.
 */
#include "numora/printing/ui/TippListePainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>

namespace numora {

namespace {

constexpr qreal kPointSize = 11;

} // namespace

TippListePainter::TippListePainter(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        lines_ << QString::fromStdString(line);
}

void TippListePainter::print(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    // The painter's origin is the top left corner inside the margins.
    const QRectF page(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    // The first page needs no newPage(). An empty list paints nothing and skips the loop.
    qsizetype next = paintPage(painter, page, 0);
    while (next < lines_.size()) {
        const qsizetype first = next;
        // If the device refuses another page, the remaining lines are left unprinted.
        if (!device.newPage())
            return;
        next = paintPage(painter, page, first);
        // A page too low for a single line would never end the list.
        if (next == first)
            return;
    }
}

qsizetype TippListePainter::paintPage(QPainter& painter, const QRectF& page,
                                      qsizetype first) const {
    // Saved and restored so the font and pen set here do not stay on the painter for the caller.
    painter.save();
    painter.setFont(fittingFont(painter, page.width()));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal baseline = page.top() + metrics.ascent();
    qsizetype line = first;
    // A line is drawn only if its descent still ends above the page bottom; each line moves the
    // baseline down by one line spacing.
    for (; line < lines_.size() && baseline + metrics.descent() <= page.bottom(); ++line) {
        painter.drawText(QPointF(page.left(), baseline), lines_[line]);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
    return line;
}

QFont TippListePainter::fittingFont(QPainter& painter, qreal width) const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(kPointSize);
    qreal widest = widestLine(font, painter);
    // For example, a widest line of 600 at 11 points on a width of 400 gives about 7.33 points;
    // the loop below then trims by 5% steps, stopping at 1 point at the least.
    if (widest > width)
        font.setPointSizeF(kPointSize * width / widest);
    // Hinting keeps the widths from shrinking exactly with the size.
    while ((widest = widestLine(font, painter)) > width && font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() * 0.95);
    return font;
}

qreal TippListePainter::widestLine(const QFont& font, QPainter& painter) const {
    const QFontMetricsF metrics(font, painter.device());
    qreal widest = 0;
    for (const QString& line : lines_)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace numora
