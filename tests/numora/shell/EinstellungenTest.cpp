/*
 * Checks EinstellungenLaden and EinstellungenSpeichern, which move the calculation parameters, the
 * slip cells, the start date and the window options between a NumoraSession plus
 * FensterEinstellungen and one registry key. Values are read in blocks: a value of the wrong type
 * ends its block, so it and the block's later values keep the designed state, while the following
 * blocks are still read. On save, a failed write likewise ends its block. The free readers for the
 * draw server, draw source and archive addresses are checked too, each falling back to a default
 * for unusable stored values.
 */
#include "numora/shell/Einstellungen.h"

#include "numora/draws/DayCount.h"
#include "numora/shell/HerstellerSeite.h"
#include "support/FakeRegistryStore.h"
#include "support/TempFolder.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

using numora::DayCount;
using numora::EinstellungenLaden;
using numora::EinstellungenSpeichern;
using numora::FensterEinstellungen;
using numora::NumoraSession;
using numora::TBerechnungsParameter;
using numora::TTippSchein;
using quellmar::RegistryBinary;
using quellmar::RegistryType;
using quellmar::RegistryValue;

namespace {

// All values of these settings live under this one key.
const std::string kKey = numora::kEinstellungenSchluessel;
// The fixed "today" that start dates are judged against.
const int kHeute = DayCount::fromCivil(2026, 8, 19);

// Encodes a day count as the eight bytes of a double, least significant byte first, which is the
// form in which DateTimePicker2 is stored and read.
RegistryValue dateValue(double days) {
    const auto bits = std::bit_cast<std::uint64_t>(days);
    RegistryBinary bytes(8);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

// Gives the DWORD alternative of RegistryValue; tests use it to store a number where text may be
// expected.
RegistryValue dword(int value) {
    return static_cast<std::uint32_t>(value);
}

// Every check box and up-down position by control name.
std::map<std::string, int> parameterState(TBerechnungsParameter parameters) {
    // Maps every check box and up-down position by control name, so two parameter sets compare as
    // one map and a mismatch names its control.
    std::map<std::string, int> state;
    for (const auto& check : parameters.checks())
        state[check.name] = *check.value;
    for (const auto& upDown : parameters.upDowns())
        state[upDown.name] = upDown.model->position();
    return state;
}

std::vector<std::string> slipCells(const TTippSchein& slip) {
    // Lists all kRows times kCells cells row by row; a first start gives 84 empty strings.
    std::vector<std::string> cells;
    for (int row = 0; row < TTippSchein::kRows; ++row)
        for (int cell = 0; cell < TTippSchein::kCells; ++cell)
            cells.push_back(slip.cell(row, cell));
    return cells;
}

// Each test gets a temporary program folder, an empty fake store and a session built on that
// folder, and laden and speichern always work on these members.
class EinstellungenTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    testsupport::FakeRegistryStore store;
    NumoraSession session{folder.path()};
    FensterEinstellungen fenster;

    void laden() { EinstellungenLaden(store, session, fenster, kHeute); }
    void speichern() { EinstellungenSpeichern(store, session, fenster); }
    void stored(const std::string& name, RegistryValue value) {
        store.setValue(kKey, name, std::move(value));
    }
    // What a first close writes: the designed state, from a normal window.
    void storeDesignedState() {
        // Saves a fresh session with language index 3, as a first close would, so a test can
        // overwrite single values afterwards and see how a mixed key loads.
        FensterEinstellungen designed;
        designed.Sprachindex = 3;
        NumoraSession fresh(folder.path());
        EinstellungenSpeichern(store, fresh, designed);
    }
};

} // namespace

