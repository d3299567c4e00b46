#include "common/IoError.h"
#include "support/DrawFixture.h"
#include "numora/draws/DrawFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using numora::DrawFile;
using numora::TZiehung;
using testsupport::draw;

namespace {

class DrawFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DrawFile file{folder.path()};

    std::vector<int> days() const {
        std::vector<int> result;
        for (const TZiehung& record : file.readAll())
            result.push_back(record.day());
        return result;
    }
    static int day(int d) { return numora::DayCount::fromCivil(2008, 10, d); }
};

} // namespace

TEST_F(DrawFileTest, CreatedEmptyFileHasLengthZeroAndNoDraws) {
    EXPECT_FALSE(file.exists());
    file.createEmpty();
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(std::filesystem::file_size(file.path()), 0u);
    EXPECT_TRUE(file.readAll().empty());
    EXPECT_EQ(file.path(), folder / "Numora.dat");
}

TEST_F(DrawFileTest, AppendRepeatsTheReservedBytesOfTheNewestRecord) {
    TZiehung first = draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1);
    first.Frei23 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    file.rewrite({first}, DrawFile::kEntryTemporary);
    file.append({draw(2008, 10, 8, {6, 7, 8, 9, 10}, 2)});
    const std::vector<TZiehung> all = file.readAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].Frei23, first.Frei23);
    EXPECT_EQ(std::filesystem::file_size(file.path()), 64u);
}

TEST_F(DrawFileTest, PartialLastRecordIsNotADraw) {
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)}, DrawFile::kEntryTemporary);
    std::ofstream(file.path(), std::ios::binary | std::ios::app) << "partial";
    EXPECT_EQ(file.readAll().size(), 1u);
    // Writing again leaves whole records only.
    file.append({draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1)});
    EXPECT_EQ(std::filesystem::file_size(file.path()), 64u);
    EXPECT_EQ(days(), (std::vector<int>{day(6), day(8)}));
}

TEST_F(DrawFileTest, ManualEntryInsertsReplacesOrAppendsInDateOrder) {
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 11, {1, 2, 3, 4, 5}, 1)},
                 DrawFile::kEntryTemporary);
    file.storeEntry(draw(2008, 10, 8, {40, 2, 33, 7, 19}, 4)); // between
    file.storeEntry(draw(2008, 10, 15, {9, 8, 7, 6, 5}, 5));   // after the newest
    file.storeEntry(draw(2008, 10, 11, {11, 12, 13, 14, 15}, 6)); // same date
    file.storeEntry(draw(2008, 10, 1, {21, 22, 23, 24, 25}, 7));  // before the first
    EXPECT_EQ(days(), (std::vector<int>{day(1), day(6), day(8), day(11), day(15)}));
    const std::vector<TZiehung> all = file.readAll();
    EXPECT_EQ(all[2].Zahlen, (std::array<std::uint8_t, 5>{2, 7, 19, 33, 40}));
    EXPECT_EQ(all[3].Chance, 6);
    EXPECT_FALSE(std::filesystem::exists(folder / "Numora.dat~"));
}

TEST_F(DrawFileTest, ManualEntryIntoAnEmptyFileWritesOnlyTheNewRecord) {
    file.createEmpty();
    file.storeEntry(draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1));
    EXPECT_EQ(days(), (std::vector<int>{day(8)}));
}

TEST_F(DrawFileTest, RemoveDayDropsEveryRecordOfThatDateAndKeepsTheOrder) {
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1),
                  draw(2008, 10, 8, {6, 7, 8, 9, 10}, 2), draw(2008, 10, 11, {1, 2, 3, 4, 5}, 1)},
                 DrawFile::kEntryTemporary);
    EXPECT_EQ(file.removeDay(day(8)), 2u);
    EXPECT_EQ(days(), (std::vector<int>{day(6), day(11)}));
    EXPECT_FALSE(std::filesystem::exists(folder / "Zahlen.da~"));
}

TEST_F(DrawFileTest, UnreadableFileIsAnIoErrorNamingTheFileAndLeavesItUnchanged) {
    std::filesystem::create_directory(file.path()); // a folder where the file should be
    try {
        file.readAll();
        FAIL() << "no error";
    } catch (const quellmar::IoError& error) {
        EXPECT_EQ(error.file(), file.path());
        EXPECT_NE(std::string(error.what()).find("Numora.dat"), std::string::npos);
        EXPECT_FALSE(error.reason().empty());
    }
    EXPECT_THROW(file.storeEntry(draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1)), quellmar::IoError);
    EXPECT_TRUE(std::filesystem::is_directory(file.path()));
}

TEST_F(DrawFileTest, MissingFileIsAnIoError) {
    EXPECT_THROW(file.readAll(), quellmar::IoError);
}
