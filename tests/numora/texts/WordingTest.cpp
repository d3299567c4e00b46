#include "numora/texts/Wording.h"

#include <gtest/gtest.h>

using numora::Wording;

TEST(Wording, WithoutATranslationTheGermanTextStays) {
    EXPECT_EQ(Wording().translate("TForm1", "Passwort"), "Passwort");
}

// Each placeholder is replaced once: a value holding "%2" stays as it is.
TEST(Wording, ArgReplacesThePlaceholdersInOnePass) {
    EXPECT_EQ(Wording::arg("%1, Zeile %2: %3", {"a.qlt", "7", "zu lang"}),
              "a.qlt, Zeile 7: zu lang");
    EXPECT_EQ(Wording::arg("%2 vor %1", {"%2", "x"}), "x vor %2");
    EXPECT_EQ(Wording::arg("100% und %3", {"a"}), "100% und %3");
}