TEST_F(EinstellungenTest, FirstStartShowsTheDesignedState) {
    laden();
    // Loading creates the key even though nothing is stored.
    EXPECT_TRUE(store.keyExists(kKey));
    EXPECT_EQ(parameterState(session.parameters), parameterState(TBerechnungsParameter{}));
    EXPECT_EQ(slipCells(session.slip), std::vector<std::string>(84));
    // With the designed check boxes, UpDown6 allows at most 5;
    // TheWholeHistoryTestRangeFollowsCheckBox31 shows it rising to 7.
    EXPECT_EQ(session.parameters.UpDown6.maximum(), 5);
    EXPECT_EQ(session.parameters.MaxLaeufe(), 50000);
    EXPECT_EQ(session.Startdatum, DayCount::fromCivil(2008, 10, 6));
    EXPECT_EQ(fenster.Sprachindex, 3);
    // height stays unset, so the window keeps its designed size.
    EXPECT_EQ(fenster.height, std::nullopt);
    EXPECT_EQ(fenster.ProxyHostEdit, "");
    EXPECT_EQ(fenster.ProxyPortEdit, "80");
    // The URL defaults to the HerstellerSeite address derived from the program folder.
    EXPECT_EQ(fenster.URLEdit, numora::HerstellerSeite::adresse(folder.path()));
}

TEST_F(EinstellungenTest, CloseWritesEveryValueWithItsType) {
    laden();
    fenster.height = 540;
    fenster.width = 560;
    speichern();

    // Maps every value name a close must write to its registry type; Chekcbox numbers 17 and 21
    // are not among the names.
    std::map<std::string, RegistryType> expected;
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                  16, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        expected["Chekcbox" + std::to_string(n)] = RegistryType::Dword;
    for (int n = 1; n <= 19; ++n)
        expected["UpDown" + std::to_string(n)] = RegistryType::Dword;
    for (int row = 0; row < TTippSchein::kRows; ++row)
        for (int cell = 0; cell < TTippSchein::kCells; ++cell)
            expected[TTippSchein::cellName(row, cell)] = RegistryType::String;
    // The slip's option "2nd tirage".
    expected["ZweiteZiehungBox"] = RegistryType::Dword;
    for (const char* name :
         {"Edit1F8",         "Edit2F8",         "Edit3F8",         "Edit4F8",
          "Edit5F8",         "Edit6F8",         "Edit7F8",         "Edit8F8",
          "Edit9F8",         "Edit10F8",        "Edit11F8",        "Edit12F8",
          "Edit13F8",        "Edit14F8",        "Edit15F8",        "Edit17F8",
          "Edit19F8",        "Edit21F8",        "Edit23F8",        "ZWEIPREIS",
          "EINPREIS",        "URLEdit",         "ProxyHostEdit",   "ProxyPortEdit",
          "DruckFontName",   "ZiehungsServer",  "Reihenpreis",     "Ziehungsquelle",
          "ZiehungsArchiv1", "ZiehungsArchiv2", "ZiehungsArchiv3", "ZiehungsArchiv4"})
        expected[name] = RegistryType::String;
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "height", "width",
                             "Sprache", "TippTop", "TippLeft", "Browser", "Land", "RadioF8",
                             "OnlineRadio", "DruckFontColor", "DruckFontSize"})
        expected[name] = RegistryType::Dword;
    expected["DateTimePicker2"] = RegistryType::Binary;
    expected["DruckSchrift"] = RegistryType::Binary;

    const std::vector<std::string> names = store.valueNames(kKey);
    // The count of distinct stored names equals the map's size, and the loop below finds each
    // expected name, so no value beyond these is written.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), expected.size());
    for (const auto& [name, type] : expected) {
        const auto value = store.value(kKey, name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(quellmar::registryTypeOf(*value), type) << name;
    }
    // The designed state has check box 3 set and check box 1 clear.
    EXPECT_EQ(store.readDword(kKey, "Chekcbox3"), 1u);
    EXPECT_EQ(store.readDword(kKey, "Chekcbox1"), 0u);
    EXPECT_EQ(store.readDword(kKey, "Sprache"), 3u);
    EXPECT_EQ(store.readDword(kKey, "height"), 540u);
    // The start date is saved as an eight-byte double, not as a DWORD.
    EXPECT_EQ(store.value(kKey, "DateTimePicker2"), dateValue(39727.0));
    // DruckSchrift is saved as a single byte.
    EXPECT_EQ(store.readBinary(kKey, "DruckSchrift")->size(), 1u);
}

