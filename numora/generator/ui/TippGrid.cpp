/*
 * Builds a grid of TTippSchein::kRows rows, keeps their widget pointers in rows_ and hands them
 * out by row and column. Each row has a Tipp label, kCells line edits, hits and sum labels, an
 * edit button and a ResultText. showSlip and showPrizes copy a slip's texts and colours into these
 * widgets. User actions come back only as signals: cellEdited from a cell's textEdited,
 * editButtonClicked from the button, and tippLabelClicked and cellLeft from the event filter. The
 * filter recognizes its controls by the row and column properties set when they are built, so
 * every watched control must carry them.
 */
#include "numora/generator/ui/TippGrid.h"

#include "numora/slip/ui/ColourMapping.h"
#include "numora/slip/ui/ResultText.h"


#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace numora {

namespace {

constexpr int kNumberCells = 5;
constexpr int kCellWidth = 30;
constexpr int kRowHeight = 21;
// Columns of the layout: the "Tipp" label, the cells, then the labels and the button.
constexpr int kFirstCellColumn = 1;
// The hits label takes the column right after the chance cell's column, kFirstCellColumn +
// kChanceCell. The edit button, the sum and the win text follow one column each.
constexpr int kHitsColumn = kFirstCellColumn + TTippSchein::kChanceCell + 1;
constexpr int kSumColumn = kHitsColumn + 1;
constexpr int kEditColumn = kSumColumn + 1;
constexpr int kWinColumn = kEditColumn + 1;

const char* const kLockHint = "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";
const char* const kEditHint =
    "Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen";
const char* const kEditHintMiddleRows =
    "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator "
    "erzeugen wollen";

// Where a watched control sits in the grid; a "Tipp" label has no column.
const char* const kRowProperty = "slipRow";
const char* const kColumnProperty = "slipColumn";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Changes the palette only when the colour differs, so a refresh repaints nothing that stays.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(role) == colour)
        return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

TippGrid::TippGrid(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(1);
    for (int row = 0; row < TTippSchein::kRows; ++row)
        buildRow(layout, row);
    layout->setColumnMinimumWidth(kHitsColumn, 48);
    layout->setColumnMinimumWidth(kSumColumn, 28);
    layout->setColumnStretch(kWinColumn, 1);
    // The stretch goes to the empty row below the last one and to the win column. Extra space
    // therefore gathers below and to the right instead of spreading the rows apart.
    layout->setRowStretch(TTippSchein::kRows, 1);
    chainTabOrder();
}

void TippGrid::buildRow(QGridLayout* layout, int row) {
    RowWidgets& widgets = rows_[at(row)];
    widgets.tipp = buildTippLabel(row);
    layout->addWidget(widgets.tipp, row, 0);
    for (int column = 0; column < TTippSchein::kCells; ++column) {
        widgets.cells[at(column)] = buildCell(row, column);
        // The hidden cell is still built and stored, so cell() and showRow reach it, but it never
        // gets a place in the layout.
        if (column != TTippSchein::kHiddenCell)
            layout->addWidget(widgets.cells[at(column)], row, kFirstCellColumn + column);
    }
    widgets.hits = new QLabel(this);
    widgets.hits->setObjectName(qs(TTippSchein::hitsLabelName(row)));
    layout->addWidget(widgets.hits, row, kHitsColumn);
    widgets.sum = new QLabel(this);
    widgets.sum->setObjectName(qs(TTippSchein::sumLabelName(row)));
    widgets.sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(widgets.sum, row, kSumColumn);
    widgets.edit = buildEditButton(row);
    layout->addWidget(widgets.edit, row, kEditColumn);
    widgets.win = new ResultText(this);
    layout->addWidget(widgets.win, row, kWinColumn);
}

QLineEdit* TippGrid::buildCell(int row, int column) {
    auto* cell = new QLineEdit(this);
    cell->setObjectName(qs(TTippSchein::cellName(row, column)));
    cell->setFixedSize(kCellWidth, kRowHeight);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMaxLength(3);
    // The fifth number of the lower rows is only ever filled by the program.
    cell->setReadOnly(row > 0 && column == kNumberCells - 1);
    cell->setVisible(column != TTippSchein::kHiddenCell);
    cell->setProperty(kRowProperty, row);
    cell->setProperty(kColumnProperty, column);
    // The filter on each cell turns a FocusOut into cellLeft.
    cell->installEventFilter(this);
    // textEdited fires only for the user's typing, not for setText, so showing a slip emits no
    // cellEdited.
    connect(cell, &QLineEdit::textEdited, this,
            [this, row, column](const QString& text) { emit cellEdited(row, column, text); });
    return cell;
}

