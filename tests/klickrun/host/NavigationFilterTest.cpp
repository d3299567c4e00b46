/*
 * Checks that NavigationFilter::isBlocked flags addresses holding a blocked word in any letter
 * case, and lets local, blank and empty addresses through.
 */
#include "klickrun/host/NavigationFilter.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

TEST(NavigationFilter, BlocksAddressesHoldingABlockedWordInAnyCase) {
    const struct {
        const char* address;
        bool blocked;
    } cases[] = {
        {"https://twitter.com/share", true},
        {"HTTP://WWW.FaceBook.com/", true},
        {"https://www.google.de/search?q=loto", true},
        {"http://ads.example.org/x.gif", true},
        {"http://example.org/img/Banner_468.gif", true},
        {"http://example.org/heias_image?id=3", true},
        {"http://heias.example.org/", true},
        {"https://ad.doubleclick.net/click", true},
        {"http://www.paidmail-portal.example/", true},
        {"http://example.org/page?from=MyGoogleBookmark", true},
        {"http://127.0.0.1:8080/loto.html", false},
        {"http://example.org/downloads/", false}, // "ads" without the dot
        {"about:blank", false},
        {"", false},
    };
    // Each address is checked on its own, and the message names the one that failed.
    for (const auto& c : cases)
        EXPECT_EQ(NavigationFilter::isBlocked(c.address), c.blocked) << c.address;
}

} // namespace
} // namespace klickrun