TEST_F(EinstellungenTest, WhatIsOnTheScreenAtCloseComesBack) {
    laden();
    // The rows go to grid rows 10 and 11, so the last two rows are checked; the second row leaves
    // its last cell empty.
    const std::vector<std::vector<std::string>> rows = {{"14", "18", "21", "26", "44", "7", "3"},
                                                        {"1", "2", "3", "4", "5", "10", ""}};
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int cell = 0; cell < TTippSchein::kCells; ++cell)
            session.slip.setCell(static_cast<int>(row) + 10, cell, rows[row][cell]);
    TBerechnungsParameter& p = session.parameters;
    p.CheckBox1 = true;
    p.CheckBox3 = false;
    p.CheckBox31 = true;
    // The maximum is raised before the position is set to 7.
    p.UpDown6.setMaximum(7);
    p.UpDown6.setPosition(7);
    p.UpDown7.setPosition(200);
    p.UpDown8.setPosition(12);
    p.UpDown1.setPosition(21);
    p.checkRadioButton(3);
    session.Startdatum = kHeute - 30;
    fenster.height = 600;
    fenster.width = 700;
    fenster.Sprachindex = 2;
    fenster.ProxyHostEdit = "proxy.intern";
    fenster.ProxyPortEdit = "3128";
    fenster.ZiehungsServer = "https://ziehungen.example:8443/loto";
    fenster.Quelle = FensterEinstellungen::Ziehungsquelle::Server;
    fenster.ZiehungsArchive[2] = "https://spiegel.example/loto2017.zip";
    fenster.CheckBox21 = true;
    fenster.ZWEIPREIS = "0,60";
    fenster.Land = 4;
    fenster.TippTop = 12;
    fenster.F8Texte[18] = "Lotto-Annahme Köln";
    fenster.DruckSchrift = 0b0101;
    fenster.DruckFontName = "Courier New";
    speichern();

    NumoraSession next(folder.path());
    FensterEinstellungen nextFenster;
    EinstellungenLaden(store, next, nextFenster, kHeute);

    EXPECT_EQ(slipCells(next.slip), slipCells(session.slip));
    EXPECT_EQ(parameterState(next.parameters), parameterState(session.parameters));
    // With UpDown7 set to 200 before saving, MaxLaeufe comes back as 200000, against 50000 in the
    // designed state.
    EXPECT_EQ(next.parameters.MaxLaeufe(), 200000);
    EXPECT_EQ(next.Startdatum, kHeute - 30);
    // Member pointers let one loop compare the string options; the next loop does the same for the
    // integer options.
    for (auto member :
         {&FensterEinstellungen::ProxyHostEdit, &FensterEinstellungen::ProxyPortEdit,
          &FensterEinstellungen::ZWEIPREIS, &FensterEinstellungen::URLEdit,
          &FensterEinstellungen::DruckFontName, &FensterEinstellungen::ZiehungsServer})
        EXPECT_EQ(nextFenster.*member, fenster.*member);
    for (auto member : {&FensterEinstellungen::Sprachindex, &FensterEinstellungen::Land,
                        &FensterEinstellungen::TippTop, &FensterEinstellungen::TippLeft})
        EXPECT_EQ(nextFenster.*member, fenster.*member);
    EXPECT_EQ(nextFenster.height, 600);
    EXPECT_EQ(nextFenster.width, 700);
    EXPECT_TRUE(nextFenster.CheckBox21);
    EXPECT_EQ(nextFenster.Quelle, fenster.Quelle);
    EXPECT_EQ(nextFenster.ZiehungsArchive, fenster.ZiehungsArchive);
    EXPECT_EQ(nextFenster.F8Texte, fenster.F8Texte);
    EXPECT_EQ(nextFenster.DruckSchrift, 0b0101);
}

