/*
 * Checks how BusName turns an executable's file name into a D-Bus service part, and how it builds
 * each instance's bus name from that part.
 */
#include "platform/dataexchange/BusName.h"

#include <gtest/gtest.h>

using quellmar::BusName;

// One row: a file name in, the expected service name out.
struct ServiceNameCase {
    std::string fileName;
    std::string service;
};

class ServiceNameTest : public testing::TestWithParam<ServiceNameCase> {};

TEST_P(ServiceNameTest, IsTheFileNameUpToItsFirstDotAsABusNameAllowsIt) {
    EXPECT_EQ(BusName::serviceName(GetParam().fileName), GetParam().service);
}

// The rows cover several cases. A name is cut at its first dot. A space becomes "_", and ü, two
// bytes in UTF-8, becomes "__". A leading digit gets a "_" in front. An empty result gives "_",
// and 300 characters are cut to 200.
INSTANTIATE_TEST_SUITE_P(
    FileNames, ServiceNameTest,
    testing::Values(ServiceNameCase{"klickrun", "klickrun"},
                    ServiceNameCase{"Klickrun.exe", "Klickrun"},
                    ServiceNameCase{"klickrun.1.2.AppImage", "klickrun"},
                    ServiceNameCase{"klick run", "klick_run"},
                    ServiceNameCase{"klickrun-dev", "klickrun-dev"},
                    ServiceNameCase{"Klickrün", "Klickr__n"}, ServiceNameCase{"2klick", "_2klick"},
                    ServiceNameCase{".klickrun", "_"}, ServiceNameCase{"", "_"},
                    ServiceNameCase{std::string(300, 'k'), std::string(200, 'k')}));

TEST(BusNameTest, TheFirstProgramTakesThePlainNameTheOthersANumber) {
    // Instance 1 takes "de.quellmar." plus the name; each later instance adds "-" and its number.
    EXPECT_EQ(BusName::forInstance("klickrun", 1), "de.quellmar.klickrun");
    EXPECT_EQ(BusName::forInstance("klickrun", 2), "de.quellmar.klickrun-2");
    EXPECT_EQ(BusName::forInstance("klickrun", 12), "de.quellmar.klickrun-12");
}