QLabel* TippGrid::buildTippLabel(int row) {
    auto* label = new QLabel(qs(TTippSchein::tippLabelCaption(row)), this);
    label->setObjectName(qs(TTippSchein::tippLabelName(row)));
    label->setToolTip(kLockHint);
    label->setCursor(Qt::PointingHandCursor);
    // A label gets only the row property. The filter reads the missing column property as "this is
    // a Tipp label".
    label->setProperty(kRowProperty, row);
    label->installEventFilter(this);
    return label;
}

QToolButton* TippGrid::buildEditButton(int row) {
    auto* button = new QToolButton(this);
    button->setObjectName(qs(TTippSchein::editButtonName(row)));
    button->setText("...");
    button->setFixedHeight(kRowHeight);
    // Rows 4 to 7 get the hint that refers to Tipp 1 and the tip form.
    const bool middleRow = row >= 4 && row <= 7;
    button->setToolTip(middleRow ? kEditHintMiddleRows : kEditHint);
    // A click on a NoFocus button leaves the focus in the cell, so pressing it does not emit
    // cellLeft.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, row] { emit editButtonClicked(row); });
    return button;
}

// Tab runs through columns 0 to kChanceCell of row 0, then of row 1, and so on. Cells past the
// chance cell stay out of the chain.
void TippGrid::chainTabOrder() {
    QWidget* previous = nullptr;
    for (const RowWidgets& widgets : rows_)
        for (int column = 0; column <= TTippSchein::kChanceCell; ++column) {
            QWidget* current = widgets.cells[at(column)];
            if (previous)
                setTabOrder(previous, current);
            previous = current;
        }
}

void TippGrid::showSlip(const TTippSchein& slip) {
    for (int row = 0; row < TTippSchein::kRows; ++row)
        showRow(slip.row(row), rows_[at(row)]);
}

void TippGrid::showRow(const TTippSchein::Row& model, const RowWidgets& widgets) {
    for (int column = 0; column < TTippSchein::kCells; ++column) {
        QLineEdit* cell = widgets.cells[at(column)];
        const QString text = qs(model.cells[at(column)]);
        // Only a changed text is set, so the cursor of the cell being typed in survives a refresh.
        if (cell->text() != text)
            cell->setText(text);
        setColour(cell, QPalette::Base,
                  ColourMapping::toQColor(model.cellColours[at(column)], palette()));
    }
    setColour(widgets.tipp, QPalette::WindowText,
              ColourMapping::toQColor(model.tippLabelColour, palette()));
    widgets.hits->setText(qs(model.hitsLabel));
    setColour(widgets.hits, QPalette::WindowText,
              ColourMapping::toQColor(model.hitsLabelColour, palette()));
    widgets.sum->setText(qs(model.sumLabel));
}

void TippGrid::showPrizes(const std::array<QString, TTippSchein::kRows>& texts) {
    for (int row = 0; row < TTippSchein::kRows; ++row)
        rows_[at(row)].win->setText(texts[at(row)]);
}

bool TippGrid::eventFilter(QObject* watched, QEvent* event) {
    // Only controls built here carry the row property. Any other object goes straight to the
    // default filter.
    const QVariant row = watched->property(kRowProperty);
    if (!row.isValid())
        return QWidget::eventFilter(watched, event);
    const QVariant column = watched->property(kColumnProperty);
    // A control with a row but no column is a Tipp label. A left-button release on it emits
    // tippLabelClicked and is consumed.
    if (!column.isValid() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit tippLabelClicked(row.toInt());
        return true;
    }
    if (column.isValid() && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a menu is not leaving the cell.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit cellLeft(row.toInt(), column.toInt());
    }
    // Every other event, including a handled FocusOut, still reaches its control.
    return QWidget::eventFilter(watched, event);
}

// The row must be in 0..kRows-1 and the column in 0..kCells-1, because at() does no check.
QLineEdit* TippGrid::cell(int row, int column) const {
    return rows_[at(row)].cells[at(column)];
}
QLabel* TippGrid::tippLabel(int row) const {
    return rows_[at(row)].tipp;
}
QLabel* TippGrid::hitsLabel(int row) const {
    return rows_[at(row)].hits;
}
QLabel* TippGrid::sumLabel(int row) const {
    return rows_[at(row)].sum;
}
QToolButton* TippGrid::editButton(int row) const {
    return rows_[at(row)].edit;
}
ResultText* TippGrid::winText(int row) const {
    return rows_[at(row)].win;
}

} // namespace numora