TEST_F(EinstellungenTest, ACheckBoxStoredAsTextEndsTheWindowOptionsButNotTheSlip) {
    storeDesignedState();
    // Chekcbox5 is stored as text, which ends the check-box block, so 1 and 4 before it are read,
    // while 5, 6 and 31 after it keep their designed values.
    stored("Chekcbox1", dword(1));
    stored("Chekcbox4", dword(0));
    stored("Chekcbox5", std::string("1"));
    stored("Chekcbox6", dword(1));
    stored("Chekcbox31", dword(1));
    stored("RadioButton3", dword(1));
    stored("height", dword(300));
    stored("Sprache", dword(1));
    stored("UpDown1", dword(60));
    stored("Edit1", std::string("7"));
    stored("ProxyHostEdit", std::string("proxy.intern"));

    laden();

    const TBerechnungsParameter& p = session.parameters;
    EXPECT_TRUE(p.CheckBox1);
    EXPECT_FALSE(p.CheckBox4);
    EXPECT_TRUE(p.CheckBox5) << "designed state";
    EXPECT_FALSE(p.CheckBox6) << "designed state";
    EXPECT_FALSE(p.CheckBox31) << "designed state";
    // Chekcbox31 was not read, so UpDown6 keeps its designed maximum.
    EXPECT_EQ(p.UpDown6.maximum(), TBerechnungsParameter{}.UpDown6.maximum());
    // RadioButton3 and height are not taken either, and RadioButton2 stays checked.
    EXPECT_TRUE(p.RadioButton2);
    EXPECT_EQ(fenster.height, std::nullopt);
    // The language index drops to 0 rather than taking the stored 1 or the designed 3.
    EXPECT_EQ(fenster.Sprachindex, 0) << "no language file, German texts";
    // UpDown1, the slip cell and the proxy host are restored, so the wrong check box stops only
    // the window options.
    EXPECT_EQ(p.UpDown1.position(), 60);
    EXPECT_EQ(session.slip.cell(0, 0), "7");
    EXPECT_EQ(fenster.ProxyHostEdit, "proxy.intern");
}

TEST_F(EinstellungenTest, AWrongTypedCounterKeepsTheRestOfItsBlockDesigned) {
    storeDesignedState();
    stored("UpDown1", dword(70));
    stored("UpDown2", dword(150));
    // UpDown3 is stored as text, so UpDown1 and UpDown2 are read while UpDown3 and UpDown4 keep
    // their designed 2 and 0.
    stored("UpDown3", std::string("4"));
    stored("UpDown4", dword(3));
    stored("Edit1", std::string("7"));
    stored("ZWEIPREIS", std::string("0,70"));

    laden();

    EXPECT_EQ(session.parameters.UpDown1.position(), 70);
    EXPECT_EQ(session.parameters.UpDown2.position(), 150);
    EXPECT_EQ(session.parameters.UpDown3.position(), 2);
    EXPECT_EQ(session.parameters.UpDown4.position(), 0);
    // The slip cell is not restored either, while ZWEIPREIS and the language, read later, are.
    EXPECT_EQ(session.slip.cell(0, 0), "");
    EXPECT_EQ(fenster.ZWEIPREIS, "0,70");
    EXPECT_EQ(fenster.Sprachindex, 3);
}

// A value of the wrong type ends its own block: it and the block's later
// values keep the designed state, and the next block is still restored.
struct WrongTypeCase {
    // Labels the case in SCOPED_TRACE output.
    const char* block;
    // Values written into an otherwise empty store before loading.
    std::vector<std::pair<std::string, RegistryValue>> stored;
    // Checks the loaded session and window options for the case.
    std::function<void(const NumoraSession&, const FensterEinstellungen&)> expect;
};

