/*
 * Drives the engine's search commands against a page held by the test host. SUCHEZAHL and
 * SUCHETEXT read an anchor plus a start and an end marker line, then take the value between the
 * markers inside a window of characters that opens at the anchor. SUCHE only tests whether a text
 * is on the page and picks one of the two following lines. Each test sets the page, starts the
 * lines, runs ticks, and checks variables, label text, host log and the lines left. A last test
 * checks that inline script content does not count as page text.
 */
#include "EngineFixture.h"
#include "klickrun/script/PageText.h"

namespace klickrun::testing {
namespace {

class SearchTest : public EngineFixture {
protected:
    // The page is set before start so the first tick searches it; one tick consumes a search
    // command together with its marker lines, leaving only what follows.
    void runOn(const std::string& page, const Lines& lines) {
        host.html = page;
        start(lines);
        tick();
    }
};

// Dot for thousands, comma for decimals; the customer name sits in quotes inside the italic tags.
const std::string kKonto = "<p>Kunde: <i>\"Max\"</i></p><p>Kontostand: <b>1.234,56</b> EUR</p>";

TEST_F(SearchTest, NumberBetweenMarkersWithThousandsSeparator) {
    runOn(kKonto, {"SUCHEZAHL1:Kontostand", "<b>", "</b>", "X"});
    EXPECT_DOUBLE_EQ(engine.variables().ZAHL1, 1234.56);
    // The label writes numbers with a decimal comma again and shows ZAHL2 at 0.
    EXPECT_EQ(host.labelText, "Z1:1234,56  Z2:0");
    EXPECT_TRUE(logged("publish ZAHL2=0")); // both number items are published
    EXPECT_EQ(remaining(), Lines{"X"});
}

TEST_F(SearchTest, AtMostTwoDotsAreRemoved) {
    runOn("Wert <b>1.234.567,8</b>", {"SUCHEZAHL2:Wert", "<b>", "</b>"});
    EXPECT_DOUBLE_EQ(engine.variables().ZAHL2, 1234567.8);
    engine.variables().ZAHL2 = 7;
    runOn("Wert <b>1.234.567.891,5</b>", {"SUCHEZAHL2:Wert", "<b>", "</b>"});
    EXPECT_EQ(host.labelText, "Fehler beim Umwandeln in Zahl: 1234567.891,5");
    EXPECT_EQ(engine.variables().ZAHL2, 7);
}

TEST_F(SearchTest, QuotesAroundTheValueAreRemoved) {
    runOn(kKonto, {"SUCHETEXT1:Kunde", "<i>", "</i>", "X"});
    EXPECT_EQ(engine.variables().TEXT1, "Max");
    EXPECT_TRUE(logged("publish TEXT2=")); // both text items are published
    EXPECT_EQ(host.labelText, "T1:Max  T2:  Z1:0  Z2:0");
    EXPECT_EQ(remaining(), Lines{"X"});
}

TEST_F(SearchTest, AnchorNotOnThePageConsumesThreeLines) {
    runOn(kKonto, {"SUCHETEXT2: Saldo", "<b>", "</b>", "X"});
    // The anchor is the text after the colon as written, leading space included, hence the quoted
    // " Saldo".
    EXPECT_EQ(host.labelText, "\" Saldo\" wurde nicht gefunden");
    EXPECT_EQ(remaining(), Lines{"X"});
}

TEST_F(SearchTest, MissingMarkersConsumeTheirLinesAndChangeNothing) {
    runOn(kKonto, {"SUCHEZAHL1:Kontostand", "<u>", "</b>", "X"});
    EXPECT_EQ(remaining(), Lines{"X"});
    runOn(kKonto, {"SUCHEZAHL1:Kontostand", "<b>", "</u>", "Y"});
    EXPECT_EQ(remaining(), Lines{"Y"});
    runOn(kKonto, {"SUCHETEXT1:Kunde", "<u>", "</i>", "Z"});
    EXPECT_EQ(remaining(), Lines{"Z"});
    // None of the three runs wrote a value, so the variables keep their initial zero and empty
    // text.
    EXPECT_EQ(engine.variables().ZAHL1, 0);
    EXPECT_EQ(engine.variables().TEXT1, "");
}

TEST_F(SearchTest, MarkerLinesAreUsedAsTheyStand) {
    engine.variables().TEXT1 = "<b>";
    // Marker lines are not substituted, so "[TEXT1]" is searched literally and not found.
    // Whitespace counts too: the page has a space before "<b>", so " <b>" matches, while "<b> "
    // does not.
    runOn(kKonto, {"SUCHEZAHL1:Kontostand", "[TEXT1]", "</b>"});
    EXPECT_EQ(engine.variables().ZAHL1, 0);
    runOn(kKonto, {"SUCHEZAHL1:Kontostand", " <b>", "</b>"});
    EXPECT_DOUBLE_EQ(engine.variables().ZAHL1, 1234.56);
    runOn(kKonto, {"SUCHEZAHL2:Kontostand", "<b> ", "</b>"});
    EXPECT_EQ(engine.variables().ZAHL2, 0);
}

TEST_F(SearchTest, ValuesBeyondTheWindowAreNotFound) {
    const std::string gap(SearchCommands::kWindowLength, 'x');
    runOn("Preis" + gap + "<b>12</b>", {"SUCHEZAHL1:Preis", "<b>", "</b>", "X"});
    EXPECT_EQ(engine.variables().ZAHL1, 0);
    EXPECT_EQ(remaining(), Lines{"X"});
    // Anchor (5 characters) plus gap plus "<b>12</b>" (9 characters) gives 5 + (kWindowLength −
    // 14) + 9 = kWindowLength, so the end marker is the last text inside the window; a full
    // kWindowLength gap pushes it out.
    const std::string nearGap(SearchCommands::kWindowLength - 14, 'x');
    runOn("Preis" + nearGap + "<b>12</b>", {"SUCHEZAHL1:Preis", "<b>", "</b>"});
    EXPECT_EQ(engine.variables().ZAHL1, 12);
}

TEST_F(SearchTest, WindowCountsCharactersNotBytes) {
    std::string page = "Preis";
    // Each "ä" is two UTF-8 bytes, yet the same count as the ASCII case still finds the value, so
    // the window is measured in characters.
    for (std::size_t i = 0; i < SearchCommands::kWindowLength - 14; ++i)
        page += "ä";
    runOn(page + "<b>12</b>", {"SUCHEZAHL1:Preis", "<b>", "</b>"});
    EXPECT_EQ(engine.variables().ZAHL1, 12);
}

TEST_F(SearchTest, SkipLinesMoveThroughRepeatedMarkers) {
    const std::string table = "Preise<td>1</td><td>2</td><td>3,5</td>";
    // Each "SUCHEZAHL:<td>" moves past the next "<td>"; after three the window starts at
    // "3,5</td>", the following line is consumed unread, and "</td>" ends the value, giving 3.5.
    runOn(table, {"SUCHEZAHL1:Preise", "SUCHEZAHL:<td>", "SUCHEZAHL:<td>", "SUCHEZAHL:<td>",
                  "nicht gelesen", "</td>", "X"});
    EXPECT_DOUBLE_EQ(engine.variables().ZAHL1, 3.5);
    EXPECT_EQ(remaining(), Lines{"X"});
    // For texts the line after the skip lines is the start marker: two skips then "<td>" land on
    // the third cell, kept as the text "3,5".
    runOn(table, {"SUCHETEXT2:Preise", "SUCHETEXT:<td>", "SUCHETEXT:<td>", "<td>", "</td>", "Y"});
    EXPECT_EQ(engine.variables().TEXT2, "3,5");
    EXPECT_EQ(remaining(), Lines{"Y"});
}

TEST_F(SearchTest, SucheIsCaseSensitiveAndChoosesABranch) {
    runOn("<b>LOGIN</b>", {"SUCHE:Login", "gefunden", "nicht gefunden", "X"});
    // Not found drops the line right after SUCHE and continues with the second; found keeps the
    // first and drops the second. An empty search text counts as not found.
    EXPECT_EQ(remaining(), (Lines{"nicht gefunden", "X"}));
    EXPECT_EQ(host.labelText, "Fehler Login nicht gefunden");
    runOn("<b>LOGIN</b>", {"SUCHE:LOGIN", "gefunden", "nicht gefunden", "X"});
    EXPECT_EQ(remaining(), (Lines{"gefunden", "X"}));
    EXPECT_EQ(host.labelText, "Fehler LOGIN gefunden");
    runOn("<b>LOGIN</b>", {"SUCHE:", "gefunden", "nicht gefunden"});
    EXPECT_EQ(remaining(), (Lines{"nicht gefunden"}));
}

TEST_F(SearchTest, TestmodusShowsTheSteps) {
    host.html = kKonto;
    start({"TESTON", "SUCHEZAHL1:Kontostand", "<b>", "</b>", "SETZAHL2=2*3"});
    runToEnd();
    // In test mode the window is shown from the anchor to the page's end, and a computed SETZAHL
    // result is reported.
    EXPECT_TRUE(logged("message Kontostand: <b>1.234,56</b> EUR</p>"));
    EXPECT_TRUE(logged("message 6 => diese Zahl wurde berechnet!"));
}

TEST_F(SearchTest, TestmodusShowsEachSkipLine) {
    host.html = "Preise<td>1</td><td>2</td>";
    start({"TESTON", "SUCHEZAHL1:Preise", "SUCHEZAHL:<td>", "x", "</td>", "SUCHETEXT1:Preise",
           "SUCHETEXT:<td>", "<td>", "</td>"});
    runToEnd();
    // Numbers: "SCHLEIF:" and the window; texts: "SCHLEIFE:", the new line 0, "=>" and the window.
    EXPECT_TRUE(logged("message SCHLEIF:1</td><td>2</td>"));
    EXPECT_TRUE(logged("message SCHLEIFE:<td>=>1</td><td>2</td>"));
    EXPECT_EQ(engine.variables().ZAHL1, 1);
    EXPECT_EQ(engine.variables().TEXT1, "2");
}

TEST_F(SearchTest, ExtractionScriptRunsToItsEnd) {
    host.html = kKonto;
    // With ZAHL1 at 1234.56 and ZAHL2 at 1000 the condition holds, so "SETTEXT2=reich" runs and
    // "SETTEXT2=arm" is skipped; the data line writes the balance with a decimal comma.
    start({"SUCHETEXT1:Kunde", "<i>", "</i>", "SUCHEZAHL1:Kontostand", "<b>", "</b>",
           "SETZAHL2=1000", "BEDINGUNG:>", "SETTEXT2=reich", "SETTEXT2=arm",
           "ADDDATENZEILE:konten.txt;[TEXT1];[ZAHL1];[TEXT2]"});
    runToEnd();
    EXPECT_FALSE(host.runActive);
    EXPECT_EQ(quellmar::TextFile::readLines(folder / "konten.txt"), Lines{"Max;1234,56;reich"});
}

} // namespace
} // namespace klickrun::testing

