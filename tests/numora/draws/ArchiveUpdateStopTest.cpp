#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "platform/http/HttpClient.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Serves each era's history file as a ZIP from memory.
class ArchiveFiles : public quellmar::HttpClient {
public:
    explicit ArchiveFiles(const std::filesystem::path& scratch) {
        const char* members[] = {"loto_201911.csv", "loto_201902.csv", "loto2017.csv",
                                 "nouveau_loto.csv"};
        for (int era = 0; era < 4; ++era) {
            const std::filesystem::path zip = scratch / (std::to_string(era) + ".zip");
            testsupport::writeZip(
                zip, {{members[era], testsupport::readWhole(
                                         std::filesystem::path(QUELLMAR_FDJ_DIR) / members[era])}});
            bodies["https://archive.example/" + std::to_string(era)] = testsupport::readWhole(zip);
        }
    }
    quellmar::HttpResponse get(const quellmar::HttpRequest& request) override {
        asked.push_back(request.url);
        return {200, "OK", bodies.at(request.url)};
    }
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;
};

class StopBefore : public numora::ArchiveUpdate::Progress {
public:
    explicit StopBefore(std::size_t number) : number_(number) {}
    bool advance(std::size_t number, std::size_t, const std::string&) override {
        return number < number_;
    }

private:
    std::size_t number_;
};

} // namespace

// "Abbrechen" before the third archive: the two read completely stay stored,
// the next update goes on from there.
TEST(ArchiveUpdateStop, WhatWasReadCompletelyStaysAndTheNextRunGoesOn) {
    testsupport::TempFolder folder;
    testsupport::TempFolder scratch;
    ArchiveFiles http(scratch.path());
    const numora::DrawFile drawFile(folder.path());
    const numora::DrawArchiveAddresses::Addresses addresses = {
        "https://archive.example/0", "https://archive.example/1", "https://archive.example/2",
        "https://archive.example/3"};
    const int today = numora::DayCount::fromCivil(2026, 8, 22);

    StopBefore stop(3);
    numora::ArchiveUpdate update(drawFile, http, addresses);
    const numora::ArchiveUpdate::Summary stopped = update.run(today, &stop);
    EXPECT_TRUE(stopped.stopped);
    ASSERT_EQ(stopped.archives.size(), 2u);
    EXPECT_EQ(stopped.drawsStored(), 1317u + 310u);
    EXPECT_EQ(drawFile.readAll().size(), 1317u + 310u);
    EXPECT_EQ(drawFile.readAll().back().day(), numora::DayCount::fromCivil(2019, 2, 25));

    http.asked.clear();
    const numora::ArchiveUpdate::Summary rest = update.run(today);
    EXPECT_FALSE(rest.stopped);
    EXPECT_EQ(http.asked, (std::vector<std::string>{addresses[2], addresses[1], addresses[0]}));
    EXPECT_EQ(rest.drawsStored(), 107u + 1063u);
    EXPECT_EQ(drawFile.readAll().size(), 2797u);
}