TEST_F(EinstellungenTest, AWrongTypedValueEndsOnlyItsOwnBlock) {
    const FensterEinstellungen designed;
    const std::string maker = numora::HerstellerSeite::adresse(folder.path());
    const std::vector<WrongTypeCase> cases = {
        {"print texts",
         {{"Edit4F8", std::string("vier")},
          {"Edit5F8", dword(5)},
          {"Edit6F8", std::string("sechs")},
          {"RadioF8", dword(2)},
          {"DruckSchrift", RegistryBinary{0b1000}}},
         [&](const NumoraSession&, const FensterEinstellungen& f) {
             // F8Texte is indexed from zero, so Edit4F8 lands at 3 and Edit6F8, which follows the
             // wrong-typed Edit5F8, would land at 5 and stays empty.
             EXPECT_EQ(f.F8Texte[3], "vier");
             EXPECT_EQ(f.F8Texte[5], "");
             EXPECT_EQ(f.RadioF8, designed.RadioF8);
             // RadioF8 comes after the break and stays designed, while DruckSchrift is read in its
             // own block.
             EXPECT_EQ(f.DruckSchrift, 0b1000);
         }},
        {"prices",
         {{"ZWEIPREIS", RegistryBinary{1}},
          {"EINPREIS", std::string("1,20")},
          {"Browser", dword(1)}},
         [&](const NumoraSession&, const FensterEinstellungen& f) {
             // ZWEIPREIS stored as binary ends the prices block, so EINPREIS stays designed, while
             // Browser is read after it and sets CheckBox21.
             EXPECT_EQ(f.ZWEIPREIS, designed.ZWEIPREIS);
             EXPECT_EQ(f.EINPREIS, designed.EINPREIS);
             EXPECT_TRUE(f.CheckBox21);
         }},
        {"internet options",
         {{"URLEdit", dword(1)},
          {"ProxyHostEdit", std::string("proxy.intern")},
          {"ProxyPortEdit", std::string("3128")},
          {"DateTimePicker2", dateValue(kHeute - 100)}},
         [&](const NumoraSession& s, const FensterEinstellungen& f) {
             // URLEdit as a DWORD ends the internet block, so the proxy values keep their
             // defaults, while the start date from the next block is still read.
             EXPECT_EQ(f.URLEdit, maker) << "the designed address is written back";
             EXPECT_EQ(f.ProxyHostEdit, "");
             EXPECT_EQ(f.ProxyPortEdit, "80");
             EXPECT_EQ(s.Startdatum, kHeute - 100);
         }},
    };
    for (const WrongTypeCase& c : cases) {
        SCOPED_TRACE(c.block);
        // A fresh store per case keeps the values of one case out of the next.
        testsupport::FakeRegistryStore fresh;
        for (const auto& [name, value] : c.stored)
            fresh.setValue(kKey, name, value);
        NumoraSession next(folder.path());
        FensterEinstellungen nextFenster;
        EinstellungenLaden(fresh, next, nextFenster, kHeute);
        c.expect(next, nextFenster);
    }
}

// what names the case in test names and failure output; stored is the raw DateTimePicker2 value;
// expected is the start date to load.
struct StartdatumCase {
    const char* what;
    RegistryValue stored;
    int expected;
};

class EinstellungenStartdatum : public EinstellungenTest,
                                public ::testing::WithParamInterface<StartdatumCase> {};

// Gives googletest the case name for printing a parameter, instead of its raw bytes.
void PrintTo(const StartdatumCase& c, std::ostream* out) {
    *out << c.what;
}

TEST_P(EinstellungenStartdatum, ARecentOrUnreadableDateFallsBackToTheEarliest) {
    stored("DateTimePicker2", GetParam().stored);
    laden();
    EXPECT_EQ(session.Startdatum, GetParam().expected);
}

const int kEarliest = DayCount::kEarliestSelectable;

