#pragma once

#include "numora/analysis/RowPrice.h"
#include "numora/draws/DrawArchiveAddresses.h"
#include "numora/draws/DrawServerAddress.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace numora {

// The main window's values that the settings keep and the session does not:
// the window's size, the language, the proxy fields, and the values that are
// only carried from one run to the next. A fresh object is the designed state.
struct FensterEinstellungen {
    enum class WindowState { Normal, Maximised, Minimised };

    // The size counts only in the normal state; nothing means the designed size.
    WindowState windowState = WindowState::Normal;
    std::optional<int> height;
    std::optional<int> width;

    // The language: 1 German, 2 English, 3 French, 4 Spanish, 5 Italian,
    // 6 Russian; 0 (or anything else) applies no language file.
    int Sprachindex = 0;

    // "Internet-Optionen": the proxy of the draw download.
    std::string ProxyHostEdit;
    std::string ProxyPortEdit = "80";
    // The draw server's base address, stored as "ZiehungsServer"; always usable.
    std::string ZiehungsServer = DrawServerAddress::kDefault;
    // Where the update gets the draws, stored as "Ziehungsquelle": the
    // operator's archives, or the draw server above.
    enum class Ziehungsquelle { Archiv, Server };
    Ziehungsquelle Quelle = Ziehungsquelle::Archiv;
    // The archive of each era, newest first, stored as "ZiehungsArchiv1".."4";
    // always usable.
    DrawArchiveAddresses::Addresses ZiehungsArchive = DrawArchiveAddresses::defaults();
    // The price of one row for the back-tests in euros, stored as "Reihenpreis";
    // empty: no price set, each draw costs what a row cost in its day.
    std::string Reihenpreis = RowPrice::kDefault;

    // Hidden fields of "Internet-Optionen", carried.
    std::string ZWEIPREIS = "0,50";
    std::string EINPREIS = "1,00";
    bool CheckBox21 = false; // stored as "Browser"
    // Designed as the maker's page (HerstellerSeite) in the program folder,
    // which only the settings know; they put it here unless they hold another.
    std::string URLEdit;

    // Carried as read.
    int Land = 1;
    int TippTop = 39;
    int TippLeft = 47;

    // Print and submission settings that no window of this program offers,
    // carried so that nothing stored there is lost: "Edit1F8" … "Edit14F8"
    // in their stored order, then the radio choices and the print font.
    std::array<std::string, 19> F8Texte;
    int RadioF8 = 0;
    int OnlineRadio = 0;
    std::uint8_t DruckSchrift = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    int DruckFontColor = 0;        // a Windows colour value; 0 is black
    int DruckFontSize = 10;
    std::string DruckFontName = "Arial";
};

} // namespace numora
