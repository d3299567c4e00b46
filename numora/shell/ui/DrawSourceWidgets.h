#pragma once

#include "numora/shell/FensterEinstellungen.h"

#include <QString>
#include <array>

class QComboBox;
class QBoxLayout;
class QLineEdit;
class QWidget;

namespace numora {

class MessageTable;

// The draw source on "Internet-Optionen": the choice between the operator's
// archives and a draw server of one's own, and the archive address of each
// era, newest first. A usable address typed into a field is taken into the
// window's settings; another one is refused with its reason and the field
// shows the address in use again. The panel is a section of the language
// files of its own (its labels and hints); the choice's items and the
// refusal are lines of the message table.
class DrawSourceWidgets {
public:
    // Builds the fields into a panel of their own, added to `layout`.
    DrawSourceWidgets(QWidget& page, QBoxLayout& layout, FensterEinstellungen& fenster,
                      const MessageTable& messages);

    // The settings into the fields.
    void show();
    // What the fields hold into the settings (the focus may still be in one).
    void take();
    // The choice's items in the words of the message table, after a language
    // was applied.
    void retranslate();
    // The panel, walked by the language files as a section of its own.
    QWidget* panel() const { return panel_; }

private:
    void takeArchive(std::size_t era);
    QString meldung(int line) const;

    QWidget& page_;
    FensterEinstellungen& fenster_;
    const MessageTable& messages_;
    QWidget* panel_ = nullptr;
    QComboBox* source_ = nullptr;
    std::array<QLineEdit*, DrawArchiveAddresses::kEras> archives_{};
};

} // namespace numora
