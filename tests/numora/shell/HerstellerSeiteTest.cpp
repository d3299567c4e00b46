/*
 * Checks that HerstellerSeite::adresse turns a folder into a file URL of Numora.html: trailing
 * slashes and ".." steps collapse, a non-empty abschnitt becomes the fragment, and spaces,
 * non-ASCII letters and '#' in the folder are percent-escaped.
 */
#include "numora/shell/HerstellerSeite.h"

#include <gtest/gtest.h>

using numora::HerstellerSeite;

TEST(HerstellerSeiteTest, AddressIsAFileUrlOfThePageInTheProgramFolder) {
    const struct {
        const char* folder;
        const char* abschnitt;
        const char* expected;
    } cases[] = {
        {"/opt/numora", "", "file:///opt/numora/Numora.html"},
        {"/opt/numora/", "updates", "file:///opt/numora/Numora.html#updates"},
        {"/home/a b/Zählung#1", "", "file:///home/a%20b/Z%C3%A4hlung%231/Numora.html"},
        {"/opt/x/../numora", "", "file:///opt/numora/Numora.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HerstellerSeite::adresse(c.folder, c.abschnitt), c.expected) << c.folder;
}