// Worked cases: dates one or six days back, a date a month ahead, one before kEarliestSelectable,
// NaN, a four-byte value and a DWORD all fall back to kEarliest; dates seven or eight days back
// are kept; eight days back at noon loads as the whole day.
INSTANTIATE_TEST_SUITE_P(
    Cases, EinstellungenStartdatum,
    ::testing::Values(StartdatumCase{"yesterday", dateValue(kHeute - 1), kEarliest},
                      StartdatumCase{"sixDaysAgo", dateValue(kHeute - 6), kEarliest},
                      StartdatumCase{"sevenDaysAgo", dateValue(kHeute - 7), kHeute - 7},
                      StartdatumCase{"eightDaysAgo", dateValue(kHeute - 8), kHeute - 8},
                      StartdatumCase{"eightDaysAgoAtNoon", dateValue(kHeute - 8 + 0.5), kHeute - 8},
                      StartdatumCase{"nextMonth", dateValue(kHeute + 30), kEarliest},
                      StartdatumCase{"firstOfMarch2012", dateValue(DayCount::fromCivil(2012, 3, 1)),
                                     DayCount::fromCivil(2012, 3, 1)},
                      StartdatumCase{"beforeThePickersMinimum", dateValue(kEarliest - 100),
                                     kEarliest},
                      StartdatumCase{"notANumber", dateValue(std::nan("")), kEarliest},
                      StartdatumCase{"fourBytes", RegistryBinary{0, 0, 0, 0}, kEarliest},
                      StartdatumCase{"aNumber", dword(kHeute - 30), kEarliest}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EinstellungenTest, GridCellsGoThroughTheirInputCheck) {
    // Each stored text passes its cell's input check: 50, letters, x and 0 are dropped, 07 loses
    // its leading zero, and the limit differs by cell, as Edit6 drops 11 while Edit12 keeps 10.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Edit1", "50", ""},  {"Edit2", "abc", ""},   {"Edit3", "07", "7"}, {"Edit4", "49", "49"},
        {"Edit6", "11", ""},  {"Edit12", "10", "10"}, {"Edit93", "3", "3"}, {"Edit94", "0", ""},
        {"Edit104", "x", ""}, {"Edit79", "1", "1"}};
    for (const auto& [name, text, expected] : cases)
        stored(name, text);
    laden();
    for (const auto& [name, text, expected] : cases) {
        // Stays "?" when no cell has the name, so such a case fails visibly instead of matching an
        // empty cell.
        std::string shown = "?";
        for (int row = 0; row < TTippSchein::kRows; ++row)
            for (int cell = 0; cell < TTippSchein::kCells; ++cell)
                if (TTippSchein::cellName(row, cell) == name)
                    shown = session.slip.cell(row, cell);
        EXPECT_EQ(shown, expected) << name << " stored as \"" << text << "\"";
    }
}

TEST_F(EinstellungenTest, TheSizeIsStoredOnlyFromANormalWindow) {
    using State = FensterEinstellungen::WindowState;
    // Maximised and minimised windows save the loaded 400 by 500 again; only a normal window saves
    // the new 900 by 1200.
    for (const auto& [state, expectedHeight] :
         {std::pair{State::Maximised, 400}, {State::Minimised, 400}, {State::Normal, 900}}) {
        stored("height", dword(400));
        stored("width", dword(500));
        laden();
        fenster.windowState = state;
        fenster.height = 900;
        fenster.width = 1200;
        speichern();
        EXPECT_EQ(store.readDword(kKey, "height"), static_cast<std::uint32_t>(expectedHeight));
        EXPECT_EQ(store.readDword(kKey, "width"), expectedHeight == 400 ? 500u : 1200u);
    }
}

TEST_F(EinstellungenTest, TheWholeHistoryTestRangeFollowsCheckBox31) {
    // A set CheckBox31 raises UpDown6's maximum to 7 and the stored 7 is kept; when it is clear,
    // the maximum is 5 and the stored 7 loads as 5.
    for (const auto& [checked, expected] : {std::pair{1, 7}, {0, 5}}) {
        // A new session per pass keeps the first pass's maximum from carrying over.
        NumoraSession fresh(folder.path());
        stored("Chekcbox31", dword(checked));
        stored("UpDown6", dword(7));
        EinstellungenLaden(store, fresh, fenster, kHeute);
        EXPECT_EQ(fresh.parameters.UpDown6.maximum(), expected);
        EXPECT_EQ(fresh.parameters.UpDown6.position(), expected);
    }
}

TEST_F(EinstellungenTest, RadioButtonsActAsClicksAndKeepOneChecked) {
    // Stored flags act as clicks in order: none set leaves the designed 2, only the third gives 3,
    // the first gives 1, and the first with the second gives 2, the later click winning.
    for (const auto& [flags, expected] : {std::pair{std::array{0, 0, 0}, 2},
                                          {std::array{0, 0, 1}, 3},
                                          {std::array{1, 0, 0}, 1},
                                          {std::array{1, 1, 0}, 2}}) {
        NumoraSession fresh(folder.path());
        for (int button = 0; button < 3; ++button)
            stored("RadioButton" + std::to_string(button + 1), dword(flags[button]));
        EinstellungenLaden(store, fresh, fenster, kHeute);
        const TBerechnungsParameter& p = fresh.parameters;
        EXPECT_EQ((std::array{p.RadioButton1, p.RadioButton2, p.RadioButton3}),
                  (std::array{expected == 1, expected == 2, expected == 3}))
            << flags[0] << flags[1] << flags[2];
    }
}

