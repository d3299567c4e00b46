#pragma once

namespace numora {

// The colours the slip's controls take; the widgets map them to the palette.
enum class Colour {
    Window,     // a cell's normal background
    WindowText, // a label's normal font
    Red,
    Lime,
    Black,
    Green,
    InfoBk,  // the tooltip background: a number box at rest
    Yellow,  // a picked number box
};

} // namespace numora
