#include "numora/draws/DrawFile.h"

#include "common/IoError.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>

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
    file.storeEntry(draw(2008, 10, 8, {40, 2, 33, 7, 19}, 4));    // between
    file.storeEntry(draw(2008, 10, 15, {9, 8, 7, 6, 5}, 5));      // after the newest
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

TEST_F(DrawFileTest, AppendLeavesOutDaysAnotherWriterStoredMeanwhile) {
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1)},
                 DrawFile::kEntryTemporary);
    EXPECT_EQ(file.append({draw(2008, 10, 8, {6, 7, 8, 9, 10}, 2),
                           draw(2008, 10, 11, {6, 7, 8, 9, 10}, 2),
                           draw(2008, 10, 11, {11, 12, 13, 14, 15}, 3)}),
              2u);
    EXPECT_EQ(days(), (std::vector<int>{day(6), day(8), day(11), day(11)}));
}

TEST_F(DrawFileTest, ChangesKeepTheFilesPermissionsAndNeverWriteThroughALink) {
    using std::filesystem::perms;
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1)}, DrawFile::kEntryTemporary);
    std::filesystem::permissions(file.path(), perms::owner_read | perms::owner_write);
    std::ofstream(folder / "victim") << "keep me";
    std::filesystem::create_symlink(folder / "victim", folder / "Numora.dat~");
    std::filesystem::create_symlink(folder / "victim", folder / "Zahlen.da~");
    file.storeEntry(draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1));
    file.removeDay(day(6));
    EXPECT_EQ(days(), (std::vector<int>{day(8)}));
    EXPECT_EQ(std::filesystem::status(file.path()).permissions(),
              perms::owner_read | perms::owner_write);
    std::ifstream victim(folder / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(file.path()));
}

// A record that no writer of the program could have stored is skipped by
// every reader and reported by its position and bytes; a rewrite keeps it.
TEST_F(DrawFileTest, DamagedRecordsAreSkippedAndNamedByPositionAndBytes) {
    TZiehung notADate = draw(2008, 10, 8, {1, 2, 3, 4, 5}, 1);
    notADate.Datum = std::numeric_limits<double>::quiet_NaN();
    const TZiehung repeated = draw(2008, 10, 9, {7, 7, 8, 9, 10}, 1);
    const TZiehung outOfRange = draw(2008, 10, 10, {1, 2, 3, 4, 50}, 1);
    const TZiehung noChance = draw(2008, 10, 10, {1, 2, 3, 4, 5}, 0);
    TZiehung farFuture = draw(2008, 10, 10, {1, 2, 3, 4, 5}, 1);
    farFuture.Datum = 1e300;
    file.rewrite({draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1), notADate, repeated, outOfRange, noChance,
                  farFuture, draw(2008, 10, 11, {1, 2, 3, 4, 5}, 1)},
                 DrawFile::kEntryTemporary);
    EXPECT_EQ(days(), (std::vector<int>{day(6), day(11)}));
    const std::vector<DrawFile::Damaged> damaged = file.damagedRecords();
    ASSERT_EQ(damaged.size(), 5u);
    EXPECT_EQ(damaged[0].position, 1u);
    EXPECT_EQ(damaged[1].position, 2u);
    EXPECT_EQ(damaged[1].bytes, repeated.serialise());
    EXPECT_EQ(damaged[4].position, 5u);
    file.storeEntry(draw(2008, 10, 12, {1, 2, 3, 4, 5}, 1));
    EXPECT_EQ(file.damagedRecords().size(), 5u);
}