TEST_F(EinstellungenTest, BrowserStoredAsTextIsSavedUncheckedAsAFlag) {
    // Browser stored as text loads as unchecked.
    stored("Browser", std::string("1"));
    laden();
    EXPECT_FALSE(fenster.CheckBox21);
    speichern();
    // Saving then writes it as the DWORD 0, replacing the text.
    EXPECT_EQ(store.readDword(kKey, "Browser"), 0u);

    stored("Browser", dword(1));
    laden();
    EXPECT_TRUE(fenster.CheckBox21);
}

TEST_F(EinstellungenTest, WithoutProxyHostThePortIsTheDefault) {
    // A stored port is ignored while no proxy host is stored, and is taken once a host is.
    stored("ProxyPortEdit", std::string("8080"));
    laden();
    EXPECT_EQ(fenster.ProxyPortEdit, "80");

    stored("ProxyHostEdit", std::string("proxy.intern"));
    laden();
    EXPECT_EQ(fenster.ProxyPortEdit, "8080");
}

// A hand-edited value the update could not use must not reach it, and a bad
// server value disturbs no other setting.
TEST_F(EinstellungenTest, TheDrawServerIsTheStoredUsableAddressElseTheLocalDefault) {
    const struct {
        RegistryValue stored;
        std::string expected;
    } cases[] = {
        {std::string(), "http://127.0.0.1:8080"},
        {std::uint32_t{1}, "http://127.0.0.1:8080"},
        {std::string("ftp://127.0.0.1"), "http://127.0.0.1:8080"},
        {std::string("http://127.0.0.1:9000"), "http://127.0.0.1:9000"},
    };
    // With nothing stored, the reader gives the local default.
    EXPECT_EQ(numora::ZiehungsServerLesen(store), "http://127.0.0.1:8080");
    for (const auto& c : cases) {
        stored("ZiehungsServer", c.stored);
        stored("ProxyPortEdit", std::string("3128"));
        stored("ProxyHostEdit", std::string("proxy.intern"));
        EXPECT_EQ(numora::ZiehungsServerLesen(store), c.expected);
        laden();
        EXPECT_EQ(fenster.ZiehungsServer, c.expected);
        // The proxy port set in every case still loads as 3128, so a bad server value ends no
        // other block.
        EXPECT_EQ(fenster.ProxyPortEdit, "3128");
    }
}

// A new user gets the operator's archives; a user who named a draw server of
// their own before the choice existed keeps it; the former default, which
// every close wrote, names none.
TEST_F(EinstellungenTest, TheDrawSourceIsTheStoredChoiceElseTheServerOnlyWhenOneWasNamed) {
    using Quelle = FensterEinstellungen::Ziehungsquelle;
    const struct {
        std::optional<RegistryValue> source;
        std::optional<std::string> server;
        Quelle expected;
    } cases[] = {
        {std::nullopt, std::nullopt, Quelle::Archiv},
        {std::nullopt, std::string("http://127.0.0.1:8080"), Quelle::Archiv},
        {std::nullopt, std::string("https://ziehungen.example/loto"), Quelle::Server},
        {std::nullopt, std::string("ftp://kaputt"), Quelle::Archiv},
        {std::string("Archiv"), std::string("https://ziehungen.example/loto"), Quelle::Archiv},
        {std::string("Server"), std::nullopt, Quelle::Server},
        {std::uint32_t{1}, std::nullopt, Quelle::Archiv},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store, so earlier choices do not carry over.
        store = {};
        if (c.source)
            stored(numora::kZiehungsquelleWert, *c.source);
        if (c.server)
            stored("ZiehungsServer", *c.server);
        EXPECT_EQ(numora::ZiehungsquelleLesen(store), c.expected);
        laden();
        EXPECT_EQ(fenster.Quelle, c.expected);
    }
}

