#pragma once

#include "klickrun/host/BottomBarLayout.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QFrame;

namespace klickrun {

class AddressBox;
class SpeedButton;

// The bar at the bottom of the main window: the collapse strip, the address
// box with Go and Stop, the run buttons, the three toggles, the element
// information panel, the status panel with Label1 and the progress bar.
// Its controls are placed by the bar's own layout rules at every resize.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kExpandedHeight = BottomBarLayout::kExpandedHeight;
    static constexpr int kCollapsedHeight = BottomBarLayout::kCollapsedHeight;

    explicit BottomBar(QWidget* parent = nullptr);

    bool collapsed() const { return height() <= kCollapsedHeight; }
    void setCollapsed(bool collapsed);

    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    AddressBox* Address;
    QPushButton* Go;
    QPushButton* Stop;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    SpeedButton* SpeedButton3;
    SpeedButton* SpeedButton4;
    SpeedButton* SpeedButton5;
    QFrame* Panel1;
    QFrame* Status;
    QLabel* StatusText;
    QLabel* Label1;
    QProgressBar* WebProgress;

signals:
    void panel1Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
};

} // namespace klickrun
