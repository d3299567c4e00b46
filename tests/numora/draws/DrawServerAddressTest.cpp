#include "numora/draws/DrawServerAddress.h"

#include <gtest/gtest.h>

using numora::DrawServerAddress;

TEST(DrawServerAddress, TakesHttpOrHttpsAHostAnOptionalPortAndPath) {
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://ziehungen.example", true},
        {"HTTP://Ziehungen.Example:80/", true},
        {"http://localhost/loto/numora", true},
        {"http://[::1]:8080", true},
        {"http://host:1", true},
        {"http://host:65535", true},
        {"", false},
        {"127.0.0.1:8080", false},
        {"ftp://127.0.0.1", false},
        {"file:///tmp/x", false},
        {"http://", false},
        {"http:///zahlen", false},
        {"http://:8080", false},
        {"http://host:0", false},
        {"http://host:65536", false},
        {"http://host:", false},
        {"http://host:80a", false},
        {"http://host:-1", false},
        {"http://ho st", false},
        {" http://host", false},
        {"http://host\n", false},
        {"http://hóst", false},
        {"http://-host", false},
        {"http://host..example", false},
        {"http://host_name", false},
        {"http://user:secret@host", false},
        {"http://host/?a=1", false},
        {"http://host#top", false},
        {"http://[::1", false},
        {"http://[::1]x", false},
        {"http://[zz]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawServerAddress::usable(c.address), c.usable) << '"' << c.address << '"';
}

TEST(DrawServerAddress, TheReasonSaysWhatIsWrongAndTheDefaultIsUsable) {
    EXPECT_EQ(DrawServerAddress::problem(DrawServerAddress::kDefault), std::nullopt);
    EXPECT_NE(DrawServerAddress::problem("ftp://host")->find("http://"), std::string::npos);
    EXPECT_NE(DrawServerAddress::problem("http://host:70000")->find("65535"), std::string::npos);
    EXPECT_NE(DrawServerAddress::problem("http://a b")->find("Leerzeichen"), std::string::npos);
}