namespace klickrun::testing {
namespace {

// A text counts only where it is the page's text, not its inline scripts'.
TEST(PageTextTest, OccurrencesInsideInlineScriptsDoNotCount) {
    struct Case {
        const char* html;
        const char* part;
        std::size_t expected;
    };
    // Expected values are byte offsets of the first occurrence that counts, or npos.
    constexpr std::size_t npos = std::string_view::npos;
    // For example 8 ("<script>") + 19 ("x = 'Confirmation';") + 9 ("</script>") + 3 ("<p>") = 39.
    // Tag matching ignores case and allows a space before the closing '>'; "<scripted>" is no
    // script tag, an unclosed script hides the rest of the page, and an empty part is never found.
    const Case cases[] = {
        {"<p>Confirmation</p>", "Confirmation", 3},
        {"<script>x = 'Confirmation';</script>", "Confirmation", npos},
        {"<script>x = 'Confirmation';</script><p>Confirmation</p>", "Confirmation", 39},
        {"<SCRIPT type=\"text/javascript\">Confirmation</SCRIPT >Confirmation", "Confirmation",
         53},
        {"<script src=\"a.js\"></script>Confirmation", "Confirmation", 28},
        {"<scripted>Confirmation</scripted>", "Confirmation", 10},
        {"<p>a</p><script>never closed Confirmation", "Confirmation", npos},
        {"<script>1</script><p>b</p><script>Confirmation</script>", "Confirmation", npos},
        {"<p>Confirmation</p>", "", npos},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageText::find(c.html, c.part), c.expected) << c.html;
}

} // namespace
} // namespace klickrun::testing
