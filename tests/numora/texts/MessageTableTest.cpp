#include "numora/texts/MessageTable.h"

#include <gtest/gtest.h>

using numora::MessageTable;

TEST(MessageTable, GermanTableKeepsItsLineNumbers) {
    const MessageTable table;
    EXPECT_EQ(table.lines().size(), 62u);
    EXPECT_EQ(table.Meldung(0), "Soll die Analyse der Datenbank jetzt ab dem ");
    EXPECT_EQ(table.Meldung(42), "Stoppen");
    EXPECT_EQ(table.Meldung(43), "Quersumme");
    EXPECT_EQ(table.Meldung(45), "Keine Gewähr für die Richtigkeit der Zahlen!");
    EXPECT_EQ(table.Meldung(58), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_EQ(table.Meldung(61), "Stop");
}

TEST(MessageTable, LinesBeyondTheEndReadEmpty) {
    MessageTable table;
    table.replace(std::vector<std::string>(50, "x"));
    EXPECT_EQ(table.Meldung(49), "x");
    EXPECT_EQ(table.Meldung(58), "");
    EXPECT_EQ(table.Meldung(-1), "");
}