// Each archive address is its stored value when usable (https, or http to
// this machine), else the operator's default.
TEST_F(EinstellungenTest, EachArchiveAddressIsTheStoredUsableOneElseItsDefault) {
    const auto defaults = numora::DrawArchiveAddresses::defaults();
    // With nothing stored, all four addresses are the defaults.
    EXPECT_EQ(numora::ZiehungsArchiveLesen(store), defaults);
    stored("ZiehungsArchiv1", std::string("https://spiegel.example/aktuell.zip"));
    stored("ZiehungsArchiv2", std::string("http://spiegel.example/alt.zip"));
    stored("ZiehungsArchiv3", std::string("http://127.0.0.1:8000/loto2017.zip"));
    stored("ZiehungsArchiv4", std::uint32_t{7});
    const auto read = numora::ZiehungsArchiveLesen(store);
    EXPECT_EQ(read[0], "https://spiegel.example/aktuell.zip");
    EXPECT_EQ(read[1], defaults[1]);
    EXPECT_EQ(read[2], "http://127.0.0.1:8000/loto2017.zip");
    EXPECT_EQ(read[3], defaults[3]);
}

TEST_F(EinstellungenTest, APrintFontValueOfTheWrongTypeStopsOnlyThePrintFont) {
    stored("DruckSchrift", RegistryBinary{0b0010});
    // DruckFontColor as text stops the print-font block: DruckSchrift, read before it, is kept,
    // and DruckFontName after it stays at its default.
    stored("DruckFontColor", std::string("rot"));
    stored("DruckFontName", std::string("Courier New"));
    stored("EINPREIS", std::string("1,20"));
    stored("DateTimePicker2", dateValue(kHeute - 100));
    laden();
    EXPECT_EQ(fenster.DruckSchrift, 0b0010);
    EXPECT_EQ(fenster.DruckFontName, FensterEinstellungen{}.DruckFontName);
    // EINPREIS and the start date, in other blocks, are still read.
    EXPECT_EQ(fenster.EINPREIS, "1,20");
    EXPECT_EQ(session.Startdatum, kHeute - 100);
}

TEST_F(EinstellungenTest, PrintFontIsReadOnlyWhenItsStyleIsStored) {
    // No DruckSchrift is stored, so DruckFontName is not read and keeps its default.
    stored("DruckFontName", std::string("Courier New"));
    laden();
    EXPECT_EQ(fenster.DruckFontName, FensterEinstellungen{}.DruckFontName);
}

TEST_F(EinstellungenTest, AStoreThatCannotBeWrittenIsStillRead) {
    stored("Sprache", dword(5));
    // Loading still reads values while the store cannot create keys, and saving must not throw.
    store.failToCreateKeys = true;
    laden();
    EXPECT_EQ(fenster.Sprachindex, 5);
    EXPECT_NO_THROW(speichern());
}

TEST_F(EinstellungenTest, AFailedWriteEndsItsBlockAndKeepsWhatWasWritten) {
    struct Case {
        const char* failing;
        std::vector<const char*> written;
        std::vector<const char*> missing;
    };
    // When Edit1 fails, the check boxes and counters written before it stay, while Edit2, Land and
    // Edit1F8 are not written; when Edit2F8 fails, Land and Edit1F8 stay, while Edit3F8 and
    // DruckFontName are not written.
    for (const Case& c : {Case{"Edit1", {"Chekcbox1", "UpDown19"}, {"Edit2", "Land", "Edit1F8"}},
                          Case{"Edit2F8", {"Land", "Edit1F8"}, {"Edit3F8", "DruckFontName"}}}) {
        testsupport::FakeRegistryStore failing;
        failing.failOnWriting = c.failing;
        // A failing write must not escape EinstellungenSpeichern as an exception.
        EXPECT_NO_THROW(EinstellungenSpeichern(failing, session, fenster));
        for (const char* name : c.written)
            EXPECT_TRUE(failing.value(kKey, name)) << c.failing << " fails, " << name;
        for (const char* name : c.missing)
            EXPECT_FALSE(failing.value(kKey, name)) << c.failing << " fails, " << name;
    }
}
