#pragma once

#include "numora/shell/FensterEinstellungen.h"

#include <QString>
#include <array>

class QComboBox;
class QBoxLayout;
class QLineEdit;
class QWidget;

namespace numora {

// The draw source on "Internet-Optionen": the choice between the operator's
// archives and a draw server of one's own, and the archive address of each
// era, newest first. A usable address typed into a field is taken into the
// window's settings; another one is refused with its reason and the field
// shows the address in use again. Their texts come from Qt's translation
// files, not from the language files.
class DrawSourceWidgets {
public:
    // Builds the fields into a panel of their own, added to `layout`.
    DrawSourceWidgets(QWidget& page, QBoxLayout& layout, FensterEinstellungen& fenster);

    // The settings into the fields.
    void show();
    // What the fields hold into the settings (the focus may still be in one).
    void take();

private:
    void takeArchive(std::size_t era);

    QWidget& page_;
    FensterEinstellungen& fenster_;
    QComboBox* source_ = nullptr;
    std::array<QLineEdit*, DrawArchiveAddresses::kEras> archives_{};
};

} // namespace numora
