/*
 * Positions child widgets over the runs of two or more blanks in a button's caption. place records
 * a widget with its gap index, and arrange runs on every placement and on the button's resize,
 * show, font and style changes. arrange measures the caption with the button's font to find each
 * gap's offset and width. A widget whose gap index is beyond the caption's gap count is hidden, so
 * a translated caption with fewer gaps shows fewer edits.
 */
#include "numora/generator/ui/CaptionGaps.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace numora {

namespace {

// Two blanks or more make a gap; a single blank separates words.
const QRegularExpression kGap(" {2,}");

} // namespace

// The button is the Qt parent, so the helper is deleted with it; the filter makes arrange follow
// the button's geometry.
CaptionGaps::CaptionGaps(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
}

void CaptionGaps::place(QWidget* widget, int gap) {
    widget->setParent(button_);
    placements_.push_back({widget, gap});
    arrange();
}

bool CaptionGaps::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == button_ && (type == QEvent::Resize || type == QEvent::Show ||
                               type == QEvent::FontChange || type == QEvent::StyleChange))
        arrange();
    // The event is only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

void CaptionGaps::arrange() {
    QStyleOptionButton option;
    option.initFrom(button_);
    option.text = button_->text();
    // The check box contents rectangle gives where the caption text starts.
    const QRect contents =
        button_->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button_);
    const QFontMetrics metrics = button_->fontMetrics();
    std::vector<QRegularExpressionMatch> gaps;
    for (auto it = kGap.globalMatch(option.text); it.hasNext();)
        gaps.push_back(it.next());
    for (const Placement& placement : placements_) {
        if (placement.gap >= static_cast<int>(gaps.size())) {
            placement.widget->hide();
            continue;
        }
        const QRegularExpressionMatch& gap = gaps[static_cast<std::size_t>(placement.gap)];
        // The widget keeps a blank's width of caption visible on either side.
        const int blank = metrics.horizontalAdvance(' ');
        // The gap's x offset is the width of the caption text in front of it.
        const int left =
            contents.left() + metrics.horizontalAdvance(option.text.left(gap.capturedStart()));
        // Example: a gap of 14 blanks, 5 px each, gives a widget 70 - 10 = 60 px wide, placed 5 px
        // into the gap.
        const int width = metrics.horizontalAdvance(gap.captured()) - 2 * blank;
        // The widget is centred vertically and never taller than the button.
        const int height = std::min(button_->height(), placement.widget->sizeHint().height());
        placement.widget->setGeometry(left + blank, (button_->height() - height) / 2, width,
                                      height);
        placement.widget->show();
    }
}

} // namespace numora
