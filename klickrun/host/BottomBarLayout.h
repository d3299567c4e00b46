#pragma once

namespace klickrun {

// The geometry of the bottom bar `Panel` of the main window, worked out on
// every resize as plain arithmetic. The bar is 60 px high: the strip
// `SpeedButton1` on top (5 px; its click collapses the bar to 5 px and
// expands it again), below it two rows:
//   row 1: SpeedButton2 (favourite), Address, Go, Stop
//   row 2: BitBtn1 Record, BitBtn2 Execute, BitBtn3 Automat, the toggles
//          SpeedButton3..5, Panel1, Status, WebProgress
// The controls on the left keep their places; the ones that follow the bar's
// width are placed from its right edge. All coordinates are relative to the bar.
class BottomBarLayout {
public:
    static constexpr int kExpandedHeight = 60;
    static constexpr int kCollapsedHeight = 5;

    struct Size {
        int width = 0;
        int height = 0;
    };

    struct Rect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;

        int right() const { return left + width; }
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    // The controls' own sizes (the designed ones by default); widths that
    // follow the bar (Address, Status, WebProgress, the strip) are computed.
    struct Controls {
        Size favourite{23, 23};
        int addressHeight = 21;
        Size go{50, 23};
        Size stop{50, 23};
        Size record{75, 23};
        Size execute{75, 23};
        Size automat{75, 23};
        Size toggle{23, 23};
        Size panel1{60, 23};
        int statusHeight = 23;
        int progressHeight = 17;
    };

    // The places of the controls, named as the controls.
    struct Geometry {
        Rect SpeedButton1;
        Rect SpeedButton2;
        Rect Address;
        Rect Go;
        Rect Stop;
        Rect BitBtn1;
        Rect BitBtn2;
        Rect BitBtn3;
        Rect SpeedButton3;
        Rect SpeedButton4;
        Rect SpeedButton5;
        Rect Panel1;
        Rect Status;
        Rect WebProgress;
    };

    // The strip's left margin, kept on its right too.
    static constexpr int kStripMargin = 1;
    static constexpr int kRow1Top = 8;
    static constexpr int kRow2Top = 34;
    // Left edge of the first control of each row.
    static constexpr int kLeftMargin = 8;

    // A width too small for the bar gives the computed controls width 0, never less.
    static Geometry layout(int barWidth, const Controls& controls);
    // With the designed sizes of the controls.
    static Geometry layout(int barWidth);

    // The bar's height after a click on the strip (also PRAESENTATIONOFF on a collapsed bar).
    static int toggledHeight(int currentHeight);
};

} // namespace klickrun
