/*
 * Checks MessageTable's line lookup: the default table's German lines at fixed indices, empty text
 * outside a replaced table, and German text for lines from kFirstLines on when a shorter table
 * lacks them.
 */
#include "numora/texts/MessageTable.h"

#include <gtest/gtest.h>

using numora::MessageTable;

TEST(MessageTable, GermanTableKeepsItsLineNumbers) {
    const MessageTable table;
    // The default table holds more lines than the first kFirstLines.
    EXPECT_GT(table.lines().size(), MessageTable::kFirstLines);
    EXPECT_EQ(table.Meldung(0), "Soll die Analyse der Datenbank jetzt ab dem ");
    EXPECT_EQ(table.Meldung(42), "Stoppen");
    EXPECT_EQ(table.Meldung(43), "Quersumme");
    EXPECT_EQ(table.Meldung(45), "Keine Gewähr für die Richtigkeit der Zahlen!");
    EXPECT_EQ(table.Meldung(58), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_EQ(table.Meldung(61), "Stop");
}

TEST(MessageTable, LinesBeyondTheEndReadEmpty) {
    MessageTable table;
    // With 50 lines, index 58 lies past the table and below kFirstLines, so it reads empty, as
    // does a negative index.
    table.replace(std::vector<std::string>(50, "x"));
    EXPECT_EQ(table.Meldung(49), "x");
    EXPECT_EQ(table.Meldung(58), "");
    EXPECT_EQ(table.Meldung(-1), "");
}

// A table written before the lines were added keeps its own lines; the
// added ones read in German instead of empty. The lines of the first table
// that it lacks still read empty.
TEST(MessageTable, AnOlderTableKeepsItsLinesAndTheAddedOnesReadGerman) {
    const std::vector<std::string>& german = MessageTable::germanLines();
    const std::size_t added = MessageTable::kFirstLines;
    // A line inside the table reads its own "x"; a line past it, from kFirstLines up to the German
    // end, reads German; a lower line past it reads empty.
    const struct {
        std::size_t lines;
        int line;
        std::string expected;
    } cases[] = {
        {62, 61, "x"},
        {62, static_cast<int>(added), german[added]},
        {50, 58, ""},
        {50, static_cast<int>(german.size()) - 1, german.back()},
        {german.size(), static_cast<int>(added), "x"},
        {german.size() + 3, static_cast<int>(german.size()) + 2, "x"},
    };
    // Each case gets a fresh table, so no replaced lines carry over.
    for (const auto& c : cases) {
        MessageTable table;
        table.replace(std::vector<std::string>(c.lines, "x"));
        EXPECT_EQ(table.Meldung(c.line), c.expected) << c.lines << " lines, line " << c.line;
    }
}
