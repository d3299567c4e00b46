#include "numora/shell/Einstellungen.h"

#include "common/IoError.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawServerAddress.h"
#include "numora/draws/EuroText.h"
#include "numora/shell/HerstellerSeite.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace numora {

namespace {

using quellmar::RegistryBinary;
using quellmar::RegistryNamedValues;
using quellmar::RegistryStore;
using quellmar::RegistryValue;

const std::string kKey = kEinstellungenSchluessel;

// CheckBox17 does not exist, and CheckBox21 is stored as "Browser".
constexpr std::array<int, 29> kCheckBoxes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                             11, 12, 13, 14, 15, 16, 18, 19, 20, 22,
                                             23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr int kUpDowns = 19;
constexpr std::array<const char*, 19> kF8Names = {
    "Edit1F8",  "Edit2F8",  "Edit3F8",  "Edit4F8",  "Edit5F8",  "Edit6F8",  "Edit7F8",
    "Edit8F8",  "Edit9F8",  "Edit10F8", "Edit11F8", "Edit12F8", "Edit13F8", "Edit15F8",
    "Edit17F8", "Edit19F8", "Edit21F8", "Edit23F8", "Edit14F8"};
// 31 December 9999, the last day a date picker shows.
constexpr int kLatestDay = 2958465;
// A start date later than this many days before today does not survive a restart.
constexpr int kStartdatumMinimumAge = 7;

// A stored value of the right type that its control cannot take.
struct UnreadableValue {};

std::string checkBoxValueName(int number) {
    return "Chekcbox" + std::to_string(number);
}
std::string upDownName(int number) {
    return "UpDown" + std::to_string(number);
}

bool& checkBox(TBerechnungsParameter& parameters, int number) {
    const std::string name = "CheckBox" + std::to_string(number);
    for (const auto& check : parameters.checks())
        if (check.name == name)
            return *check.value;
    throw std::logic_error("no check box " + name);
}

UpDownModel& upDown(TBerechnungsParameter& parameters, int number) {
    const std::string name = upDownName(number);
    for (const auto& named : parameters.upDowns())
        if (named.name == name)
            return *named.model;
    throw std::logic_error("no up-down " + name);
}

struct GridCell {
    std::string name;
    int row;
    int cell;
};

// The 84 cells in the order of the numbers in their names, the order of the store.
const std::vector<GridCell>& gridCells() {
    static const std::vector<GridCell> cells = [] {
        std::vector<GridCell> all;
        for (int row = 0; row < TTippSchein::kRows; ++row)
            for (int cell = 0; cell < TTippSchein::kCells; ++cell)
                all.push_back({TTippSchein::cellName(row, cell), row, cell});
        std::sort(all.begin(), all.end(), [](const GridCell& a, const GridCell& b) {
            return std::stoi(a.name.substr(4)) < std::stoi(b.name.substr(4));
        });
        return all;
    }();
    return cells;
}

// --- Reading: an absent value reads as nothing; a wrong one throws.

std::optional<int> readNumber(const RegistryStore& store, const std::string& name) {
    if (const auto stored = store.readDword(kKey, name))
        return static_cast<std::int32_t>(*stored);
    return std::nullopt;
}

std::optional<bool> readFlag(const RegistryStore& store, const std::string& name) {
    if (const auto stored = store.readDword(kKey, name))
        return *stored != 0;
    return std::nullopt;
}

std::optional<std::string> readText(const RegistryStore& store, const std::string& name) {
    return store.readString(kKey, name);
}

std::optional<std::uint8_t> readStyle(const RegistryStore& store, const std::string& name) {
    const auto stored = store.readBinary(kKey, name);
    if (!stored)
        return std::nullopt;
    if (stored->size() != 1)
        throw UnreadableValue{};
    return stored->front();
}

// A date is an IEEE-754 double of days since 30 December 1899, its fraction
// the time of day. The picker refuses days before its minimum.
std::optional<int> readDate(const RegistryStore& store, const std::string& name) {
    const auto stored = store.readBinary(kKey, name);
    if (!stored)
        return std::nullopt;
    if (stored->size() != 8)
        throw UnreadableValue{};
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>((*stored)[i]) << (8 * i);
    const double days = std::bit_cast<double>(bits);
    if (!std::isfinite(days) || days < DayCount::kEarliestSelectable || days >= kLatestDay + 1)
        throw UnreadableValue{};
    return static_cast<int>(std::floor(days));
}

template <class T> void restore(T& target, const std::optional<T>& stored) {
    if (stored)
        target = *stored;
}

// One guarded block: the first value that cannot be read ends it, and that
// value and the later ones of the block keep what they hold.
template <class Block> void guarded(Block&& block) {
    try {
        block();
    } catch (const quellmar::RegistryTypeError&) {
    } catch (const UnreadableValue&) {
    } catch (const quellmar::IoError&) {
    }
}

// A checked button unchecks the others, as its click does. Stored flags that
// check none keep the designed choice: the chance number needs one mode.
void readRadioButtons(const RegistryStore& store, TBerechnungsParameter& parameters) {
    for (int button = 1; button <= 3; ++button)
        if (readFlag(store, "RadioButton" + std::to_string(button)).value_or(false))
            parameters.checkRadioButton(button);
}

void readWindowOptions(const RegistryStore& store, TBerechnungsParameter& parameters,
                       FensterEinstellungen& fenster) {
    for (const int number : kCheckBoxes)
        restore(checkBox(parameters, number), readFlag(store, checkBoxValueName(number)));
    // Counting the chance number allows up to seven matches in the whole-history test.
    parameters.UpDown6.setMaximum(parameters.CheckBox31 ? 7 : 5);
    readRadioButtons(store, parameters);
    restore(fenster.Land, readNumber(store, "Land"));
    if (const auto height = readNumber(store, "height"))
        fenster.height = height;
    if (const auto width = readNumber(store, "width"))
        fenster.width = width;
    restore(fenster.TippTop, readNumber(store, "TippTop"));
    restore(fenster.TippLeft, readNumber(store, "TippLeft"));
    fenster.Sprachindex = readNumber(store, "Sprache").value_or(3);
}

void readCountersAndSlip(const RegistryStore& store, TBerechnungsParameter& parameters,
                         TTippSchein& slip) {
    for (int number = 1; number <= kUpDowns; ++number)
        if (const auto position = readNumber(store, upDownName(number)))
            upDown(parameters, number).setPosition(*position);
    // Through the cells' change handler, which empties what a cell does not take.
    for (const GridCell& cell : gridCells())
        if (const auto text = readText(store, cell.name))
            slip.setCell(cell.row, cell.cell, *text);
    if (const auto plays = readFlag(store, kZweiteZiehungWert))
        slip.setPlaysSecondDraw(*plays);
}

void readPrintTexts(const RegistryStore& store, FensterEinstellungen& fenster) {
    for (std::size_t i = 0; i < kF8Names.size(); ++i)
        restore(fenster.F8Texte[i], readText(store, kF8Names[i]));
    restore(fenster.RadioF8, readNumber(store, "RadioF8"));
    restore(fenster.OnlineRadio, readNumber(store, "OnlineRadio"));
}

// The four font values are always written together; "DruckSchrift" says they are there.
void readPrintFont(const RegistryStore& store, FensterEinstellungen& fenster) {
    if (!store.value(kKey, "DruckSchrift"))
        return;
    restore(fenster.DruckSchrift, readStyle(store, "DruckSchrift"));
    restore(fenster.DruckFontColor, readNumber(store, "DruckFontColor"));
    restore(fenster.DruckFontSize, readNumber(store, "DruckFontSize"));
    restore(fenster.DruckFontName, readText(store, "DruckFontName"));
}

void readPrices(const RegistryStore& store, FensterEinstellungen& fenster) {
    restore(fenster.ZWEIPREIS, readText(store, "ZWEIPREIS"));
    restore(fenster.EINPREIS, readText(store, "EINPREIS"));
}

// "Browser" was once kept as a text; such a value leaves the box unchecked.
void readBrowser(const RegistryStore& store, FensterEinstellungen& fenster) {
    try {
        restore(fenster.CheckBox21, readFlag(store, "Browser"));
    } catch (const quellmar::RegistryTypeError&) {
        guarded([&] {
            if (!readText(store, "Browser").value_or("").empty())
                fenster.CheckBox21 = false;
        });
    }
}

void readInternetOptions(const RegistryStore& store, const NumoraSession& session,
                         FensterEinstellungen& fenster) {
    // The field's designed text is the maker's page: a value that cannot be
    // read must leave that, not an empty address, to be written back at close.
    fenster.URLEdit = HerstellerSeite::adresse(session.Programmordner);
    restore(fenster.URLEdit, readText(store, "URLEdit"));
    restore(fenster.ProxyHostEdit, readText(store, "ProxyHostEdit"));
    restore(fenster.ProxyPortEdit, readText(store, "ProxyPortEdit"));
}

// Not one of the designed values: it has a block of its own, so that a bad
// value there disturbs no other setting.
void readDrawServer(const RegistryStore& store, FensterEinstellungen& fenster) {
    fenster.ZiehungsServer = ZiehungsServerLesen(store);
    fenster.Quelle = ZiehungsquelleLesen(store);
    fenster.ZiehungsArchive = ZiehungsArchiveLesen(store);
}

constexpr const char* kQuelleArchiv = "Archiv";
constexpr const char* kQuelleServer = "Server";

std::string archiveValueName(std::size_t era) {
    return kZiehungsArchivWert + std::to_string(era + 1);
}

std::optional<std::string> readStringOrNothing(const RegistryStore& store,
                                               const std::string& name) {
    try {
        return store.readString(kKey, name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Also a block of its own; a stored text that is no price sets no price.
void readRowPrice(const RegistryStore& store, FensterEinstellungen& fenster) {
    guarded([&] {
        const std::optional<std::string> stored = store.readString(kKey, kReihenpreisWert);
        if (stored && EuroText::parse(*stored))
            fenster.Reihenpreis = *stored;
    });
}

int readStartdatum(const RegistryStore& store) {
    int day = DayCount::kEarliestSelectable;
    guarded([&] { day = readDate(store, "DateTimePicker2").value_or(day); });
    return day;
}

void applyFollowUpRules(NumoraSession& session, FensterEinstellungen& fenster, int heute) {
    if (session.Startdatum > heute - kStartdatumMinimumAge)
        session.Startdatum = DayCount::kEarliestSelectable;
    // MaxLaeufe follows UpDown7 by itself.
    if (fenster.ProxyHostEdit.empty())
        fenster.ProxyPortEdit = "80";
}

// --- Writing.

RegistryValue flag(bool checked) {
    return std::uint32_t{checked ? 1u : 0u};
}
RegistryValue number(int value) {
    return static_cast<std::uint32_t>(value);
}

RegistryValue date(int day) {
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(day));
    RegistryBinary bytes(8);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

void appendWindowOptions(RegistryNamedValues& values, TBerechnungsParameter& parameters,
                         const FensterEinstellungen& fenster) {
    for (const int number : kCheckBoxes)
        values.emplace_back(checkBoxValueName(number), flag(checkBox(parameters, number)));
    values.emplace_back("RadioButton1", flag(parameters.RadioButton1));
    values.emplace_back("RadioButton2", flag(parameters.RadioButton2));
    values.emplace_back("RadioButton3", flag(parameters.RadioButton3));
    // A maximised or minimised window's size is not the one to come back to.
    if (fenster.windowState == FensterEinstellungen::WindowState::Normal) {
        if (fenster.height)
            values.emplace_back("height", number(*fenster.height));
        if (fenster.width)
            values.emplace_back("width", number(*fenster.width));
    }
    values.emplace_back("Sprache", number(fenster.Sprachindex));
    values.emplace_back("TippTop", number(fenster.TippTop));
    values.emplace_back("TippLeft", number(fenster.TippLeft));
}

void appendCountersAndSlip(RegistryNamedValues& values, TBerechnungsParameter& parameters,
                           const TTippSchein& slip) {
    // Positions are stored as the up-downs hold them, 16-bit signed.
    for (int n = 1; n <= kUpDowns; ++n)
        values.emplace_back(upDownName(n),
                            number(static_cast<std::int16_t>(upDown(parameters, n).position())));
    for (const GridCell& cell : gridCells())
        values.emplace_back(cell.name, slip.cell(cell.row, cell.cell));
    values.emplace_back(kZweiteZiehungWert, flag(slip.playsSecondDraw()));
}

void appendInternetOptions(RegistryNamedValues& values, const NumoraSession& session,
                           const FensterEinstellungen& fenster) {
    values.emplace_back("ZWEIPREIS", fenster.ZWEIPREIS);
    values.emplace_back("EINPREIS", fenster.EINPREIS);
    values.emplace_back("Browser", flag(fenster.CheckBox21));
    values.emplace_back("URLEdit", fenster.URLEdit);
    values.emplace_back("ProxyHostEdit", fenster.ProxyHostEdit);
    values.emplace_back("ProxyPortEdit", fenster.ProxyPortEdit);
    values.emplace_back(kZiehungsServerWert, fenster.ZiehungsServer);
    values.emplace_back(kZiehungsquelleWert,
                        fenster.Quelle == FensterEinstellungen::Ziehungsquelle::Server
                            ? kQuelleServer
                            : kQuelleArchiv);
    for (std::size_t era = 0; era < DrawArchiveAddresses::kEras; ++era)
        values.emplace_back(archiveValueName(era), fenster.ZiehungsArchive[era]);
    values.emplace_back(kReihenpreisWert, fenster.Reihenpreis);
    values.emplace_back("DateTimePicker2", date(session.Startdatum));
    values.emplace_back("Land", number(fenster.Land));
}

RegistryNamedValues windowValues(const NumoraSession& session,
                                 const FensterEinstellungen& fenster) {
    // checks() and upDowns() hand out pointers, so they work on a copy.
    TBerechnungsParameter parameters = session.parameters;
    RegistryNamedValues values;
    appendWindowOptions(values, parameters, fenster);
    appendCountersAndSlip(values, parameters, session.slip);
    appendInternetOptions(values, session, fenster);
    return values;
}

RegistryNamedValues printValues(const FensterEinstellungen& fenster) {
    RegistryNamedValues values;
    for (std::size_t i = 0; i < kF8Names.size(); ++i)
        values.emplace_back(kF8Names[i], fenster.F8Texte[i]);
    values.emplace_back("RadioF8", number(fenster.RadioF8));
    values.emplace_back("OnlineRadio", number(fenster.OnlineRadio));
    values.emplace_back("DruckSchrift", RegistryBinary{fenster.DruckSchrift});
    values.emplace_back("DruckFontColor", number(fenster.DruckFontColor));
    values.emplace_back("DruckFontSize", number(fenster.DruckFontSize));
    values.emplace_back("DruckFontName", fenster.DruckFontName);
    return values;
}

} // namespace

std::string ZiehungsServerLesen(const RegistryStore& store) {
    try {
        const std::optional<std::string> stored = store.readString(kKey, kZiehungsServerWert);
        if (stored && DrawServerAddress::usable(*stored))
            return *stored;
    } catch (const std::exception&) {
        // A value that cannot be read keeps the default, as every other does.
    }
    return DrawServerAddress::kDefault;
}

FensterEinstellungen::Ziehungsquelle ZiehungsquelleLesen(const RegistryStore& store) {
    using Quelle = FensterEinstellungen::Ziehungsquelle;
    const std::optional<std::string> stored = readStringOrNothing(store, kZiehungsquelleWert);
    if (stored == kQuelleServer)
        return Quelle::Server;
    if (stored == kQuelleArchiv)
        return Quelle::Archiv;
    // Before the choice existed every close stored the server address, the
    // default too; only an address the user typed names a server of their own.
    const std::string server = ZiehungsServerLesen(store);
    const bool ownServer = readStringOrNothing(store, kZiehungsServerWert).has_value() &&
                           server != DrawServerAddress::kDefault;
    return ownServer ? Quelle::Server : Quelle::Archiv;
}

DrawArchiveAddresses::Addresses ZiehungsArchiveLesen(const RegistryStore& store) {
    DrawArchiveAddresses::Addresses addresses = DrawArchiveAddresses::defaults();
    for (std::size_t era = 0; era < addresses.size(); ++era) {
        const std::optional<std::string> stored = readStringOrNothing(store, archiveValueName(era));
        if (stored && DrawArchiveAddresses::usable(*stored))
            addresses[era] = *stored;
    }
    return addresses;
}

void EinstellungenLaden(RegistryStore& store, NumoraSession& session, FensterEinstellungen& fenster,
                        int heute) {
    fenster.Sprachindex = 0;
    try {
        store.createKey(kKey);
    } catch (const std::exception&) {
        // A store that cannot be written may still be read.
    }
    guarded([&] { readWindowOptions(store, session.parameters, fenster); });
    guarded([&] { readCountersAndSlip(store, session.parameters, session.slip); });
    guarded([&] { readPrintTexts(store, fenster); });
    guarded([&] { readPrintFont(store, fenster); });
    guarded([&] { readPrices(store, fenster); });
    guarded([&] { readBrowser(store, fenster); });
    guarded([&] { readInternetOptions(store, session, fenster); });
    readDrawServer(store, fenster);
    readRowPrice(store, fenster);
    session.Startdatum = readStartdatum(store);
    applyFollowUpRules(session, fenster, heute);
}

void EinstellungenLaden(RegistryStore& store, NumoraSession& session,
                        FensterEinstellungen& fenster) {
    EinstellungenLaden(store, session, fenster, DayCount::today());
}

void EinstellungenSpeichern(RegistryStore& store, const NumoraSession& session,
                            const FensterEinstellungen& fenster) {
    try {
        store.createKey(kKey);
        store.setValues(kKey, windowValues(session, fenster));
        try {
            store.setValues(kKey, printValues(fenster));
        } catch (const std::exception&) {
            // The print settings are a block of their own; the rest is saved.
        }
    } catch (const std::exception&) {
        // Closing goes on whatever the store says.
    }
}

} // namespace numora
