#include "numora/draws/DrawImport.h"

#include "numora/draws/DayCount.h"
#include "numora/draws/DrawImportMessage.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

using numora::DrawFile;
using numora::DrawImport;

namespace {

const std::string kHeader =
    "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n";
const std::string kOctober = kHeader + "08/10/2008;44;2;17;30;9;3;\n06/10/2008;48;3;41;22;17;7;\n";
const std::string kNovember = kHeader + "03/11/2008;1;2;3;4;5;6;\n";
// The second draw has a chance number 66.
const std::string kBadLine = kHeader + "10/11/2008;1;2;3;4;5;6;\n12/11/2008;1;2;3;4;5;66;\n";

class DrawImportTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    DrawFile drawFile{folder.path()};

    std::filesystem::path csv(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
};

} // namespace

// One bad member is refused with its line; the archive's other CSV members
// and the other files of the run are imported; other members are ignored.
TEST_F(DrawImportTest, EveryCsvMemberOfAZipIsImportedOnItsOwn) {
    const std::filesystem::path archive = folder / "Ziehungen.ZIP";
    testsupport::writeZip(archive, {{"2008/oktober.csv", kOctober},
                                    {"liesmich.txt", "no draws here"},
                                    {"kaputt.csv", kBadLine},
                                    {"2008/", ""}});
    const DrawImport::Summary summary =
        DrawImport::run(drawFile, {archive, csv("november.csv", kNovember)});

    ASSERT_EQ(summary.sources.size(), 3u);
    EXPECT_EQ(summary.sources[0].name, (archive / "2008/oktober.csv").string());
    EXPECT_EQ(summary.read(), 3u);
    EXPECT_EQ(summary.added(), 3u);
    EXPECT_EQ(summary.alreadyStored(), 0u);
    const std::vector<DrawImport::Source> refused = summary.refused();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].refusal.find((archive / "kaputt.csv").string() + ", line 3"),
              std::string::npos)
        << refused[0].refusal;
    ASSERT_EQ(drawFile.readAll().size(), 3u);
    EXPECT_EQ(drawFile.readAll().back().day(), numora::DayCount::fromCivil(2008, 11, 3));
    EXPECT_EQ(numora::DrawImportMessage::text(summary),
              "Ziehungen gelesen: 3\nNeu gespeichert: 3\nBereits vorhanden: 0\n\n"
              "Nicht eingelesen (1):\n" +
                  refused[0].refusal);
}

namespace {

// An archive of `members` CSV files of one draw each, on consecutive days.
std::filesystem::path manyMembers(const std::filesystem::path& archive, int members) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < members; ++i) {
        const numora::CivilDate date =
            numora::DayCount::toCivil(numora::DayCount::fromCivil(2008, 10, 6) + i);
        char line[64];
        std::snprintf(line, sizeof line, "%02d/%02d/%04d;1;2;3;4;5;6;\n", date.day, date.month,
                      date.year);
        files.push_back({"tag" + std::to_string(i) + ".csv", kHeader + line});
    }
    testsupport::writeZip(archive, files);
    return archive;
}

// Records every step and whether the draw file was there at that moment.
struct RecordingProgress : DrawImport::Progress {
    std::size_t stopAfter = 0;
    std::vector<std::string> sources;
    std::size_t total = 0;
    bool drawFileSeen = false;
    const DrawFile* drawFile = nullptr;
    bool advance(std::size_t done, std::size_t all, const std::string& source) override {
        sources.push_back(source);
        total = all;
        drawFileSeen = drawFileSeen || std::filesystem::exists(drawFile->path());
        return stopAfter == 0 || done < stopAfter;
    }
};

} // namespace

// Every member is read first, with a step of progress each naming archive and
// member; the draw file is written once, at the end.
TEST_F(DrawImportTest, AManyMemberArchiveIsReadFirstAndStoredInOneWrite) {
    const std::filesystem::path archive = manyMembers(folder / "viele.zip", 400);
    RecordingProgress progress;
    progress.drawFile = &drawFile;
    const DrawImport::Summary summary = DrawImport::run(drawFile, {archive}, &progress);
    EXPECT_FALSE(progress.drawFileSeen) << "the draw file was written before all were read";
    EXPECT_EQ(progress.total, 400u);
    ASSERT_EQ(progress.sources.size(), 400u);
    EXPECT_EQ(progress.sources[7], (archive / "tag7.csv").string());
    EXPECT_EQ(summary.added(), 400u);
    EXPECT_EQ(drawFile.readAll().size(), 400u);
}

