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
    // Tells the body's bytes in two halves, as a slow line would.
    quellmar::HttpResponse get(const quellmar::HttpRequest& request) override {
        asked.push_back(request.url);
        // at throws for an address it was not given, so an unexpected request fails the test.
        const std::string& body = bodies.at(request.url);
        if (request.received) {
            // Two reports per archive, at half and at full size; integer division rounds the half
            // down for an odd size.
            request.received(body.size() / 2, body.size());
            request.received(body.size(), body.size());
        }
        return {200, "OK", body};
    }
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;
};

class StopBefore : public numora::ArchiveUpdate::Progress {
public:
    explicit StopBefore(std::size_t number) : number_(number) {}
    bool advance(std::size_t number, std::size_t, const std::string&) override {
        // Returning false stops the update, so StopBefore(3) lets archives 1 and 2 through and
        // stops at the third.
        return number < number_;
    }

private:
    std::size_t number_;
};

// What a progress window is told, in order.
class ProgressLog : public numora::ArchiveUpdate::Progress {
public:
    bool advance(std::size_t number, std::size_t total, const std::string&) override {
        told.push_back("archive " + std::to_string(number) + "/" + std::to_string(total));
        return true;
    }
    void received(std::uint64_t bytes, std::uint64_t size) override {
        told.push_back(std::to_string(bytes) + "/" + std::to_string(size));
    }
    std::vector<std::string> told;
};

} // namespace

// The progress moves with the bytes of each archive, not per archive only.
TEST(ArchiveUpdateStop, TheProgressHearsTheBytesOfEachArchive) {
    testsupport::TempFolder folder;
    testsupport::TempFolder scratch;
    ArchiveFiles http(scratch.path());
    const numora::DrawArchiveAddresses::Addresses addresses = {
        "https://archive.example/0", "https://archive.example/1", "https://archive.example/2",
        "https://archive.example/3"};
    ProgressLog log;
    const numora::DrawFile drawFile(folder.path());
    numora::ArchiveUpdate update(drawFile, http, addresses);
    update.run(numora::DayCount::fromCivil(2026, 8, 22), &log);
    std::vector<std::string> expected;
    for (int n = 1; n <= 4; ++n) {
        // Archives are counted from the last address down: archive 1 of 4 is addresses[3] and
        // archive 4 is addresses[0], each followed by its two byte reports.
        const std::size_t size = http.bodies.at(addresses[static_cast<std::size_t>(4 - n)]).size();
        expected.push_back("archive " + std::to_string(n) + "/4");
        expected.push_back(std::to_string(size / 2) + "/" + std::to_string(size));
        expected.push_back(std::to_string(size) + "/" + std::to_string(size));
    }
    EXPECT_EQ(log.told, expected);
}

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
    // The two archives read completely give 1317 + 310 draws, all already in the draw file, which
    // ends on 25.02.2019.
    EXPECT_EQ(stopped.drawsStored(), 1317u + 310u);
    EXPECT_EQ(drawFile.readAll().size(), 1317u + 310u);
    EXPECT_EQ(drawFile.readAll().back().day(), numora::DayCount::fromCivil(2019, 2, 25));

    http.asked.clear();
    const numora::ArchiveUpdate::Summary rest = update.run(today);
    EXPECT_FALSE(rest.stopped);
    // The next run asks addresses[2] again, then [1] and [0], never [3]; its 107 + 1063 draws
    // bring the file to 1317 + 310 + 107 + 1063 = 2797.
    EXPECT_EQ(http.asked, (std::vector<std::string>{addresses[2], addresses[1], addresses[0]}));
    EXPECT_EQ(rest.drawsStored(), 107u + 1063u);
    EXPECT_EQ(drawFile.readAll().size(), 2797u);
}
