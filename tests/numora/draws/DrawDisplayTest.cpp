#include "numora/draws/DrawDisplay.h"

#include "numora/texts/MessageTable.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using numora::DrawDisplay;
using numora::DrawFile;
using numora::TZiehung;
using testsupport::draw;
using Outcome = numora::DrawDisplay::Outcome;

namespace {

class DrawDisplayTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DrawFile file{folder.path()};
    numora::MessageTable messages;
    DrawDisplay display{file, messages};

    void SetUp() override {
        TZiehung later = draw(2008, 10, 8, {2, 9, 20, 31, 44}, 5);
        later.Frei13 = 10;
        file.rewrite({draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7), later,
                      draw(2008, 10, 11, {1, 5, 9, 13, 17}, 10)},
                     DrawFile::kEntryTemporary);
    }
    static int day(int d) { return numora::DayCount::fromCivil(2008, 10, d); }
};

} // namespace

TEST_F(DrawDisplayTest, ChoosesTheFirstDrawOnOrAfterTheDateElseTheNewest) {
    struct Case {
        int target, shown, index;
    };
    for (const Case& c : {Case{day(1), day(6), 0}, Case{day(6), day(6), 0}, Case{day(7), day(8), 1},
                          Case{day(11), day(11), 2}, Case{day(20), day(11), 2}}) {
        ASSERT_EQ(display.ziehungWaehlen(c.target), Outcome::Shown);
        EXPECT_EQ(display.aktuelleZiehung().day(), c.shown) << c.target;
        EXPECT_EQ(display.aktuellerIndex(), c.index) << c.target;
        EXPECT_EQ(display.pickerDay(), c.shown);
    }
}

TEST_F(DrawDisplayTest, DrawLineDependsOnHowTheDrawWasReached) {
    display.ziehungWaehlen(day(6));
    EXPECT_EQ(display.label29(), "Mo 06.10.08     3  17  22  41  48 n°:7");
    EXPECT_EQ(display.label13(), "Quersumme: 131");
    display.ziehungWaehlen(day(8));
    EXPECT_EQ(display.label29(), "Mi 08.10.08    2  9  20  31  44 n°:5");
    EXPECT_EQ(display.label13(), "Quersumme: 116"); // 106 + Frei13
    display.ziehungWaehlen(day(30));
    EXPECT_EQ(display.label29(), "Sa 11.10.08    1  5  9  13  17   n°: 10");
    display.previous();
    EXPECT_EQ(display.label29(), "Mi 08.10.08    2  9  20  31  44   n°: 5");
    EXPECT_EQ(display.label13(), "Quersumme: 116");
}

// A language chosen after the draw shows its word at once.
TEST_F(DrawDisplayTest, CrossSumLabelFollowsTheMessageTableOfTheMoment) {
    display.ziehungWaehlen(day(6));
    std::vector<std::string> french(60, "");
    french[43] = "Somme";
    messages.replace(french);
    EXPECT_EQ(display.label13(), "Somme: 131");
}

TEST_F(DrawDisplayTest, PreviousAndNextStopAtTheEnds) {
    display.ziehungWaehlen(day(6));
    display.previous();
    EXPECT_EQ(display.aktuellerIndex(), 0);
    EXPECT_EQ(display.aktuelleZiehung().day(), day(6));
    display.next();
    display.next();
    display.next();
    EXPECT_EQ(display.aktuellerIndex(), 2);
    EXPECT_EQ(display.aktuelleZiehung().day(), day(11));
    display.previous();
    EXPECT_EQ(display.aktuelleZiehung().day(), day(8));
    EXPECT_EQ(display.pickerDay(), day(8));
}

TEST_F(DrawDisplayTest, EmptyOrMissingFileShowsNothing) {
    std::filesystem::remove(file.path());
    EXPECT_EQ(display.ziehungWaehlen(day(8)), Outcome::FileMissing);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(std::filesystem::file_size(file.path()), 0u);
    EXPECT_EQ(display.ziehungWaehlen(day(8)), Outcome::NothingShown);
    EXPECT_FALSE(display.hasCurrent());
    EXPECT_EQ(display.aktuellerIndex(), 0);
    EXPECT_EQ(display.next(), Outcome::NothingShown);
}

TEST_F(DrawDisplayTest, ManualEntryStoresTheDialogsDrawAndShowsTheDrawFound) {
    display.setPickerDay(day(8));
    TZiehung offered;
    display.manualEntry([&](const TZiehung& buffer) -> std::optional<TZiehung> {
        offered = buffer;
        TZiehung edited = buffer;
        edited.Datum = day(9);
        edited.Zahlen = {40, 2, 33, 7, 19};
        return edited;
    });
    EXPECT_EQ(offered.day(), day(8));
    EXPECT_EQ(offered.Frei13, 10);
    const std::vector<TZiehung> all = file.readAll();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].day(), day(9));
    EXPECT_EQ(all[2].Zahlen, (std::array<std::uint8_t, 5>{2, 7, 19, 33, 40}));
    EXPECT_EQ(display.aktuelleZiehung().day(), day(8)); // the draw found, not the new one
}

TEST_F(DrawDisplayTest, ManualEntryWithoutADrawOfThePickersDateOffersTheNewest) {
    display.setPickerDay(day(7));
    TZiehung offered;
    display.manualEntry([&](const TZiehung& buffer) -> std::optional<TZiehung> {
        offered = buffer;
        return std::nullopt; // aborted: nothing is written
    });
    EXPECT_EQ(offered.day(), day(11));
    EXPECT_EQ(file.readAll().size(), 3u);
    EXPECT_EQ(display.aktuelleZiehung().day(), day(11));
}

TEST_F(DrawDisplayTest, DeletingTheShownDrawShowsTheNextLaterDraw) {
    display.ziehungWaehlen(day(8));
    display.deleteCurrent();
    EXPECT_EQ(file.readAll().size(), 2u);
    EXPECT_EQ(display.aktuelleZiehung().day(), day(11));
    EXPECT_EQ(display.aktuellerIndex(), 1);
}
