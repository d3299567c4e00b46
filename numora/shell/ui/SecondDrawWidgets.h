#pragma once

#include "numora/draws/DrawPayouts.h"
#include "numora/slip/TTippSchein.h"

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QWidget;

namespace numora {

class SecondDrawCheckBox;

// The second draw ("2nd tirage") in the main window: the slip's option with
// the slip's price beside the slip, the choice of the statistics tab to count
// the second draws, and the second draw's line under each draw line.
class SecondDrawWidgets {
public:
    struct Parts {
        TTippSchein& slip;
        // The option was switched: the slip is checked and shown again.
        std::function<void()> optionChanged;
    };

    explicit SecondDrawWidgets(Parts parts);

    void buildSlipOption(QWidget& parent, QBoxLayout& row);
    // The slip's price, taking what room `row` has left.
    void buildPrice(QWidget& parent, QBoxLayout& row);
    void buildStatisticsChoice(QWidget& parent, QBoxLayout& row);
    // A line under a draw line; it shows the second draw where there is one.
    QLabel* addDrawLine(QWidget& parent);

    // The draw shown has `payouts` (or none).
    void showDraw(const DrawPayouts* payouts);
    // The slip's option and its price for a play on `day`.
    void showSlip(int day);
    bool statisticsCountSecondDraws() const;

private:
    Parts parts_;
    SecondDrawCheckBox* slipOption_ = nullptr;
    QLabel* price_ = nullptr;
    SecondDrawCheckBox* statisticsChoice_ = nullptr;
    std::vector<QLabel*> drawLines_;
};

} // namespace numora
