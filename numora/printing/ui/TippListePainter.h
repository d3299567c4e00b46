#pragma once

#include <QFont>
#include <QStringList>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace numora {

// Paints the tip list onto pages in a fixed-pitch font, so the numbers stand
// in columns as they do in "Tipp.txt". The font shrinks when the widest line
// would not fit the page's width, so no number is cut off at the margin; lines
// that do not fit a page go on the next.
class TippListePainter {
public:
    // The list's lines as TippListe builds them (UTF-8).
    explicit TippListePainter(const std::vector<std::string>& lines);

    // Paints the whole list onto a printer or PDF writer, page after page,
    // inside the page's margins.
    void print(QPagedPaintDevice& device) const;
    // Paints the lines from `first` on that fit into `page` and returns the
    // index of the first line left over (the line count when all fitted).
    qsizetype paintPage(QPainter& painter, const QRectF& page, qsizetype first) const;

    const QStringList& lines() const { return lines_; }

private:
    QFont fittingFont(QPainter& painter, qreal width) const;
    qreal widestLine(const QFont& font, QPainter& painter) const;

    QStringList lines_;
};

} // namespace numora
