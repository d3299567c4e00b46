#include "numora/draws/DrawArchiveAddresses.h"

#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/DayCount.h"

#include <gtest/gtest.h>

using numora::ArchiveUpdate;
using numora::DayCount;
using numora::DrawArchiveAddresses;

// Archives come over https; plain http only from this very machine, and a
// name that merely begins like a loopback address is no loopback address.
TEST(DrawArchiveAddresses, OnlyHttpsOrPlainHttpToThisMachine) {
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"https://www.sto.api.fdj.fr/anonymous/service-draw-info/v3/documentations/x", true},
        {"HTTPS://media.example/loto.zip", true},
        {"http://127.0.0.1:8000/loto.zip", true},
        {"http://127.1.2.3/loto.zip", true},
        {"http://localhost:8000/loto.zip", true},
        {"http://[::1]:8000/loto.zip", true},
        {"http://media.example/loto.zip", false},
        {"http://127.example.com/loto.zip", false},
        {"ftp://127.0.0.1/loto.zip", false},
        {"https://user@media.example/loto.zip", false},
        {"https://media.example/loto zip", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawArchiveAddresses::usable(c.address), c.usable) << c.address;
    for (const std::string& address : DrawArchiveAddresses::defaults())
        EXPECT_TRUE(DrawArchiveAddresses::usable(address)) << address;
}

// From the era that holds the day after the newest stored draw up to the
// current one, oldest first (indices count from the current era).
TEST(DrawArchiveAddresses, AnUpdateAsksTheErasFromTheNewestStoredDrawOn) {
    const struct {
        std::optional<int> newest;
        std::vector<std::size_t> eras;
    } cases[] = {
        {std::nullopt, {3, 2, 1, 0}},
        {DayCount::fromCivil(2017, 3, 4), {3, 2, 1, 0}},
        {DayCount::fromCivil(2017, 3, 5), {2, 1, 0}},
        {DayCount::fromCivil(2019, 2, 25), {2, 1, 0}},
        {DayCount::fromCivil(2019, 2, 26), {1, 0}},
        {DayCount::fromCivil(2019, 11, 2), {1, 0}},
        {DayCount::fromCivil(2019, 11, 3), {0}},
        {DayCount::fromCivil(2026, 8, 19), {0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveUpdate::erasToAsk(c.newest), c.eras)
            << (c.newest ? DayCount::format(*c.newest) : "empty");
}
