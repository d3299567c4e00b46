/*
 * Tests the pieces that read a script line: which command table entry takes a line, how a
 * command's arguments split at commas, and the character-based string helpers. recognised walks
 * the table in its order and returns the first matching keyword, so the table order itself is
 * under test. The ScriptText cases use multi-byte UTF-8 text to show that counts and cuts are in
 * characters.
 */
#include "klickrun/script/CommandFields.h"
#include "klickrun/script/CommandTable.h"
#include "klickrun/script/ScriptText.h"

#include <gtest/gtest.h>

namespace klickrun {
namespace {

// The keyword of the first table entry that takes the line.
std::string recognised(const std::string& line) {
    for (const Command& command : CommandTable::commands())
        if (command.matches(line))
            return std::string(command.keyword);
    // An empty result means no entry matched; no case below expects it.
    return "";
}

TEST(CommandTable, FirstKeywordInTheTableOrderWins) {
    // An earlier entry found inside a line wins over the line's own prefix, as WARTEZEIT: inside a
    // SETTEXT1= line and SETTEXT1= inside a FORM line show. Rows expecting ';' resemble a keyword
    // but are not taken by it: KEINABBRUCH and QUIT match only the whole line, and an address
    // counts after three leading characters but not after four or six.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SETTEXT1=WARTEZEIT:5", "WARTEZEIT:"},
        {"KEINABBRUCH", "KEINABBRUCH"},
        {"KEINABBRUCH jetzt", ";"},
        {"MEMO2ONX", "MEMO2ON"},
        {"SUCHEZAHL1: TEXT", "SUCHEZAHL1:"},
        {"SUCHETEXT2: TEXT", "SUCHETEXT2:"},
        {"SUCHE: TEXT", "SUCHE:"},
        {"BEDINGUNGTEXT:=", "BEDINGUNGTEXT:"},
        {"BEDINGUNG:=", "BEDINGUNG:"},
        {"https://example.org/FORM:a", "(address)"},
        {"ftp://example.org", "(address)"},
        {"www.example.org", "(address)"},
        {"abcdefhttp://example.org", ";"},
        {"abchttp://example.org", "(address)"},
        {"abcdhttp://example.org", ";"},
        // the first six characters, not bytes: "ä" is one character
        {"ääähttp://example.org", "(address)"},
        {"äääähttp://example.org", ";"},
        {"ääwww.example.org", "(address)"},
        {"FORM:login,user,SETTEXT1=x", "SETTEXT1="},
        {"INDEX:INDEX,3,CLICK", "INDEX:"},
        {"weiter.qks", ".QKS"},
        {"Weiter.QKS", ".QKS"},
        {"seite.htm", ";"},
        {"1,5;100;200", ";"},
        {"QUIT", "QUIT"},
        {"QUIT jetzt", ";"},
    };
    for (const auto& [line, keyword] : cases)
        EXPECT_EQ(recognised(line), keyword) << line;
}

TEST(CommandTable, EveryKeywordHasOneEntry) {
    for (const Command& command : CommandTable::commands())
        EXPECT_EQ(CommandTable::find(command.keyword), &command) << command.keyword;
}

TEST(CommandFields, MissingCommasLeaveFieldsEmptyAndTheRestUnchanged) {
    // Everything through the first colon is dropped, then two comma fields are taken and the rest
    // keeps its commas: "login", "pass", "a,b,c".
    const CommandFields three = CommandFields::splitThree("FORM:login,pass,a,b,c");
    EXPECT_EQ(three.first, "login");
    EXPECT_EQ(three.second, "pass");
    EXPECT_EQ(three.third, "a,b,c");
    // Without a comma the whole argument lands in the last field and the first two stay empty.
    const CommandFields noComma = CommandFields::splitThree("EINGABE:256");
    EXPECT_EQ(noComma.first, "");
    EXPECT_EQ(noComma.second, "");
    EXPECT_EQ(noComma.third, "256");
    const CommandFields two = CommandFields::splitTwo("EXECFUNC:go(1),java,script");
    EXPECT_EQ(two.first, "go(1)");
    EXPECT_EQ(two.second, "java,script");
}

TEST(ScriptText, CountsCharactersNotBytes) {
    EXPECT_EQ(ScriptText::dropChars("SETTEXT1=Größe", 9), "Größe");
    EXPECT_EQ(ScriptText::dropChars("ÄÖÜabc", 3), "abc");
    EXPECT_EQ(ScriptText::firstChars("ÄÖÜabc", 4), "ÄÖÜa");
    // The euro sign and en dash survive the conversion, while a character the target code page
    // cannot hold becomes '?'.
    EXPECT_EQ(ScriptText::toAnsi("Preis: 5 € – 漢"), "Preis: 5 € – ?");
    EXPECT_EQ(ScriptText::trim("\t  KEINABBRUCH \r"), "KEINABBRUCH");
}

TEST(ScriptText, CutThroughAMissingMarkerDropsItsLengthLessOne) {
    std::string window = "abcdefgh";
    // A found marker removes everything up to and including it, so "abcdefgh" loses "abcd". A
    // missing three-character marker removes two characters ("efgh" becomes "gh"), and an empty
    // one removes nothing.
    ScriptText::cutThrough(window, "cd");
    EXPECT_EQ(window, "efgh");
    ScriptText::cutThrough(window, "xyz");
    EXPECT_EQ(window, "gh");
    ScriptText::cutThrough(window, "");
    EXPECT_EQ(window, "gh");
}

} // namespace
} // namespace klickrun
