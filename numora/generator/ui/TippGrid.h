#pragma once

#include "numora/slip/TTippSchein.h"

#include <QString>
#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace numora {

class ResultText;

// The slip's twelve rows on screen: the "Tipp" label, five number cells, the
// chance cell, the hidden cell, the hits and sum labels and the edit button
// of each row, every control under its established name. The grid shows a
// TTippSchein and reports what the user does; it decides nothing itself.
class TippGrid : public QWidget {
    Q_OBJECT

public:
    explicit TippGrid(QWidget* parent = nullptr);

    // Shows every cell text and colour and every label of the slip.
    void showSlip(const TTippSchein& slip);
    // Beside each row: its prize rank and that draw's payout for it.
    void showPrizes(const std::array<QString, TTippSchein::kRows>& texts);

    QLineEdit* cell(int row, int column) const;
    QLabel* tippLabel(int row) const;
    QLabel* hitsLabel(int row) const;
    QLabel* sumLabel(int row) const;
    QToolButton* editButton(int row) const;
    ResultText* winText(int row) const;

signals:
    void cellEdited(int row, int column, const QString& text);
    void cellLeft(int row, int column);
    void tippLabelClicked(int row);
    void editButtonClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        std::array<QLineEdit*, TTippSchein::kCells> cells{};
        QLabel* tipp = nullptr;
        QLabel* hits = nullptr;
        QLabel* sum = nullptr;
        QToolButton* edit = nullptr;
        ResultText* win = nullptr;
    };

    void buildRow(QGridLayout* layout, int row);
    QLineEdit* buildCell(int row, int column);
    QLabel* buildTippLabel(int row);
    QToolButton* buildEditButton(int row);
    void chainTabOrder();
    void showRow(const TTippSchein::Row& model, const RowWidgets& widgets);

    std::array<RowWidgets, TTippSchein::kRows> rows_;
};

} // namespace numora