// The stop leaves the draw file as it was and says so.
TEST_F(DrawImportTest, TheStopStoresNothing) {
    const std::filesystem::path archive = manyMembers(folder / "viele.zip", 50);
    RecordingProgress progress;
    progress.drawFile = &drawFile;
    progress.stopAfter = 10;
    const DrawImport::Summary summary = DrawImport::run(drawFile, {archive}, &progress);
    EXPECT_TRUE(summary.stopped);
    EXPECT_EQ(progress.sources.size(), 10u);
    EXPECT_FALSE(std::filesystem::exists(drawFile.path()));
    EXPECT_EQ(
        numora::DrawImportMessage::text(summary),
        "Das Einlesen wurde nach 10 von 50 Quellen abgebrochen; es wurde nichts gespeichert.");
}

TEST_F(DrawImportTest, ACsvWithABadLineIsRefusedAsAWhole) {
    const DrawImport::Summary summary = DrawImport::run(drawFile, {csv("bad.csv", kBadLine)});
    ASSERT_EQ(summary.refused().size(), 1u);
    EXPECT_NE(summary.refused()[0].refusal.find("bad.csv, line 3"), std::string::npos);
    EXPECT_EQ(summary.read(), 0u);
    EXPECT_FALSE(std::filesystem::exists(drawFile.path()));
}

TEST_F(DrawImportTest, ANonZipAnEmptyZipAndAMissingFileAreRefusedByName) {
    const std::filesystem::path fake = csv("fake.zip", kOctober);
    const std::filesystem::path empty = folder / "empty.zip";
    testsupport::writeEmptyZip(empty);
    const std::filesystem::path missing = folder / "missing.csv";
    const DrawImport::Summary summary = DrawImport::run(drawFile, {fake, empty, missing});
    const std::vector<DrawImport::Source> refused = summary.refused();
    ASSERT_EQ(refused.size(), 3u);
    const struct {
        std::filesystem::path file;
        const char* reason;
    } expected[] = {
        {fake, "not a zip archive"}, {empty, "holds no CSV file"}, {missing, "missing.csv"}};
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i].name, expected[i].file.string());
        EXPECT_NE(refused[i].refusal.find(expected[i].file.string()), std::string::npos);
        EXPECT_NE(refused[i].refusal.find(expected[i].reason), std::string::npos)
            << refused[i].refusal;
    }
    EXPECT_FALSE(std::filesystem::exists(drawFile.path()));
}

// The operator's whole published history, zipped: every draw lands once, and
// a second import finds them all stored.
TEST_F(DrawImportTest, TheRealHistoryAsAZip) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& entry : std::filesystem::directory_iterator(QUELLMAR_FDJ_DIR))
        if (entry.path().extension() == ".csv")
            members.emplace_back(entry.path().filename().string(),
                                 testsupport::readWhole(entry.path()));
    ASSERT_EQ(members.size(), 4u);
    const std::filesystem::path archive = folder / "fdj.zip";
    testsupport::writeZip(archive, members);

    DrawImport::Summary summary = DrawImport::run(drawFile, {archive});
    EXPECT_TRUE(summary.refused().empty());
    EXPECT_EQ(summary.read(), 2797u);
    EXPECT_EQ(summary.added(), 2797u);
    const std::vector<numora::TZiehung> draws = drawFile.readAll();
    ASSERT_EQ(draws.size(), 2797u);
    EXPECT_EQ(draws.front().day(), numora::DayCount::fromCivil(2008, 10, 6));
    EXPECT_EQ(draws.back().day(), numora::DayCount::fromCivil(2026, 8, 19));

    summary = DrawImport::run(drawFile, {archive});
    EXPECT_EQ(summary.added(), 0u);
    EXPECT_EQ(summary.alreadyStored(), 2797u);
    EXPECT_EQ(drawFile.readAll().size(), 2797u);
}
